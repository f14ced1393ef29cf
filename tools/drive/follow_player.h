#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/player.h"

namespace fw {
class Node;
}

namespace fw::drive {

/// Plays an activity as a child who only copies the pointing hand. Wherever a hand shows when the script would make
/// its next gesture, the hand's gesture is made instead, and the step it shows must then be done.
class FollowPlayer : private Player {
 public:
  FollowPlayer(Game& game, const Script& script);
  FollowPlayer(const FollowPlayer&) = delete;
  FollowPlayer& operator=(const FollowPlayer&) = delete;
  ~FollowPlayer() override;

  /// Prints the hints shown, followed and done. Throws `Failure` unless the activity ends, with its unlock stored
  /// exactly once, and every hint followed did its step.
  void search();

 private:
  /// A hand's hint as it was told: the pointer that shows it, and its gesture.
  struct Told {
    const Node* pointer;
    std::string text;
    bool isHand;  ///< else an arrow
  };
  /// Done: the hint gave way to another, or the activity ended. Missed: it was asked for again, or still shows.
  /// Unsure: the hand went, and nothing new was shown in time.
  enum class Outcome { Done, Missed, Unsure };

  std::size_t playAt(const std::vector<Command>& commands, std::size_t at) override;
  void perform(const Command& command) override;
  bool hasFinished() const override { return game_.count(Event::Store, unlockKey_) > 0; }

  /// The newest hint of a pointer that can be seen now.
  const Told* handShowing() const;
  /// The script's commands that make up one gesture, from `at`; none if they cannot be told apart.
  std::span<const Command> gestureAt(const std::vector<Command>& commands, std::size_t at) const;
  /// The hand's gesture, the `copies`th time running; with the script's rubbing, if it rubs.
  void copy(const Told& hand, std::span<const Command> gesture, int copies);
  /// What copying the hand came to, from the hints told since `toldBefore`.
  Outcome judge(const Told& hand, std::size_t toldBefore);
  void playAsWritten(std::span<const Command> gesture);

  const Script& script_;
  std::string unlockKey_;
  std::vector<Told> told_;
  int shown_ = 0;
  int arrows_ = 0;
  int followed_ = 0;
  int done_ = 0;
  int unsure_ = 0;
  std::vector<std::string> undone_;
};

}  // namespace fw::drive
