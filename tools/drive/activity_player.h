#pragma once

#include <functional>
#include <string>

#include "drive/player.h"

namespace fw::drive {

/// The store key that ending the script's activity raises. Throws `Failure` for a script that starts elsewhere.
std::string unlockKeyOf(const Script& script);

/// A player that is done once the script's activity has ended, however the script went.
class ActivityPlayer : protected Player {
 protected:
  ActivityPlayer(Game& game, const Script& script, std::uint32_t seed);

  bool hasFinished() const override { return game_.count(Event::Store, unlockKey_) > 0; }
  /// Plays the script again while the activity has not ended, up to `replays` times, each after `settle`.
  void replayUntilDone(int replays, const std::string& what, const std::function<void()>& settle);
  /// Lets a finale that is under way store the unlock; throws `Failure` unless it was stored exactly once.
  void expectUnlockedOnce();

  const Script& script_;
  const std::string unlockKey_;
};

}  // namespace fw::drive
