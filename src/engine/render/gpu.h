#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

/// All that the game asks of OpenGL ES 2: triangles of premultiplied colour, drawn from textures.
namespace fw::gpu {

/// A corner of a triangle. `uv` runs from 0 to 1 over the texture, from its first row.
struct Vertex {
  Point onScreen;
  Point uv;
  Colour colour;
};

/// Returns false, having said why, when the current context cannot run the game.
bool start();
void stop();
bool isRunning();

/// Its pixels are lost when the context stops, after which it is harmless to destroy.
class Texture {
 public:
  /// Rows of premultiplied pixels; with none, its content is undefined.
  Texture(int width, int height, const Colour* pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void write(int x, int y, int width, int height, const Colour* pixels);
  bool isLost() const;
  unsigned id() const { return id_; }
  Size size() const { return size_; }

 private:
  unsigned id_ = 0;
  int context_;
  Size size_;
};

/// A texture that stands in for the screen. Its first row is the screen's bottom.
class Surface : public Texture {
 public:
  explicit Surface(Size pixels);
  ~Surface();

  unsigned framebuffer() const { return framebuffer_; }
  static Point uvOf(Point onScreen) { return {onScreen.x / kScreenSize.width, onScreen.y / kScreenSize.height}; }

 private:
  unsigned framebuffer_ = 0;
};

/// Where triangles go: the design space is stretched over it.
struct Target {
  unsigned framebuffer = 0;
  Size pixels;
};

/// What the triangles of one batch have in common.
struct Brush {
  const Texture* texture = nullptr;  ///< plain white when null
  bool solid = false;                ///< replaces what is beneath, which is cheaper than blending with it
  bool operator==(const Brush&) const = default;
};

/// What holds the triangles back.
struct Limits {
  std::optional<Rect> scissor;
  const Surface* mask = nullptr;        ///< they show as far as it has alpha
  std::optional<float> alphaThreshold;  ///< they draw white where their alpha is above it, and nothing elsewhere
};

void clear(const Target& target, Colour colour);
void draw(const Target& target, const Brush& brush, const Limits& limits, std::span<const Vertex> triangles);
/// RGBA rows, bottom first.
std::vector<std::uint8_t> read(const Target& target);
void finish();

}  // namespace fw::gpu
