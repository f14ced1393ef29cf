#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace fw {

/// Round plates along the bottom of the screen, which bring the tools up in sets. Tools and sets count from 1.
class ToolTray {
 public:
  struct Set {
    int tools;
    /// Of its first plate.
    float x;
  };
  struct Style {
    /// With "%d" for the tool's number.
    const char* icons;
    std::vector<Set> sets{{3, 170}, {3, 170}, {2, 270}};
    float pitch = 210;
    /// The plates stand this far above the screen's edge, and wait as far below it.
    float height = 88;
    /// 0 slides them instead.
    float jump = 200;
  };

  /// Adds the plates and then the icons to the scene, below the screen.
  ToolTray(Node& scene, Style style);

  Sprite* icon(int tool) const { return icons_[tool - 1]; }
  /// The first plate takes `secondsEach`, the second twice that, and so on. `iconShift` sets the icons off to the
  /// right.
  void bringIn(int set, float secondsEach, float iconShift = 0) { move(set, kUp, 0, secondsEach, iconShift); }
  void takeAway(int set, float delay, float secondsEach) { move(set, kDown, delay, secondsEach, 0); }

 private:
  enum Side { kDown = -1, kUp = 1 };

  void move(int set, Side side, float delay, float secondsEach, float iconShift);
  Point platePlace(const Set& set, int place, Side side) const;
  Point iconPlace(const Set& set, int place, Side side) const;

  Style style_;
  std::vector<Sprite*> plates_;
  std::vector<Sprite*> icons_;
};

}  // namespace fw
