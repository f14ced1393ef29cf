/*
 * Runs a small fishing game in which five leaping fish must be caught by touch. Touching the
 * waiting fish starts a timer that sends up a new one every 1.2 seconds. Catches are counted on
 * the label, and the fifth stops the timer, empties the layers and leads to TentView2. The lock
 * inherited from TentActivity shuts out touches at the start and at the end.
 */
#include "activities/prince_rescue/tent_view.h"

#include <ranges>
#include <string>
#include <vector>

#include "activities/prince_rescue/tent_view2.h"
#include "engine/core/random.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"

namespace fw {
namespace {

constexpr int kFishWanted = 5;
constexpr const char* kFish = "Tent_Fish_1.png";

struct Leap {
  Point from;
  float height;
};

/// Open water lies to the right of the beach; to the left there is only the strip in front of it.
Leap randomLeap() {
  // At x = 300 the fish starts no higher than y = 143 and may rise 900; at x = 600, y = 650 it
  // rises 200 at most, which keeps high starts from leaping too far up.
  constexpr int kBeachEnd = 460;
  const int x = randomInt(100, 700);
  const bool openWater = x > kBeachEnd;
  const int y = randomInt(100, openWater ? 700 : 143);
  const bool farOut = y >= 500;
  const int height = farOut ? randomInt(100, 200) : randomInt(300, openWater ? 700 : 900);
  return {Point(x, y), static_cast<float>(height)};
}

}  // namespace

ScenePtr TentView::createScene() { return std::make_unique<TentView>(); }

TentView::TentView() : TentActivity("TentView") {
  buildShore();
  hints->TapEffect(startFish->position(), 0, 0, 0.9f);
  addTentBook();
  leapingFish = add<Layer>();
  splashes = add<Layer>();
}

void TentView::buildShore() {
  add<Sprite>("Tent_Fishing_BG.png").at(kCentre);
  mermaid = addMermaid({186, 133});
  flashScreen = add<Sprite>("White_Screen_tovey.png").at(kCentre).z(10).opacity(0);
  add<Sprite>("FIsh_Panal.png").at(359, 982);
  fishCountLabel = add<Label>("0", "Starborn.ttf", 25).at(394, 984);
  startFish = add<Sprite>(kFish).at(484, 512);
}

void TentView::touchBegan() {
  if (isLocked()) return;
  if (startFish->isVisible() && isTouching(startFish)) startFishing();
  catchFishUnderFinger();
}

void TentView::startFishing() {
  hints->HideHand();
  startFish->setVisible(false);
  lock();
  schedule(&TentView::RandomItemCome, 1.2f);
  // The lock opens just after the first fish, which comes at 1.2 seconds.
  unlockAfter(1.3f);
}

/// A fish leaps, turns over in the air and falls back where it came from.
void TentView::RandomItemCome() {
  const Leap leap = randomLeap();
  Sprite* fish = leapingFish->add<Sprite>(kFish).at(leap.from);
  fish->run(rotateBy(0.5f, -60), rotateBy(0.5f, -80));
  fish->run(
      jumpTo(1.5f, leap.from, leap.height), [this, leap] { splash(leap.from); }, removeSelf());
}

void TentView::splash(Point at) {
  audio::play("splash_on_water.mp3");
  splashes->add<Particles>("Water_Slaph.plist").at(at).endless().run(wait(0.3f), removeSelf());
}

/// One touch takes every fish under it, the newest first, until there are enough.
void TentView::catchFishUnderFinger() {
  // The fish are gathered first because catching one removes it from the list being walked.
  std::vector<Node*> touched;
  const auto& fishes = leapingFish->children();
  for (auto fish = fishes.rbegin(); fish != fishes.rend(); ++fish) {
    if (isTouching(fish->get())) touched.push_back(fish->get());
  }
  for (Node* fish : touched) {
    catchFish(fish);
    // With four caught and two under the finger, only one more counts. Returning is also essential
    // because endFishing() removes the fish that the remaining pointers refer to.
    if (fishCount == kFishWanted) return endFishing();
  }
}

void TentView::catchFish(Node* fish) {
  scheduleOnce(&TentView::random_sound, 0.01f);
  run([this] { SpineChange("Normal"); }, wait(4), [this] { SpineChange("Happy"); });
  fish->remove();
  fishCountLabel->setText(std::to_string(++fishCount));
}

void TentView::random_sound() { audio::play(numbered("germs_out_%d.mp3", randomInt(1, 4))); }

void TentView::SpineChange(const char* animation) { mermaid->restart(animation); }

void TentView::endFishing() {
  // Stopped first, so that no new fish leaps into the emptied layer.
  unschedule(&TentView::RandomItemCome);
  leapingFish->removeChildren();
  splashes->removeChildren();
  lock();
  flashScreen->run(fadeIn(0.25f), wait(0.3f), fadeOut(0.25f));
  // The white is full from 0.25 to 0.55 seconds, so the change of scene at 0.5 happens behind it.
  after(0.5f, [] { director::replace(TentView2::createScene()); });
}

}  // namespace fw
