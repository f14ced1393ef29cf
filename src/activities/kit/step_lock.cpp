/*
 * Keeps the lock and the hints of activities with a fixed order of steps. `acceptPick` shuts the
 * lock and clears both hints; a chain of actions that ends in `offerHint` or `offerPointer` shows
 * the next hint and opens the lock again.
 */
#include "activities/kit/step_lock.h"

#include <utility>

#include "frame/hint_report.h"

namespace fw {
namespace {

/// Over a tool in hand, under the book's page.
constexpr float kHintDepth = 5;

constexpr Sparkle kTick{.particles = {"ToolEndParticle_7.plist"}, .chime = {"magical_sound_%d.mp3", 10}, .globalZ = 21};

}  // namespace

// The base is initialised first and reads `style.screen` before the whole style is moved into
// `style_`.
StepLockActivity::StepLockActivity(Style style) : Activity({.screen = style.screen}), style_(std::move(style)) {
  hints->Hand->setGlobalZ(kHintDepth);
  Fixed_Pointer = add<Sprite>("common_pointer.png").parked().hidden().z(333).run(pulse(0.5f, 0.9f));
}

TaskBook::Style StepLockActivity::stepLockBook(const char* page, std::vector<Point> ticks) {
  return {.page = page,
          .ticks = std::move(ticks),
          .binding = kFancyBinding,
          .longWobble = true,
          .firstAt = Point{168, 67},
          .tickSparkle = kTick};
}

void StepLockActivity::acceptPick() {
  locked_ = true;
  Fixed_Pointer->setVisible(false);
  Fixed_Pointer->setPosition(kParked);
  hints->HideHand();
  audio::play("tapSd.mp3");
}

void StepLockActivity::OneWayHand(int number) {
  if (number < 1 || number > std::ssize(style_.hints)) return;
  const Hint& hint = style_.hints[number - 1];
  hints->OneWayMove(hint.from, hint.to);
}

void StepLockActivity::ArrowHand_method(int number) {
  if (number < 1 || number > std::ssize(style_.pointerSpots)) return;
  showAt(Fixed_Pointer, style_.pointerSpots[number - 1]);
  hint_report::arrow(*Fixed_Pointer);
}

Action StepLockActivity::offerHint(int number) {
  return [this, number] {
    // The lock opens even if the number is outside the table, so a step without a hint can still
    // be played.
    OneWayHand(number);
    TouchManage();
  };
}

Action StepLockActivity::offerPointer(int number) {
  return [this, number] {
    ArrowHand_method(number);
    TouchManage();
  };
}

Action StepLockActivity::praiseAt(const Node* node) {
  // Only the pointer is kept, so the node must still exist when the action runs.
  return [this, node] { ToolEnd(node->position()); };
}

}  // namespace fw
