#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"

struct SDL_Surface;

namespace fw {

constexpr Colour kClear{0, 0, 0, 0};

constexpr Colour premultiplied(Colour colour) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * colour.a + 127) / 255); };
  return {scaled(colour.r), scaled(colour.g), scaled(colour.b), colour.a};
}

/// Whole pixels, from the top left; `right` and `bottom` lie just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelBox within(const PixelBox& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  Rect rect() const {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width()),
            static_cast<float>(height())};
  }
};

/// Premultiplied pixels in memory, top row first.
struct Bitmap {
  /// Takes over a surface and frees it; gives nothing for null.
  static std::optional<Bitmap> from(SDL_Surface* surface);

  PixelBox box() const { return {0, 0, width, height}; }
  const Colour* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  /// The box around all that is not transparent.
  std::optional<PixelBox> ink() const;
  /// The rows of a box, which is transparent wherever it reaches beyond the bitmap.
  std::vector<Colour> crop(const PixelBox& area) const;

  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;
};

}  // namespace fw
