#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace fw {

/// A decoded image, arranged to cost as little fill as it can. Boxes are in the image's pixels, from its top left.
struct Picture {
  Picture(const Bitmap& bitmap, const PixelBox& kept);

  Point uvOf(Point pixel) const { return {(pixel.x - area.x) / area.width, (pixel.y - area.y) / area.height}; }

  /// What the texture holds: the image less its transparent margins.
  Rect area;
  gpu::Texture texture;
  /// Together these hold every pixel that can be seen, once. The solid ones need no blending.
  std::vector<Rect> solidPatches;
  std::vector<Rect> blendedPatches;
  /// The whole image is solid, and so hides what is behind it.
  bool opaque = false;
};

}  // namespace fw
