#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace fw {

class Image;

/// A picture that shows only as far as its percentage goes, which is 0 at first. Its size is the whole image's.
class ProgressTimer : public Node {
 public:
  /// The way it grows. A bar starts from the edge behind it; a radial one starts from twelve o'clock.
  enum class Fill { Rightwards, Upwards, Downwards, Radial };

  ProgressTimer(const std::string& image, Fill fill);

  /// Takes the new image's size and keeps all else.
  void setImage(const std::string& image);
  float percentage() const { return percentage_; }
  /// Clamped to 0..100.
  void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

  std::string content() const override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  void drawBar(Renderer& renderer, const Affine& toScreen);
  void drawRadial(Renderer& renderer, const Affine& toScreen);

  std::shared_ptr<Image> image_;
  Fill fill_;
  float percentage_ = 0;
};

// For a progress timer.

Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

}  // namespace fw
