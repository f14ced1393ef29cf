#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/math/geometry.h"

namespace fw {

class Image;
class Node;
class Surface;
class Texture;
struct Picture;

struct Flips {
  bool x = false;
  bool y = false;
};

enum class Blend {
  Normal,
  Additive,
  Opaque,  ///< for pixels known to be solid, which are cheaper to draw
};

/// A corner of a triangle. `uv` counts from the texture's top left, 0 to 1; the colour is premultiplied.
struct Vertex {
  Point onScreen;
  Point uv;
  Colour colour;
};

Colour premultiplied(Colour colour);

/// What nodes draw with. Draws that share a texture are batched; what cannot be seen is dropped before any decoding.
/// A colour tints what is drawn, and its alpha is the opacity.
class Renderer {
 public:
  /// Bottom left, bottom right, top right, top left.
  using Corners = std::array<Point, 4>;

  virtual ~Renderer() = default;

  /// The image covers (0, 0) to its size in the space that `toScreen` maps.
  virtual void drawImage(Image& image, const Affine& toScreen, Colour colour, Flips flips = {}) = 0;
  /// A part of an image, counted in pixels from its top left.
  virtual void drawQuad(Image& image, Rect sourcePixels, const Corners& onScreen, Colour colour) = 0;
  /// For nodes that draw their own children.
  virtual void drawChildren(Node& parent, const Affine& toScreen) = 0;
  /// Keeps what `draw` draws inside a box. Calls may nest.
  virtual void withScissor(Rect onScreen, const std::function<void()>& draw) = 0;
};

}  // namespace fw
