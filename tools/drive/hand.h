#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "drive/game.h"

namespace fw::drive {

/// Everything that a player does to the game, waiting included. With the finger up, a slide only takes its time.
class Hand {
 public:
  explicit Hand(Game& game) : game_(game) {}

  /// From now on writes what it does, as script lines that replay it frame for frame.
  void recordTo(std::ostream& journal) { journal_ = &journal; }

  void wait(double seconds);
  /// Returns whether it came true in time.
  bool waitUntil(const std::function<bool()>& condition, double seconds);
  void down(Point at);
  void up();
  void move(Point to, double seconds);
  void rub(Point centre, Point reach, double seconds);
  void tap(Point at);
  /// The Back key, or one of the advertising service's callbacks.
  void signal(const Command& command);

  bool isDown() const { return down_; }
  Point position() const { return position_; }

 private:
  void slide(Point to, double seconds);
  void stepTo(Point to);
  void idle();
  void record(const std::string& line);

  Game& game_;
  std::ostream* journal_ = nullptr;
  Point position_;
  int unrecordedFrames_ = 0;
  bool down_ = false;
};

}  // namespace fw::drive
