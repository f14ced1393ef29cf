#pragma once

#include <cstdint>
#include <random>

#include "drive/hand.h"

namespace fw::drive {

/// The driver's own chance. It leaves the game's generator alone, so that recorded gestures replay exactly.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : generator_(seed) {}

  double between(double low, double high) { return low + (high - low) * static_cast<double>(generator_()) / 0x1p32; }
  bool chance(double probability) { return between(0, 1) < probability; }

 private:
  std::mt19937 generator_;
};

/// Plays as a small child would for about that long: taps, drags and scribbles, but not on the reward panel.
void monkeyAbout(Game& game, Hand& hand, Dice& dice, double seconds);

}  // namespace fw::drive
