#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/activity_player.h"

namespace fw {
class Node;
}

namespace fw::drive {

/// Plays an activity as a child who only copies the pointing hand. Wherever a hand shows when the script would make
/// its next gesture, the hand's gesture is made instead, and the step it shows must then be done.
class FollowPlayer : private ActivityPlayer {
 public:
  /// A child whose finger ends a little off the hand's point: `radius` units to one side, at one pace, all round.
  struct Near {
    float radius = 0;
    int side = 0;  ///< an index into `kSides`
    bool slow = false;
  };
  /// The sides of the hand's point that a near copy ends on, in the order that the rounds take them.
  static constexpr std::array<std::string_view, 5> kSides{"right", "above", "left", "below", "on"};

  FollowPlayer(Game& game, const Script& script, std::optional<Near> near = std::nullopt);
  FollowPlayer(const FollowPlayer&) = delete;
  FollowPlayer& operator=(const FollowPlayer&) = delete;
  ~FollowPlayer() override;

  /// Prints the hints shown, followed and done. Throws `Failure` unless the activity ends, with its unlock stored
  /// exactly once, and every hint followed did its step.
  void search();

  /// What became of each hint followed: "done", "missed" (done only when copied again), or "not done".
  const std::map<std::string, std::string>& verdicts() const { return verdicts_; }

 private:
  /// A hand's hint as it was told: the pointer that shows it, and its gesture.
  struct Told {
    const Node* pointer;
    std::string text;
    bool isHand;  ///< else an arrow
  };
  /// Done: the hint gave way to another, or the activity ended, or the hand went and the scene changed. Progress:
  /// it was asked for again, or still shows, but the scene changed or praised, as when one of several like steps is
  /// done. Missed: the same over a scene that looks as it did. Unsure: the hand went, and nothing changed.
  enum class Outcome { Done, Progress, Missed, Unsure };

  std::size_t playAt(const std::vector<Command>& commands, std::size_t at) override;
  void perform(const Command& command) override;

  /// The newest hint of a pointer that can be seen now.
  const Told* handShowing() const;
  /// The script's commands that make up one gesture, from a finger down to its lifting.
  struct Gesture {
    std::span<const Command> commands;
    bool severalPlaces = false;  ///< it slides or rubs in more than one place
  };
  /// The gesture that starts at `at`; none if it cannot be told apart.
  Gesture gestureAt(const std::vector<Command>& commands, std::size_t at) const;
  /// The hand's gesture, the `copies`th time running; with the script's rubbing, if it rubs.
  void copy(const Told& hand, std::span<const Command> gesture, int copies);
  /// What copying the hand came to, from the hints told since `toldBefore`, what the scene showed `before`, and the
  /// events from `logBefore` on.
  Outcome judge(const Told& hand, std::size_t toldBefore, const std::vector<std::string>& before,
                std::size_t logBefore);
  /// A word of praise or a chime of a finished step has sounded since then.
  bool praisedSince(std::size_t logBefore) const;
  void playAsWritten(std::span<const Command> gesture);
  /// What the scene shows now, less what it changes by itself; what it changes in the glances meanwhile is noted.
  std::vector<std::string> lookSteadily();
  std::vector<std::string> withoutAmbient(std::vector<std::string> seen) const;

  std::vector<Told> told_;
  std::set<std::string> ambient_;                            ///< images that change by themselves
  std::set<std::string> copied_;                             ///< the hints that were followed
  std::map<std::string, std::pair<double, Point>> rubbing_;  ///< how long and how widely each hint was rubbed
  int shown_ = 0;
  int arrows_ = 0;
  int followed_ = 0;
  int done_ = 0;
  int unsure_ = 0;
  std::vector<std::string> undone_;
  std::optional<Near> near_;
  std::map<std::string, std::string> verdicts_;
};

}  // namespace fw::drive
