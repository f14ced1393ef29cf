/*
 * Replays the stored prints in the order of their capture, so later ones cover earlier ones, each
 * placed through the sheet's transform and clipped to its bounds.
 */
#include "engine/render/render_texture.h"

#include "engine/render/renderer.h"

namespace fw {

void RenderTexture::capture(const Sprite& sprite) {
  prints_.push_back({sprite.image(), sprite.toParent(), sprite.colour(), sprite.isFlippedX(), sprite.isFlippedY()});
}

void RenderTexture::draw(Renderer& renderer, const Affine& toScreen) {
  renderer.withScissor(toScreen * bounds(), [&] {
    for (const Print& print : prints_) {
      Colour tint = print.colour;
      // Both alphas run to 255: 128 under an opacity of 128 gives 64.
      tint.a = static_cast<std::uint8_t>(tint.a * opacity() / 255);
      renderer.drawImage(*print.image, toScreen * print.toSheet, tint, {print.flippedX, print.flippedY});
    }
  });
}

}  // namespace fw
