/*
 * Fills a scroll view with a picture button for each activity of the chapter in Level_Number. The
 * constructor reads each activity's counters once, to set its lock, its tag and whether it answers
 * a tap. If a thumb is attached, each advance moves it to match how far the cards have scrolled.
 */
#include "menus/activity_cards.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "menus/idioms.h"

namespace fw {
namespace {

constexpr Point kNewTagPlace{58, 273};
constexpr float kThumbTravelPerPercent = 5;

}  // namespace

ActivityCards::ActivityCards(const CardLayout& layout, const std::function<void(int)>& onTap)
    : ScrollView(layout.axis, layout.window, layout.content) {
  setAnchor({0.5f, 0.5f});
  setPosition(layout.centre);
  for (int activity = 1; activity <= MaxLevel; ++activity) addCard(activity, layout, onTap);
}

void ActivityCards::addCard(int activity, const CardLayout& layout, const std::function<void(int)>& onTap) {
  const bool unlocked = SubLevelUnlock(Level_Number, activity) > 0;
  Button* SubLevel_Btn = inner()
                             ->add<Button>(fmt::format("pls_sb_{}_{}.png", Level_Number, activity))
                             .at(layout.Btn_Pos[activity])
                             .scale(layout.cardScale)
                             .tag(activity);
  // Open cards carry the lock picture too, fully transparent.
  SubLevel_Btn->add<Sprite>(fmt::format("pls_sb_lock_{}_{}.png", Level_Number, activity))
      .at(SubLevel_Btn->bounds().centre())
      .opacity(unlocked ? 0 : 255);
  addNewTag(*SubLevel_Btn, kNewTagPlace, SubLevelValue(Level_Number, activity));

  SubLevel_Btn->setZoomsWhenPressed(unlocked);
  // The handler keeps its own copy of onTap, because the reference ends with the constructor.
  if (unlocked) SubLevel_Btn->onClick([onTap, activity] { onTap(activity); });
}

void ActivityCards::attachThumb(Node* thumb, float lowestY) {
  thumb_ = thumb;
  thumbHighest_ = thumb->y();
  thumbLowest_ = lowestY;
  color_testScroll();
}

void ActivityCards::advance(float seconds) {
  // The scroll view moves first, so that the thumb follows this frame's position and not the last
  // one's.
  ScrollView::advance(seconds);
  if (thumb_) color_testScroll();
}

void ActivityCards::color_testScroll() {
  const float travel = inner()->size().height - size().height;
  // The inner node's y runs from minus the travel, at the top, up to 0. With heights of 955 and
  // 693 the travel is 262, so y = -131 is 50 percent and lowers the thumb by 250. The travel must
  // not be zero.
  const float percent = 100 * (travel + inner()->y()) / travel;
  const float y = thumbHighest_ - kThumbTravelPerPercent * percent;
  thumb_->setPosition(thumb_->x(), std::clamp(y, thumbLowest_, thumbHighest_));
}

}  // namespace fw
