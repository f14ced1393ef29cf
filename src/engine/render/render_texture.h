#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace fw {

/// A sheet, transparent at first, that keeps the look of the sprites drawn into it, whatever becomes of them.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size = kScreenSize) { setSize(size); }

  /// Draws a sprite as it stands now, even if hidden. Its position counts from the sheet's bottom left.
  void capture(const Sprite& sprite);

  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  /// Prints are kept in place of pixels: they need no drawing context, and the bare sheet costs no fill.
  struct Print {
    std::shared_ptr<Image> image;
    Affine toSheet;
    Colour colour;
    bool flippedX;
    bool flippedY;
  };

  std::vector<Print> prints_;
};

}  // namespace fw
