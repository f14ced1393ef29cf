#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace fw {

class Image;

/// A ribbon that trails behind the node's position, thinning and fading. It starts where the node first stands.
/// The image's width lies across the ribbon; the node's colour tints it.
class MotionStreak : public Node {
 public:
  MotionStreak(float fadeSeconds, float shortestSegment, float width, const std::string& image);

  std::string content() const override;
  void advance(float seconds) override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  struct Joint {
    Point inParent;
    float strength;  ///< falls from 1 to 0
  };

  /// From a joint to the ribbon's left edge.
  Point halfWidthAt(std::size_t joint) const;

  std::shared_ptr<Image> image_;
  float fadeSeconds_;
  float shortestSegment_;
  float width_;
  std::deque<Joint> joints_;
  std::optional<Point> lastSeen_;
};

}  // namespace fw
