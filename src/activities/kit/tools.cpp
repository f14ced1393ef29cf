/*
 * Small helpers that scenes call while a tool is in use: they show, hide and fade nodes, fly them
 * home, play sounds and loop a pointing hand. The rub functions use a node's opacity as the
 * progress of the job, so no counter is kept. ToolSound stops its old effect before starting
 * another, while SoundGate refuses a new one as long as its own wait runs.
 */
#include "activities/kit/tools.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/events.h"
#include "frame/hint_report.h"

namespace fw {

void showAll(std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->setVisible(true);
}

void hideAll(std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->setVisible(false);
}

void showAt(Node* node, Point at) {
  node->setPosition(at);
  node->setVisible(true);
}

void settle(Node* node) {
  node->stopActions();
  node->setScale(1);
}

Action flyBack(Point home) { return backInOut(moveTo(0.5f, home)); }

Action flyBack(Point home, const std::string& soundFile) { return spawn(flyBack(home), sound(soundFile)); }

// With opacity 60, `amount` 25 and `goneAt` 20, the first rub leaves 35 and the second reaches 10,
// which is cleared to 0 and reported.
bool rubAway(Node* stain, int amount, int goneAt) {
  const int left = stain->opacity() - amount;
  stain->setOpacity(left <= goneAt ? 0 : left);
  return left <= goneAt;
}

bool rubOn(Node* cream, int amount, int fullAt) {
  const int laid = cream->opacity() + amount;
  cream->setOpacity(laid >= fullAt ? 255 : laid);
  return laid >= fullAt;
}

void logSlots(const Skeleton& figure, std::string_view wording) {
  for (const std::string& slot : figure.slotNames()) debugLine(fmt::format(fmt::runtime(wording), slot));
}

void logAnimations(const Skeleton& figure, std::string_view wording) {
  for (const auto& [animation, seconds] : figure.animations()) {
    debugLine(fmt::format(fmt::runtime(wording), animation));
  }
}

void ToolSound::play(const std::string& file) {
  stop();
  effect_ = audio::play(file);
}

void ToolSound::loop(const std::string& file) {
  stop();
  effect_ = audio::loop(file);
}

void ToolSound::loopPaused(const std::string& file) {
  loop(file);
  pause();
}

void SoundGate::play(const std::string& file, float seconds) {
  if (isBusy()) return;
  effect_ = audio::play(file);
  // This wait is the gate itself: it keeps the node busy, and silence() opens the gate early by
  // stopping it.
  run(wait(seconds));
}

void SoundGate::silence() {
  stopActions();
  audio::stop(effect_);
}

ScenePointer::ScenePointer() : Sprite("Handpointer.png") { setPosition(kParked); }

void ScenePointer::HandOneWayRun(Point from, Point to, float rest, float returnSeconds) {
  stopActions();
  setPosition(from);
  bool again = false;
  // The flag belongs to the lambda, so each new run reports its first glide with false.
  const auto tell = [this, to, again]() mutable { hint_report::glide(*this, to, std::exchange(again, true)); };
  run(forever(show(), tell, moveTo(1, to), wait(rest), hide(), moveTo(returnSeconds, from)));
}

void ScenePointer::HandHide() {
  stopActions();
  setVisible(false);
  setPosition(kParked);
}

}  // namespace fw
