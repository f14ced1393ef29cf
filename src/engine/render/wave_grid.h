#pragma once

#include "engine/scene/node.h"

namespace fw {

/// Makes its children's images ripple like water while it runs `waves3D`. The screen's edges stay covered.
class WaveGrid : public Node {
 public:
  struct Wave {
    int columns = 1;  ///< of the grid over the screen
    int rows = 1;
    float amplitude = 0;
    float phase = 0;  ///< in radians
  };

  void setWave(const Wave& wave) { wave_ = wave; }

  void draw(Renderer& renderer, const Affine& toScreen) override;
  bool drawsOwnChildren() const override { return true; }

 private:
  Point displaced(Point onScreen) const;

  Wave wave_;
};

/// For a wave grid: `waves` whole swells pass in the time given, so it repeats without a jolt.
Action waves3D(float seconds, int columns, int rows, int waves, float amplitude);

}  // namespace fw
