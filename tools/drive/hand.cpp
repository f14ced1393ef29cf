/*
 * Turns a player's gestures into the director's finger calls, stepping the game once for each
 * frame a gesture lasts. Each gesture goes through record before it touches the game, while frames
 * passed in idle are only counted, to be written as one wait ahead of the next line. position_
 * keeps its value while the finger is up, so a later slide starts from there.
 */
#include "drive/hand.h"

#include <fmt/core.h>

#include <numbers>
#include <utility>

#include "engine/scene/director.h"
#include "frame/host.h"

namespace fw::drive {
namespace {

constexpr double kTapSeconds = 0.05;
constexpr double kRubApproachSeconds = 0.25;
constexpr double kRubsAcrossPerSecond = 3;
constexpr double kRubsUpPerSecond = 0.7;

double swing(double timesPerSecond, int frame) {
  return std::sin(2 * std::numbers::pi * timesPerSecond * frame / kFramesPerSecond);
}

}  // namespace

void Hand::wait(double seconds) {
  for (int frames = framesIn(seconds); frames > 0; --frames) idle();
}

// The condition is tested before each frame and once more at the end, so an event on the last
// frame still counts, and 0 seconds runs no frame.
bool Hand::waitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frames = framesIn(seconds); frames > 0 && !condition(); --frames) idle();
  return condition();
}

void Hand::down(Point at) {
  if (down_) up();
  record(fmt::format("down {} {}", at.x, at.y));
  down_ = true;
  position_ = at;
  director::fingerDown(at);
  game_.step();
}

// With the finger already up this still costs one frame, counted as waiting, so that a replay
// keeps step.
void Hand::up() {
  if (!std::exchange(down_, false)) return idle();
  record("up");
  director::fingerUp(position_);
  game_.step();
}

void Hand::move(Point to, double seconds) {
  record(fmt::format("move {} {} {}", to.x, to.y, seconds));
  slide(to, seconds);
}

void Hand::rub(Point centre, Point reach, double seconds) {
  record(fmt::format("rub {} {} {} {} {}", centre.x, centre.y, reach.x, reach.y, seconds));
  slide(centre, kRubApproachSeconds);
  // A full swing across takes 20 frames, so frame 5 is at full reach. The 15 frames of approach
  // come on top of `seconds`.
  for (int frame = 1; frame <= framesIn(seconds); ++frame) {
    stepTo(centre + Point{reach.x * swing(kRubsAcrossPerSecond, frame), reach.y * swing(kRubsUpPerSecond, frame)});
  }
}

void Hand::tap(Point at) {
  down(at);
  wait(kTapSeconds);
  up();
}

void Hand::signal(const Command& command) {
  record(command.line);
  switch (command.verb) {
    case Verb::RewardLoaded: PromoloftOnRewardADLoaded(); break;
    case Verb::RewardFailed: PromoloftOnRewardAdFailedToLoad(); break;
    case Verb::RewardEarned: PromoloftOnUserEarnedReward(); break;
    default: director::backKeyReleased();
  }
  game_.step();
}

void Hand::slide(Point to, double seconds) {
  const Point from = position_;
  const int frames = framesIn(seconds);
  // 0.1 s gives five steps, at 1/6 to 5/6 of the way, and then the exact end. 0 s still takes that
  // last step.
  for (int frame = 1; frame < frames; ++frame) {
    stepTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  stepTo(to);
}

void Hand::stepTo(Point to) {
  if (down_ && to != position_) director::fingerMoved(to);
  position_ = to;
  game_.step();
}

void Hand::idle() {
  ++unrecordedFrames_;
  game_.step();
}

void Hand::record(const std::string& line) {
  // Three decimals are enough to get the frames back: one frame is written as 0.017, and 0.017 *
  // 60 rounds to 1.
  const double waited = static_cast<double>(std::exchange(unrecordedFrames_, 0)) / kFramesPerSecond;
  if (!journal_) return;
  if (waited > 0) *journal_ << fmt::format("wait {:.3f}\n", waited);
  // Flushed before it is done, in case the game crashes on it.
  *journal_ << line << '\n' << std::flush;
}

}  // namespace fw::drive
