/*
 * Plays the opening animation, fills the loading bar and then goes where the launch mode says. The
 * title's action list sets the clock: when it ends, startLoading() starts two timers,
 * progress_done() for the bar and AdLoad() to look once a second for an advertisement. As soon as
 * one is ready the bar speeds up; without one it still fills at the slow pace. At 100 percent both
 * timers stop and leave() picks the next step from UnistallSelect.
 */
#include "menus/splash_screen.h"

#include <fmt/core.h>

#include "engine/core/events.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/store/store.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/numbered.h"
#include "frame/progress.h"
#include "frame/scenes.h"

namespace fw {
namespace {

// Seconds for each percent. The bar dawdles to give an advertisement time to load.
constexpr float kSlowStep = 0.6f;
// At the slow step a whole bar takes 100 x 0.6 = 60 s, at this one 5 s.
constexpr float kFastStep = 0.05f;

/// What a host can ask for. Under any other positive mode the splash stays, and what happens next is up to the host.
enum class LaunchMode { Normal = 0, LeastPlayedFirst = 2, MoreGamesFirst = 3, OverlayFirst = 4 };

void showTitle() { director::replace(makeScene(SceneId::Title)); }

}  // namespace

ScenePtr PotraitWobbinLodingScreen::createScene() { return std::make_unique<PotraitWobbinLodingScreen>(); }

PotraitWobbinLodingScreen::PotraitWobbinLodingScreen() {
  add<Sprite>("Acc_wobbin_game_bg2.png").at(384, 512);
  title = add<Sprite>("Acc_Title.png").at(394, 299).z(5).scale(0);
  buildProgress();
  buildBox();
  // The title rises at 2.8 s, just before the sparkle at 2.9 s, and loading starts at 2.8 + 0.5 +
  // 1 = 4.3 s, after the box has gone at 4 s.
  title->run(wait(2.8f), spawn(scaleTo(0.5f, 1), moveTo(0.5f, {394, 655})), wait(1), [this] { startLoading(); });
  listen(Touches::Swallow);
}

void PotraitWobbinLodingScreen::buildProgress() {
  progressFrame = add<Sprite>("LandscapeWobbin_progressbar1.png").at(-512, 346);
  progressBar = add<ProgressTimer>("LandscapeWobbin_progressbar2.png", ProgressTimer::Fill::Rightwards).at(384, 346);
  percentLabel = add<Label>("0", "Orliquette accent Nornal.ttf", 26).at(459, 310).scale(0);
  const auto frames = numbered("LandscapeWobbin_loading_anim_%d.png", 1, 4);
  loadingDots = add<Sprite>(frames.front()).at(349, 310).hidden().run(forever(animate(frames, 0.3f)));
}

void PotraitWobbinLodingScreen::buildBox() {
  Skeleton* box = add<Skeleton>("box spine.json").at(389, 243).timeScale(1.2f).run(wait(4), hide());
  box->playOnce("final_animtion");
  box->hideSlots({"Title", "bg", "ring_1"});
  // Both loops only write the skeleton's slot and animation names to the debug log.
  for (const std::string& slot : box->slotNames()) debugLine(fmt::format("box slot {}", slot));
  for (const auto& [animation, seconds] : box->animations()) {
    debugLine(fmt::format("box animation {} {:.2f} s", animation, seconds));
  }

  Particles* sparkle = add<Particles>("AllNewV4.plist").at(397, 288).stopped();
  sparkle->run(sound("BoxOpenFast.mp3"), wait(2.9f), sound("Open.mp3"), [sparkle] { sparkle->restart(); });
}

void PotraitWobbinLodingScreen::startLoading() {
  progressFrame->run(backInOut(moveTo(0.5f, {384, 346})));
  title->run(pulse(0.5f, 0.96f));
  schedule(&PotraitWobbinLodingScreen::progress_done, kSlowStep);
  schedule(&PotraitWobbinLodingScreen::AdLoad, 1);
}

void PotraitWobbinLodingScreen::AdLoad() {
  if (!Promoloft::isInterstitalADLoaded()) return;
  unschedule(&PotraitWobbinLodingScreen::AdLoad);
  // The count goes on from where it stands: at 10 percent, 90 steps of 0.05 s leave about 4.5 s.
  schedule(&PotraitWobbinLodingScreen::progress_done, kFastStep);
}

void PotraitWobbinLodingScreen::progress_done() {
  progressBar->setPercentage(static_cast<float>(++percent));
  percentLabel->setScale(1);
  percentLabel->setText(fmt::format("{} %", percent));
  loadingDots->setVisible(true);
  if (percent < 100) return;

  // AdLoad() may still be looking if no advertisement came, and another progress_done() would
  // count past 100 and leave twice.
  unscheduleAll();
  percentLabel->setVisible(false);
  loadingDots->setVisible(false);
  if (!store::getBool("FirstTimeRateUs")) store::setBool("FirstTimeRateUs", true);
  leave();
}

void PotraitWobbinLodingScreen::leave() {
  // Negative modes count as 0 and so start normally.
  switch (static_cast<LaunchMode>(std::max(UnistallSelect, 0))) {
    case LaunchMode::Normal:
      AdSponsor::AppOpenMethod();
      showTitle();
      break;
    case LaunchMode::LeastPlayedFirst: director::replace(makeScene(SceneId::ReorderingPicker)); break;
    case LaunchMode::MoreGamesFirst:
      Promoloft::showMoreApps();
      after(0.1f, [] { showTitle(); });
      break;
    case LaunchMode::OverlayFirst:
      Promoloft::ShowOverlayAD();
      showTitle();
      break;
  }
}

}  // namespace fw
