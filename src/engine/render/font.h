#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/renderer.h"

namespace fw {

/// A TrueType face at one size. It measures with or without a drawing context.
class Font {
 public:
  /// Never null, and shared. A missing or damaged file is reported; its letters have no width and draw nothing.
  static std::shared_ptr<Font> load(const std::string& file, float size, bool bold);

  Font(const std::string& file, float size, bool bold);
  ~Font();

  /// How far the pen moves from a letter to the next, which is 0 at the end of the text.
  float advance(char32_t letter, char32_t next) const;
  /// Draws a letter with the pen at the origin, on the baseline.
  void draw(Renderer& renderer, char32_t letter, const Affine& toScreen, Colour colour);

 private:
  struct Face;
  struct Glyph {
    const gpu::Texture* sheet = nullptr;  ///< null when it has no ink
    Rect onSheet;
    Point topLeft;  ///< from the pen, in the sheet's pixels, y up
  };

  Glyph rasterise(char32_t letter);
  Point reserve(int width, int height);

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  /// Glyphs fill the last sheet shelf by shelf.
  std::deque<gpu::Texture> sheets_;
  int shelfUsed_ = 0;
  int shelfTop_ = 0;
  int shelfBottom_ = 0;
};

}  // namespace fw
