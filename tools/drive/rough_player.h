#pragma once

#include <ostream>

#include "drive/activity_player.h"

namespace fw::drive {

/// Looks for dead ends: plays an activity's script as a hasty child would, then calmly until the activity ends.
class RoughPlayer : private ActivityPlayer {
 public:
  RoughPlayer(Game& game, const Script& script, std::uint32_t seed, std::ostream& journal);

  /// Throws `Failure` unless the activity ends, with its unlock stored exactly once.
  void search();

 private:
  void perform(const Command& command) override;

  void press(const Place& place);
  void tap(const Place& place);
  void slide(const Command& command, const Place& place);
  void lift();
  void getDistracted();
  void closeBook();
  /// Whether haste strikes this time; it never does in the calm replays.
  bool slips(double probability) { return hasty_ && dice_.chance(probability); }
  double patience(double seconds);
  void touchAgain(Point at);

  Point pressedAt_;
  bool hasty_ = true;
};

}  // namespace fw::drive
