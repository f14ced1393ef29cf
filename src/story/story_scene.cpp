/*
 * Plays one chapter's pictures and narration side by side, with a button to leave early. The
 * constructor builds the nodes, then two short timers start the pictures first and the narration
 * 0.1 s later. From there the two run apart, and a skip has to halt both before the map replaces
 * the scene.
 */
#include "story/story_scene.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "story/narration_panel.h"
#include "story/story_lines.h"
#include "story/timeline.h"

namespace fw {
namespace {

constexpr int kRoyalWedding = 1;

}  // namespace

ScenePtr MainStorys::createScene() { return std::make_unique<MainStorys>(); }

MainStorys::MainStorys() : storyNumber_(Level_Number) {
  Promoloft::removePromoloftRewardListener();
  Promoloft::hideBannerAds();
  Promoloft::hideIconAd();

  // The scene owns the timeline; the member only points to it, and stays null for a chapter
  // without pictures.
  if (auto timeline = makeTimeline(storyNumber_)) timeline_ = static_cast<Timeline*>(adopt(std::move(timeline)));
  skipButton_ = add<Sprite>("skip_story.png").at(692, 30).z(12).run(forever(jellySquash()));
  narration_ = add<NarrationPanel>(Point{376, 99}).z(10);

  scheduleOnce(&MainStorys::which_story, 0.1f);
  listen(Touches::Swallow);
}

void MainStorys::which_story() {
  if (timeline_) timeline_->begin();
  if (storyNumber_ >= 1 && storyNumber_ <= MaxLevel) scheduleOnce(&MainStorys::textpanelcall, 0.1f);
}

void MainStorys::textpanelcall() {
  // Only the royal wedding puts the button away when its narration ends.
  narration_->narrate(storyLines(storyNumber_), 0.08f, [this] {
    if (storyNumber_ == kRoyalWedding) putSkipButtonAway();
  });
}

bool MainStorys::onTouchBegan(const Touch& touch) {
  // The flag keeps a second tap from leaving twice.
  if (!skipped_ && skipButton_->contains(toLocal(touch.location))) skip();
  return true;
}

void MainStorys::skip() {
  skipped_ = true;
  audio::play("touch_.mp3");
  audio::stopEffects();
  // A skip in the first 0.2 s finds a starting timer still waiting.
  unscheduleAll();
  narration_->stop();
  // The rest of this frame would otherwise be free to start a sound, or to end the story a second time.
  if (timeline_) timeline_->remove();
  putSkipButtonAway();
  director::replace(makeScene(SceneId::Map));
}

void MainStorys::putSkipButtonAway() { skipButton_->run(fadeOut(0.2f), place(kParked)); }

}  // namespace fw
