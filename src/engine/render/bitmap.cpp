/*
 * Turns an SDL surface into tightly packed premultiplied pixels, and finds or cuts out parts of
 * them. `from` settles format, row padding and alpha once, so `ink` and `crop` can work on plain
 * rows.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>

#include <memory>

namespace fw {

std::optional<Bitmap> Bitmap::from(SDL_Surface* surface) {
  using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Owned source(surface, SDL_FreeSurface);
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted surface is made before `reset` frees the old one; a failed conversion leaves
    // null.
    source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source) return std::nullopt;

  Bitmap bitmap{source->w, source->h, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(source->w) * source->h);
  const auto* bytes = static_cast<const std::uint8_t*>(source->pixels);
  // Rows in the surface are `pitch` bytes apart, which can be more than the width takes.
  for (int y = 0; y < source->h; ++y, bytes += source->pitch) {
    const auto* row = reinterpret_cast<const Colour*>(bytes);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + source->w);
  }
  for (Colour& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = pixel.a == 0 ? kClear : premultiplied(pixel);
  }
  return bitmap;
}

std::optional<PixelBox> Bitmap::ink() const {
  // Starts inside out, so the first row with ink sets the four edges and a blank bitmap never
  // reaches a width above 0.
  PixelBox found{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const Colour* line = row(y);
    int left = 0;
    int right = width;
    while (left < right && line[left].a == 0) ++left;
    while (left < right && line[right - 1].a == 0) --right;
    if (left < right) found = {std::min(found.left, left), std::min(found.top, y), std::max(found.right, right), y + 1};
  }
  if (found.width() > 0) return found;
  return std::nullopt;
}

std::vector<Colour> Bitmap::crop(const PixelBox& area) const {
  std::vector<Colour> cropped(static_cast<std::size_t>(area.width()) * area.height(), kClear);
  const PixelBox inside = area.within(box());
  for (int y = inside.top; y < inside.bottom; ++y) {
    // For an area 10 wide from (-1, -1), bitmap row 0 starts at 1 * 10 + 0 + 1 = 11.
    const int start = (y - area.top) * area.width() + inside.left - area.left;
    std::copy_n(row(y) + inside.left, inside.width(), cropped.begin() + start);
  }
  return cropped;
}

}  // namespace fw
