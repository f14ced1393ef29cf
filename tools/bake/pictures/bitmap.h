#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "bake/pictures/drawing.h"

namespace bake::pictures {

/// Pixels. Copies share them.
class Bitmap {
 public:
  Bitmap(int width = 0, int height = 0);
  static Bitmap render(const Drawing& drawing, int width, int height, const Matrix& toPixels);

  int width() const { return cairo_image_surface_get_width(surface.get()); }
  int height() const { return cairo_image_surface_get_height(surface.get()); }
  Vec size() const { return {double(width()), double(height())}; }
  /// The box about the pixels that show.
  Box ink() const;
  Bitmap cropped(const Box& box) const;
  void draw(const Bitmap& other, const Matrix& placement, double alpha = 1);
  std::shared_ptr<cairo_t> pen();
  /// As JPEG if the name says so, otherwise as PNG.
  void save(const std::filesystem::path& path) const;

 private:
  const uint32_t* row(int y) const;

  std::shared_ptr<cairo_surface_t> surface;
};

/// A drawing rendered and trimmed to what shows.
struct Cutout {
  Bitmap bitmap;
  Matrix toDrawing;  ///< from its pixels

  /// `density` is in pixels to a unit of the drawing. What lies outside `limit` is cut off.
  static Cutout of(const Drawing& drawing, double density, const Box& limit);
  bool empty() const { return bitmap.width() == 0; }
  Box pixels() const { return empty() ? Box{} : Box{{}, bitmap.size()}; }
};

}  // namespace bake::pictures
