/*
 * Builds the shared squash and pulse actions by chaining timed scalings.
 */
#include "frame/motions.h"

namespace fw {

Action jellySquash() {
  constexpr Point kShapes[] = {{0.8, 1}, {1, 0.8}, {1, 1}, {1.1, 0.9}, {0.9, 1}, {1, 1}};
  std::vector<Action> steps;
  for (const Point shape : kShapes) steps.push_back(scaleTo(0.1f, shape.x, shape.y));
  return sequence(std::move(steps));
}

// `backOut` runs a little past each target before settling, which gives the press its bounce.
Action pressSquash(float scale) { return sequence(backOut(scaleTo(0.2f, scale)), backOut(scaleTo(0.2f, 1))); }

Action pulse(float seconds, float first, float second) {
  return forever(scaleTo(seconds, first), scaleTo(seconds, second));
}

}  // namespace fw
