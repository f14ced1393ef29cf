#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace fw {

class Image;

/// A picture. Its size is its image's.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& image);

  /// Takes the new image's size and keeps all else.
  void setImage(const std::string& image);
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  const std::shared_ptr<Image>& image() const { return image_; }
  /// Whether nothing behind it can be seen. It may decode the image, so it is for use while drawing.
  bool fillsScreen(const Affine& toScreen) const;

  std::string content() const override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  std::shared_ptr<Image> image_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace fw
