#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {

class Image;

/// What a particle list says (docs/particles.md).
struct ParticleRecipe {
  /// A value, give or take its spread.
  struct Varied {
    float value = 0;
    float spread = 0;
  };

  /// Never null, and shared. A missing or damaged list is reported, and emits nothing.
  static std::shared_ptr<const ParticleRecipe> load(const std::string& file);

  std::shared_ptr<Image> image;
  bool additive = false;

  int count = 0;
  float rate = 0;
  float duration = 0;
  Varied life;

  Point position;
  Point spread;
  bool follow = false;
  Varied angle;
  Varied speed;
  Point gravity;
  float radialAccel = 0;
  float tangentialAccel = 0;
  float drag = 0;

  Varied startSize;
  float endSize = 0;
  Varied spin;
  Varied rotation;
  bool alignToMotion = false;

  std::vector<Colour> colours;
  std::optional<Colour> endColour;
  float startAlpha = 1;
  float endAlpha = 0;
  float fadeIn = 0;
};

}  // namespace fw
