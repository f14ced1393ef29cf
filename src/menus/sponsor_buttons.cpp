/*
 * Answers touches on the video and more-games pictures with a sound and the matching call to the
 * host.
 */
#include "menus/sponsor_buttons.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "frame/bridges.h"
#include "menus/idioms.h"

namespace fw {

SponsorButtons::SponsorButtons(float y)
    : More_Btn(add<Sprite>(kMoreGamesImage).at(84, y)), Video_Btn(add<Sprite>(kVideoImage).at(384, y).z(12)) {
  listen(Touches::Share);
}

bool SponsorButtons::onTouchBegan(const Touch& touch) {
  const Point at = toLocal(touch.location);
  if (Video_Btn->contains(at)) {
    audio::play("tapbutton.mp3");
    AdSponsor::showVideoSponsorAds();
  } else if (More_Btn->contains(at)) {
    audio::play("tapbutton.mp3");
    Promoloft::showMoreApps();
  }
  // The action is done as the touch begins, so the layer does not claim it even after a hit.
  return false;
}

}  // namespace fw
