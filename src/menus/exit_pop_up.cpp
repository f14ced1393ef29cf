/*
 * Builds the dialog and settles sound and advertisements on the way in and on each way out. The
 * constructor pauses effects and music and trades the banner for the rectangle one. Yes, No and a
 * choice from the activity strip all lead away, and all of them hide the rectangle banner and the
 * icon advertisement again. Yes and No first ask takeWayOut() and do nothing if it returns false,
 * so that test must stay ahead of their side effects.
 */
#include "menus/exit_pop_up.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "frame/bridges.h"
#include "frame/scenes.h"
#include "menus/idioms.h"

namespace fw {
namespace {

constexpr const char* kClickSound = "Button_Click.ogg";

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  audio::pauseEffects();
  audio::pauseMusic();
  Promoloft::showRectangleBanner();
  Promoloft::hideBannerAds();
  Promoloft::hideIconAd();
  Promoloft::removePromoloftRewardListener();

  add<Sprite>("Loading_bgbg.png").at(384, 512);
  buildDialog();
  addStrip(Strip::Row);
  Button* Video_Btn = add<Button>(kVideoImage).at(700, 550).globalZ(100);
  Video_Btn->onTouchDown(AdSponsor::showVideoSponsorAds);
  Node* IconAD_Sprite = addIconAd(*this, {80, 550}, 10);
  UIBtnRandomScale(*this, {Video_Btn}, IconAD_Sprite);
}

void Exit_PopUp_Ad_View::buildDialog() {
  Button* Backdrop_Btn = add<Button>("bg_Trans_Story_BriselSubStory.png").at(384, 512);
  Button* Exit_Panel = add<Button>("pls_Exit_pop.png").at(384, 407).scale(0.91f);
  Backdrop_Btn->setZoomsWhenPressed(false);
  Exit_Panel->setZoomsWhenPressed(false);

  Button* Yes_Btn = add<Button>("pls_Yes.png").at(234, 291);
  Button* No_Btn = add<Button>("pls_No.png").at(384, 291);
  Button* More_Btn = add<Button>(kMoreImage).at(534, 291);
  Yes_Btn->onTouchDown([this] { Yes_touchEvent(); });
  No_Btn->onTouchDown([this] { No_touchEvent(); });
  More_Btn->onTouchDown(More_touchEvent);
}

// The activity underneath goes too, as the whole stack is replaced, so its paused effects are
// stopped and not resumed.
void Exit_PopUp_Ad_View::Yes_touchEvent() {
  if (!takeWayOut()) return;
  audio::play(kClickSound);
  audio::stopEffects();
  audio::resumeMusic();
  Promoloft::showInterstitialAds();
  Promoloft::hideRectangleBanner();
  Promoloft::hideIconAd();
  director::replaceAll(makeScene(SceneId::ChapterPicker));
}

// Popping uncovers the activity as it was left, so its effects resume and the top banner returns
// in place of the rectangle.
void Exit_PopUp_Ad_View::No_touchEvent() {
  if (!takeWayOut()) return;
  audio::play(kClickSound);
  audio::resumeEffects();
  audio::resumeMusic();
  Promoloft::hideRectangleBanner();
  Promoloft::showBannerAdsTop();
  Promoloft::hideIconAd();
  director::pop();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
  audio::play(kClickSound);
  Promoloft::showMoreApps();
}

// The music stays paused until the story card's watchdog starts it again.
void Exit_PopUp_Ad_View::onActivityChosen() {
  Promoloft::showInterstitialAds();
  Promoloft::hideIconAd();
  Promoloft::hideRectangleBanner();
  Promoloft::showBannerAdsTop();
}

}  // namespace fw
