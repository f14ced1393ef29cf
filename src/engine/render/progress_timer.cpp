/*
 * Shows an image cut down to a percentage, as a straight bar or as a sector about its centre, and
 * supplies timed actions that move that percentage. The actions go through setPercentage, whose
 * clamp to 0..100 the drawing relies on. A bar is one textured quad; a sector is one or two convex
 * polygons cut from the picture's box.
 */
#include "engine/render/progress_timer.h"

#include "engine/actions/action_step.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace fw {
namespace {

class Progress : public Step<Progress> {
 public:
  Progress(float seconds, std::optional<float> from, float to) : Step(seconds), given_(from), to_(to) {}

  void start(ActionRun& run) override {
    timer_ = dynamic_cast<ProgressTimer*>(&run.node);
    // With no given start, it carries on from what the timer shows when the step starts, not when
    // it was built. On another kind of node timer_ is null and show does nothing.
    if (timer_ != nullptr) from_ = given_.value_or(timer_->percentage());
  }
  // A step of no length counts as complete, which also avoids dividing by zero.
  void update(ActionRun& /*run*/, double time) override { show(duration() > 0 ? time / duration() : 1); }
  void finish(ActionRun& /*run*/) override { show(1); }

 private:
  void show(double fraction) {
    if (timer_ != nullptr) timer_->setPercentage(std::lerp(from_, to_, static_cast<float>(fraction)));
  }

  ProgressTimer* timer_ = nullptr;
  std::optional<float> given_;
  float from_ = 0;
  float to_;
};

}  // namespace

ProgressTimer::ProgressTimer(const std::string& image, Fill fill) : fill_(fill) { setImage(image); }

void ProgressTimer::setImage(const std::string& image) {
  image_ = Image::load(image);
  setSize(image_->size());
}

std::string ProgressTimer::content() const { return image_->name(); }

void ProgressTimer::draw(Renderer& renderer, const Affine& toScreen) {
  if (percentage_ == 0 || opacity() == 0 || !renderer.canSee(toScreen * bounds())) return;
  if (percentage_ == 100) return renderer.drawImage(*image_, toScreen, colour());
  fill_ == Fill::Radial ? drawRadial(renderer, toScreen) : drawBar(renderer, toScreen);
}

void ProgressTimer::drawBar(Renderer& renderer, const Affine& toScreen) {
  Rect shown = bounds();
  (fill_ == Fill::Rightwards ? shown.width : shown.height) *= percentage_ / 100;
  if (fill_ == Fill::Downwards) shown.y = size().height - shown.height;
  Renderer::Corners corners;
  std::ranges::transform(cornersOf(shown), corners.begin(), [&](Point corner) { return toScreen * corner; });
  // Source rows count from the top: 25% of an image 100 high has its top at 25 when it grows
  // upwards and reads from row 75; downwards its top is at 100 and it reads from row 0.
  renderer.drawQuad(*image_, {0, size().height - shown.top(), shown.width, shown.height}, corners, colour());
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& toScreen) {
  const Picture* picture = image_->picture();
  if (picture == nullptr) return;
  // The work is in the image's pixels, where y counts down and so a growing angle turns clockwise.
  const Point centre = bounds().centre();
  // Two cuts through the centre leave the sector: for 0 to 90 degrees, the first keeps the right
  // half and the second the upper part of that.
  const auto drawSector = [&](float fromDegrees, float toDegrees) {
    const Polygon begun = cut(cornersOf(picture->area), centre, heading(radians(fromDegrees)));
    std::vector<gpu::Vertex> corners;
    for (const Point pixel : cut(begun, centre, -heading(radians(toDegrees)))) {
      corners.push_back(
          {toScreen * Point{pixel.x, size().height - pixel.y}, picture->uvOf(pixel), premultiplied(colour())});
    }
    renderer.drawPolygon({&picture->texture}, corners);
  };
  // More than half a turn is not convex.
  const float sweep = percentage_ * 3.6f;
  // 75% sweeps 270 degrees: the right half, then 180 to 270, which is the lower left quarter.
  drawSector(0, std::min(sweep, 180.f));
  if (sweep > 180) drawSector(180, sweep);
}

Action progressTo(float seconds, float percentage) {
  return Action(std::make_unique<Progress>(seconds, std::nullopt, percentage));
}

Action progressFromTo(float seconds, float from, float to) {
  return Action(std::make_unique<Progress>(seconds, from, to));
}

}  // namespace fw
