/*
 * A slot's opacity is its state: makeLive sets kLive, and pick answers only then and puts kDone
 * back, so one turn yields the tool once.
 */
#include "activities/kit/tray_slot.h"

#include "activities/kit/tools.h"
#include "frame/motions.h"

namespace fw {

TraySlot::TraySlot(const std::string& iconImage, Point iconAt)
    : Sprite("thumb_button_Tovey_C.png"), icon_(add<Sprite>(iconImage).at(iconAt)) {
  setOpacity(kDone);
}

void TraySlot::makeLive() {
  setOpacity(kLive);
  run(pulse(0.5f, 1.1f));
  icon_->run(pulse(0.5f, 1.1f));
}

bool TraySlot::pick(Point at) {
  if (!isLiveAt(this, at)) return false;
  settle(this);
  settle(icon_);
  setOpacity(kDone);
  icon_->setVisible(false);
  return true;
}

void slideTray(std::span<TraySlot* const> slots, float rise, float firstDelay) {
  float delay = firstDelay;
  for (TraySlot* slot : slots) {
    slot->run(wait(delay), sound("woosh_tovey.mp3"), backOut(moveBy(1, {0, rise})));
    // Three slots start 0, 0.3 and 0.6 s after `firstDelay`, so their one-second moves overlap.
    delay += 0.3f;
  }
}

}  // namespace fw
