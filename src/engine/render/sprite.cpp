/*
 * Hands an image to the renderer with the node's tint and flips, and works out when it hides
 * everything behind it, which lets drawTree start from there.
 */
#include "engine/render/sprite.h"

#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace fw {

Sprite::Sprite(const std::string& image) { setImage(image); }

void Sprite::setImage(const std::string& image) {
  image_ = Image::load(image);
  setSize(image_->size());
}

bool Sprite::fillsScreen(const Affine& toScreen) const {
  if (opacity() < 255 || toScreen.b != 0 || toScreen.c != 0) return false;
  // Rounding may leave an edge just short of the screen's, so a hundredth of a unit is forgiven.
  constexpr float kSlack = 0.01f;
  const Rect box = toScreen * Rect{0, 0, image_->size().width, image_->size().height};
  if (!box.contains({kSlack, kSlack}) || !box.contains({kScreen.right() - kSlack, kScreen.top() - kSlack}))
    return false;
  // Asked last, since this may decode the image and the tests above are cheap.
  const Picture* picture = image_->picture();
  return picture != nullptr && picture->opaque;
}

std::string Sprite::content() const { return image_->name(); }

void Sprite::draw(Renderer& renderer, const Affine& toScreen) {
  renderer.drawImage(*image_, toScreen, colour(), {flippedX_, flippedY_});
}

}  // namespace fw
