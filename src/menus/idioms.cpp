/*
 * Builds the small animated extras that menu scenes share: a random wobble, a badge for the
 * unplayed and a frame for the icon advertisement.
 */
#include "menus/idioms.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/numbered.h"

namespace fw {
namespace {

Action iconPulse() { return repeat(2, scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1)); }

}  // namespace

void UIBtnRandomScale(Node& scene, std::vector<Node*> buttons, Node* iconAd, int blanks) {
  const auto jiggle = [buttons = std::move(buttons), iconAd, blanks] {
    const int count = static_cast<int>(buttons.size());
    // With three buttons and one blank the draw runs from 1 to 5: 1 to 3 wobble a button, 4 pulses
    // the frame and 5 does nothing.
    const int lot = randomInt(1, count + 1 + blanks);
    if (lot <= count) buttons[lot - 1]->run(jellySquash());
    if (lot == count + 1) iconAd->run(iconPulse());
  };
  scene.add<Node>().run(wait(1), forever(jiggle, wait(4)));
}

Node* addNewTag(Node& button, Point at, int playCount, int z) {
  Node* tag = button.add<Sprite>("mmg_New_Tag.png").at(at).z(z);
  tag->run(forever(animate(numbered("mmg_New_Tag%d.png", 1, 4), 0.16f)));
  tag->setVisible(playCount < 1);
  return tag;
}

Node* addIconAd(Node& scene, Point spot, int z) {
  Node* frame = scene.add<Sprite>("icon_AD.png").parked().z(z);
  if (Promoloft::isIconADLoaded()) {
    frame->setPosition(spot);
    // The advertisement is asked for 13 units above the frame's own position.
    Promoloft::showIconAd(spot.x, spot.y + 13, 100, 100);
  } else {
    Promoloft::hideIconAd();
  }
  return frame;
}

}  // namespace fw
