/*
 * Lays out sets of tools on one shared row of plates and hops them in and out. The icons of all
 * sets lie one after another in `icons_`, while `plates_` is used again by each set.
 */
#include "activities/kit/tool_tray.h"

#include <utility>

#include "frame/numbered.h"

namespace fw {

// There must be at least one set, and no later one may have more tools than the first, or `move`
// would index past the end of `plates_`.
ToolTray::ToolTray(Node& scene, Style style) : style_(std::move(style)) {
  // The first set is the widest, and the others use its plates.
  const Set& first = style_.sets.front();
  for (int place = 0; place < first.tools; ++place) {
    plates_.push_back(scene.add<Sprite>("thumb_button_deer.png").at(platePlace(first, place, kDown)));
  }
  int tool = 0;
  for (const Set& set : style_.sets) {
    for (int place = 0; place < set.tools; ++place) {
      icons_.push_back(scene.add<Sprite>(numbered(style_.icons, ++tool)).at(iconPlace(set, place, kDown)));
    }
  }
}

void ToolTray::move(int set, Side side, float delay, float secondsEach, float iconShift) {
  int firstIcon = 0;
  // With sets of 3 and 2 tools, set 2 starts at icon 3.
  for (int earlier = 0; earlier < set - 1; ++earlier) firstIcon += style_.sets[earlier].tools;

  const Set& moving = style_.sets[set - 1];
  for (int place = 0; place < moving.tools; ++place) {
    // Later places take longer: at 0.2 seconds each, place 0 lands after 0.2 and place 2 after
    // 0.6.
    const auto hopTo = [&](Point to) { return backOut(jumpTo(secondsEach * (place + 1), to, style_.jump)); };
    plates_[place]->after(delay, hopTo(platePlace(moving, place, side)));
    icons_[firstIcon + place]->after(delay, hopTo(iconPlace(moving, place, side) + Point{iconShift, 0}));
  }
}

Point ToolTray::platePlace(const Set& set, int place, Side side) const {
  // The number behind `side` multiplies the height, so the values of that enum matter.
  return {set.x + style_.pitch * place, style_.height * static_cast<int>(side)};
}

Point ToolTray::iconPlace(const Set& set, int place, Side side) const {
  return platePlace(set, place, side) + Point{2 * place, -8 * side};
}

}  // namespace fw
