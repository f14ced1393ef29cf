/*
 * Records where the node has been as a queue of joints, oldest first, and draws a quad between
 * each pair of neighbours. advance() weakens and drops old joints and adds new ones as the node
 * moves. Joints are kept in the parent's space, so that the ribbon stays behind when the node
 * moves on.
 */
#include "engine/render/motion_streak.h"

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace fw {

MotionStreak::MotionStreak(float fadeSeconds, float shortestSegment, float width, const std::string& image)
    : image_(Image::load(image)), fadeSeconds_(fadeSeconds), shortestSegment_(shortestSegment), width_(width) {}

std::string MotionStreak::content() const { return image_->name(); }

void MotionStreak::advance(float seconds) {
  // All joints lose the same amount and new ones join at the back with 1, so the weakest is at the
  // front.
  for (Joint& joint : joints_) joint.strength -= seconds / fadeSeconds_;
  while (!joints_.empty() && joints_.front().strength <= 0) joints_.pop_front();

  // A streak that has not been placed yet must not draw a line in from the corner.
  if (!lastSeen_ && position() != Point{}) lastSeen_ = position();
  // lastSeen_ stays put until the distance is enough, so that slow movement adds up to a segment.
  if (!lastSeen_ || distance(*lastSeen_, position()) < shortestSegment_) return;
  // Once the ribbon has faded away, it needs a second joint to start from.
  if (joints_.empty()) joints_.push_back({*lastSeen_, 1});
  joints_.push_back({position(), 1});
  lastSeen_ = position();
}

// The direction runs between the joints on either side, or from the joint itself at an end. A
// strength of 0.25 gives half the full width, and neighbours at the same point give none.
Point MotionStreak::halfWidthAt(std::size_t joint) const {
  const Point along =
      joints_[std::min(joint + 1, joints_.size() - 1)].inParent - joints_[joint == 0 ? 0 : joint - 1].inParent;
  const float length = along.length();
  return length > 0 ? leftOf(along) * (width_ / 2 * std::sqrt(joints_[joint].strength) / length) : Point{};
}

void MotionStreak::draw(Renderer& renderer, const Affine& toScreen) {
  const std::optional<Affine> fromParent = toParent().inverse();
  if (!fromParent || joints_.size() < 2) return;
  // Takes the node's own transform back out, since the joints are in its parent's space.
  const Affine parentToScreen = toScreen * *fromParent;
  const auto edge = [&](std::size_t joint, float side) {
    return parentToScreen * (joints_[joint].inParent + halfWidthAt(joint) * side);
  };
  const Size image = image_->size();
  // Five joints cut an image 100 high into slices of 25: the oldest piece takes the one at 75, the
  // newest the one at 0.
  const float slice = image.height / static_cast<float>(joints_.size() - 1);
  for (std::size_t i = 1; i < joints_.size(); ++i) {
    Colour tint = colour();
    tint.a = static_cast<std::uint8_t>(tint.a * joints_[i].strength);
    renderer.drawQuad(*image_, {0, image.height - slice * static_cast<float>(i), image.width, slice},
                      {edge(i - 1, 1), edge(i - 1, -1), edge(i, -1), edge(i, 1)}, tint);
  }
}

}  // namespace fw
