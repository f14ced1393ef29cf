/*
 * Slides an inner node behind a clipped window by finger, by fling or by a timed action. Touch
 * moves shift the content at once and add up their distance, from which advance() estimates a
 * speed while the finger is down. After release, advance() lets that speed decay and draws any
 * overshoot back to the nearest end.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/render/renderer.h"

namespace fw {
namespace {

constexpr float kDragThreshold = 10;
// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kEndFriction = 25;
constexpr float kSpring = 10;

}  // namespace

// A window of 400 over content of 1000 gives a lowest offset of -600. Content shorter than the
// window gives 0, so there is nowhere to scroll.
ScrollView::ScrollView(Axis axis, Size window, Size content)
    : axis_(axis),
      inner_(add<Node>().anchor(0, 0)),
      lowest_(std::min(0.f, along({window.width - content.width, window.height - content.height}))) {
  setAnchor({0, 0});
  setSize(window);
  inner_->setSize(content);
  scrollToPercent(0);
  listen(Touches::Swallow);
}

void ScrollView::stopScrolling() {
  speed_ = 0;
  inner_->stopActions();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
  // Upwards is positive, so the top of vertical content shows at the lowest offset. With -600, 25
  // percent is -150 horizontally and -450 vertically.
  const float fraction = axis_ == Axis::Horizontal ? percent / 100 : 1 - percent / 100;
  const Point target = onAxis(lowest_ * fraction);
  stopScrolling();
  if (seconds > 0) {
    inner_->run(moveTo(seconds, target));
  } else {
    inner_->setPosition(target);
  }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!isShown() || !bounds().contains(toLocal(touch.location))) return false;
  held_ = draggable_;
  if (held_) stopScrolling();
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!held_) return;
  // Once set it stays until release, even if the finger returns to its start.
  dragging_ = dragging_ || std::abs(along(touch.location - touch.start)) > kDragThreshold;
  if (!dragging_) return;
  const float moved = along(toLocal(touch.location) - toLocal(touch.previous));
  movedThisFrame_ += moved;
  // Beyond an end the content follows at half the finger's pace.
  shift(overshoot() == 0 ? moved : moved / 2);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) { held_ = dragging_ = false; }

void ScrollView::advance(float seconds) {
  if (seconds <= 0) return;
  const float moved = std::exchange(movedThisFrame_, 0);
  if (held_) {
    // Moves 40 percent of the way to the newest speed: from 0, 6 units in 0.02 seconds give 120,
    // not 300. A finger that rests before lifting thus loses its fling.
    speed_ += (moved / seconds - speed_) * 0.4f;
    return;
  }
  const float beyond = overshoot();
  speed_ *= std::exp(-(beyond == 0 ? kFriction : kEndFriction) * seconds);
  if (std::abs(speed_) < 5) speed_ = 0;
  // Closes a share of the gap that depends on the time passed, and all of it once under half a
  // unit, so the content comes to rest exactly at its end.
  const float pull = std::abs(beyond) < 0.5f ? beyond : beyond * (1 - std::exp(-kSpring * seconds));
  shift(speed_ * seconds - pull);
}

void ScrollView::draw(Renderer& renderer, const Affine& toScreen) {
  renderer.withScissor(toScreen * bounds(), [&] { renderer.drawChildren(*this, toScreen); });
}

// Signed: with a lowest offset of -600, -650 gives -50, 20 gives 20, and anything between the ends
// gives 0.
float ScrollView::overshoot() const {
  const float offset = along(inner_->position());
  return offset - std::clamp(offset, lowest_, 0.f);
}

void ScrollView::shift(float by) {
  inner_->setPosition(inner_->position() + onAxis(by));
  if (!bounces_) inner_->setPosition(inner_->position() - onAxis(overshoot()));
}

}  // namespace fw
