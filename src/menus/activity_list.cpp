/*
 * Builds the pop-up with the activity grid and handles the ways out of it. Closing pops the scene
 * and resumes the effects that the constructor paused. Choosing a card runs through
 * ActivityStripScene, which stops the effects and calls onActivityChosen before it replaces the
 * scenes. Both routes ask takeWayOut first, so only one of them can happen.
 */
#include "menus/activity_list.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "frame/bridges.h"
#include "menus/idioms.h"

namespace fw {

PlayArea_NewScreen::PlayArea_NewScreen() {
  Promoloft::hideRectangleBanner();
  Promoloft::hideBannerAds();
  Promoloft::removePromoloftRewardListener();
  audio::pauseEffects();

  add<Sprite>("Sub_Level_bg.png").at(384, 512).scale(1, 1.1f);
  buildGrid();
  buildButtons();
}

void PlayArea_NewScreen::buildGrid() {
  add<Sprite>("pls_pop_play_area.png").at(384, 412);
  add<Sprite>("pls_Scroll.png").at(671, 413);
  Sprite* Scroll_Thumb = add<Sprite>("pls_Scroll_Button.png").at(670, 632);
  // The thumb must already be in place, because attachThumb takes its present height, 632, as the
  // top of its travel down to 204.
  addStrip(Strip::Grid)->attachThumb(Scroll_Thumb, 204);
}

void PlayArea_NewScreen::buildButtons() {
  Button* Close_Btn = add<Button>("pls_Close_Button.png").at(718, 770);
  Button* More_Btn = add<Button>(kMoreImage).at(700, 913);
  Button* Video_Btn = add<Button>(kVideoImage).at(505, 913).z(12);
  Button* WhatsApp_Btn = add<Button>(kShareImage).at(291, 913).z(12);
  Close_Btn->onClick([this] { CloseButton_OnButtonClick(); });
  More_Btn->onClick(Promoloft::showMoreApps);
  Video_Btn->onTouchDown(AdSponsor::showVideoSponsorAds);
  WhatsApp_Btn->onTouchDown(AdSponsor::shareGame);

  Node* IconAD_Sprite = addIconAd(*this, {91, 900}, 1);
  UIBtnRandomScale(*this, {More_Btn, Video_Btn, WhatsApp_Btn}, IconAD_Sprite);
}

void PlayArea_NewScreen::CloseButton_OnButtonClick() {
  // Without this, a tap on Close just after a card was chosen would pop the scene while the change
  // to the next one is still waiting.
  if (!takeWayOut()) return;
  audio::resumeEffects();
  // Nothing after the pop touches this object.
  director::pop();
  Promoloft::hideIconAd();
  Promoloft::hideRectangleBanner();
  Promoloft::showBannerAdsTop();
}

void PlayArea_NewScreen::onActivityChosen() {
  Promoloft::hideIconAd();
  Promoloft::hideRectangleBanner();
  Promoloft::showInterstitialAds();
  Promoloft::showBannerAdsTop();
}

}  // namespace fw
