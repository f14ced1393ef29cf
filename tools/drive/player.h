#pragma once

#include <optional>
#include <vector>

#include "drive/hand.h"
#include "drive/monkey.h"
#include "drive/sight.h"

namespace fw::drive {

/// Does what a script says, to the letter, and throws `Failure` at the first line that does not hold.
class Player {
 public:
  Player(Game& game, std::uint32_t seed) : game_(game), hand_(game), dice_(seed) {}
  virtual ~Player() = default;

  void play(const std::vector<Command>& commands);

 protected:
  /// Plays the command at `at`, and returns where play goes on. A player may take several commands in one.
  virtual std::size_t playAt(const std::vector<Command>& commands, std::size_t at);
  /// Any command but a block.
  virtual void perform(const Command& command);
  /// True once the rest of the script is to be left out.
  virtual bool hasFinished() const { return false; }
  /// From now on `expect` and `never` look at what happens.
  void beginSpan() { spanStart_ = game_.log().size(); }
  /// Runs the game until an `expect` holds, for at most `seconds`.
  bool await(const Command& expectation, double seconds);

  Game& game_;
  Hand hand_;
  Dice dice_;

 private:
  void playOne(const Command& command);
  void prepareFor(const Command& command);
  void judge(const Command& command);
  void judgeSteady() const;
  std::string whatHappened(Event kind) const;

  std::size_t spanStart_ = 0;  ///< where in the log `expect` and `never` begin to look
  std::optional<sight::Census> mark_;
};

}  // namespace fw::drive
