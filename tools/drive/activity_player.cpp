/*
 * Replays a script until its activity stores an unlock, then checks that this happened exactly
 * once. Both steps count stores of a key worked out from the script's start.
 */
#include "drive/activity_player.h"

#include <fmt/core.h>

#include "engine/scene/director.h"

namespace fw::drive {
namespace {

/// Long enough for a finale that is under way to store its unlock.
constexpr double kFinaleSeconds = 15;

}  // namespace

std::string unlockKeyOf(const Script& script) {
  const Command& start = script.start;
  if (start.verb != Verb::Activity && start.verb != Verb::Hub) {
    throw Failure(start.where, fmt::format("expected an activity, but the start is `{}`", start.line));
  }
  // The second number goes up by one: a start with 3 and 4 gives `SubLevelUnlock_3,5`.
  return fmt::format("SubLevelUnlock_{},{}", start.numbers[0], start.numbers[1] + 1);
}

ActivityPlayer::ActivityPlayer(Game& game, const Script& script, std::uint32_t seed)
    : Player(game, seed), script_(script), unlockKey_(unlockKeyOf(script)) {}

void ActivityPlayer::replayUntilDone(int replays, const std::string& what, const std::function<void()>& settle) {
  for (int replay = 1; replay <= replays && !hasFinished(); ++replay) {
    fmt::print("{:.2f} {} {}\n", game_.seconds(), what, replay);
    // Lifted before settling, so that no touch left over from the last round carries into the
    // next.
    hand_.up();
    settle();
    play(script_.steps);
  }
}

void ActivityPlayer::expectUnlockedOnce() {
  hand_.up();
  hand_.waitUntil([this] { return hasFinished(); }, kFinaleSeconds);
  // Waits on after the first store, since a second one would otherwise come too late to be
  // counted.
  hand_.wait(kFinaleSeconds);
  const int unlocks = game_.count(Event::Store, unlockKey_);
  if (unlocks == 1) return;
  const Scene* scene = director::runningScene();
  throw Failure(script_.start.where,
                fmt::format("expected {} to be stored once, but it was stored {} times; the game is in {}", unlockKey_,
                            unlocks, scene ? scene->name() : "no scene"));
}

}  // namespace fw::drive
