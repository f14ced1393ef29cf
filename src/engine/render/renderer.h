#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/gpu.h"

namespace fw {

class Image;
class Node;

struct Flips {
  bool x = false;
  bool y = false;
};

enum class Blend { Normal, Additive };

/// Bends images by moving the corners of a grid that is laid over them.
struct Warp {
  Size cell;
  std::function<Point(Point onScreen)> move;
};

/// What nodes draw with. Draws that share a texture are batched; what cannot be seen is dropped before any decoding.
/// A colour tints what is drawn, and its alpha is the opacity. All is drawn by the time the renderer is destroyed.
class Renderer {
 public:
  /// Bottom left, bottom right, top right, top left.
  using Corners = std::array<Point, 4>;

  explicit Renderer(gpu::Target target) : target_(target) {}
  explicit Renderer(const gpu::Surface& surface) : target_{surface.framebuffer(), surface.size()} {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() { flush(); }

  void clear(Colour colour);
  /// Everything from `root` down, but for what lies behind a sprite that fills the screen.
  void drawTree(Node& root);
  /// For nodes that draw their own children.
  void drawChildren(Node& parent, const Affine& toScreen);

  /// The image covers (0, 0) to its size in the space that `toScreen` maps.
  void drawImage(Image& image, const Affine& toScreen, Colour colour, Flips flips = {}, Blend blend = Blend::Normal);
  /// A part of an image, counted in pixels from its top left.
  void drawQuad(Image& image, Rect sourcePixels, const Corners& onScreen, Colour colour);
  /// A convex shape, whose vertices' colours are premultiplied.
  void drawPolygon(const gpu::Brush& brush, std::span<const gpu::Vertex> corners);

  /// Keeps what `draw` draws inside a box. Calls may nest.
  void withScissor(Rect onScreen, const std::function<void()>& draw);
  /// Shows what `draw` draws only as far as the mask has alpha. An inner mask takes an outer one's place.
  void withMask(const gpu::Surface& mask, const std::function<void()>& draw);
  /// Turns what `draw` draws into white where its alpha is above the threshold, and nothing elsewhere.
  void withAlphaThreshold(float threshold, const std::function<void()>& draw);
  void withWarp(const Warp& warp, const std::function<void()>& draw);

  bool canSee(const Rect& onScreen) const;

 private:
  using Quad = std::array<gpu::Vertex, 4>;

  void drawTexels(const gpu::Brush& brush, const Quad& quad);
  void drawWarped(const gpu::Brush& brush, const Quad& quad);
  void withLimits(const gpu::Limits& limits, const std::function<void()>& draw);
  void flush();

  gpu::Target target_;
  gpu::Limits limits_;
  gpu::Brush brush_;
  std::vector<gpu::Vertex> batch_;
  const Warp* warp_ = nullptr;
};

}  // namespace fw
