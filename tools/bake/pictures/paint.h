#pragma once

#include <optional>

#include "bake/pictures/colour.h"
#include "bake/pictures/drawing.h"

// The four finishes that give the game its one look.
namespace bake::pictures {

enum class Finish { kPaint, kFlat, kWash, kTube };

struct PaintedShape {
  std::string outline;  ///< the open tag with the shape's geometry alone: `<circle r="4"`
  Box bounds;
  Matrix toPicture;  ///< the light comes from the picture's upper left, however the shape is turned
  Finish finish = Finish::kPaint;
  Colour colour;
  std::optional<std::string> stroke;
  std::optional<double> strokeWidth;
  bool evenOdd = false;
};

/// Appends the shape, in its finish, to `out`. Its gradients and clips go to the drawing.
void paintShape(const PaintedShape& shape, Drawing& drawing, std::string& out);

}  // namespace bake::pictures
