/*
 * Runs the wait before the map as a chain of timers. Two seconds after construction
 * progressbar_fill_start() starts the 0.1 s tick of progress_done(), which fills the bar and ends
 * in finishProgress(); that books Open_Level(), which goes to the map. A choice from the strip
 * breaks the chain through onActivityChosen(), whatever link it has reached.
 */
#include "menus/loading_screen.h"

#include <fmt/core.h>

#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/scenes.h"
#include "menus/idioms.h"
#include "menus/sponsor_buttons.h"

namespace fw {

Loading_AD::Loading_AD() {
  reportScreen("LoadingScreen");
  Promoloft::removePromoloftRewardListener();
  Promoloft::hideRectangleBanner();
  Promoloft::hideBannerAds();
  Promoloft::hideIconAd();
  Promoloft::showInterstitialAds();
  Promoloft::showRectangleBanner();

  add<Sprite>("Loading_bgbg.png").at(384, 512);
  buildProgress();
  const SponsorButtons* sponsors = add<SponsorButtons>(500);
  Node* IconAD_Sprite = addIconAd(*this, {690, 500}, 300);
  scheduleOnce(&Loading_AD::progressbar_fill_start, 2);
  addStrip(Strip::Row);
  UIBtnRandomScale(*this, {sponsors->Video_Btn, sponsors->More_Btn}, IconAD_Sprite);
}

void Loading_AD::buildProgress() {
  add<Sprite>("loadingprogress_bottom.png").at(-384, 341).run(wait(1), elasticInOut(moveTo(0.5f, {384, 341})));
  Progress_Bar = add<ProgressTimer>("loadingprogress_top.png", ProgressTimer::Fill::Rightwards).at(384, 341);
  Loading_Anim = add<Sprite>("loading_1.png").at(384, 400).hidden();
  Percent_Label = add<Label>("0%", "arial.ttf", 40).at(384, 270).hidden();
}

void Loading_AD::progressbar_fill_start() {
  Loading_Anim->setVisible(true);
  schedule(&Loading_AD::progress_done, 0.1f);
}

// Each tick adds 2, so an empty bar is full after 50 ticks, about 5 s. The test comes before the
// step, so the full bar stands for one more tick.
void Loading_AD::progress_done() {
  // The tick repeats, so the flag lets only the first one start the endless animation.
  if (!std::exchange(Anim_Started, true)) Loading_Anim->run(forever(animate(numbered("loading_%d.png", 1, 4), 0.2f)));
  if (Progress_Bar->percentage() >= 100) return finishProgress();
  Progress_Bar->setPercentage(Progress_Bar->percentage() + 2);
  Percent_Label->setText(fmt::format("{:3.0f}%", Progress_Bar->percentage()));
  Percent_Label->setVisible(true);
}

void Loading_AD::finishProgress() {
  Loading_Anim->setVisible(false);
  Percent_Label->setVisible(false);
  // Without this the next tick would find the bar full again and book the map anew.
  unschedule(&Loading_AD::progress_done);
  Promoloft::hideRectangleBanner();
  Promoloft::hideIconAd();
  Promoloft::hideRectangleBanner();
  scheduleOnce(&Loading_AD::Open_Level, 0.1f);
}

void Loading_AD::Open_Level() { director::replace(makeScene(SceneId::Map)); }

void Loading_AD::onActivityChosen() {
  // This scene runs on through the fade, and the map must not overtake the child's choice.
  unschedule(&Loading_AD::progressbar_fill_start);
  unschedule(&Loading_AD::progress_done);
  // This one matters in the last 0.1 s, when the bar is done and the map is already booked.
  unschedule(&Loading_AD::Open_Level);

  Promoloft::showInterstitialAds();
  Promoloft::hideIconAd();
  Promoloft::hideRectangleBanner();
  Promoloft::showBannerAdsTop();
  Promoloft::hideRectangleBanner();
}

}  // namespace fw
