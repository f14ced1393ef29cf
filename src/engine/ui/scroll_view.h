#pragma once

#include "engine/scene/node.h"

namespace fw {

/// A window onto something longer, which the finger drags and flings along one axis. It is placed by its bottom left
/// corner, and starts at the top or the left of its content.
class ScrollView : public Node {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView(Axis axis, Size window, Size content);

  /// Add what scrolls to this.
  Node* inner() const { return inner_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  /// While it is not, the finger neither moves nor halts it, and its buttons still work.
  void setDraggable(bool draggable) { draggable_ = draggable; }
  /// Ends a timed scroll or a fling where it is.
  void stopScrolling();
  /// 0 is the top or the left of the content, 100 its other end.
  void scrollToPercent(float percent, float seconds = 0);
  /// The finger has gone far enough for the touch to be no press.
  bool isDragging() const { return dragging_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void advance(float seconds) override;
  void draw(Renderer& renderer, const Affine& toScreen) override;
  bool drawsOwnChildren() const override { return true; }

 private:
  float along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
  Point onAxis(float offset) const { return axis_ == Axis::Horizontal ? Point{offset, 0} : Point{0, offset}; }
  /// How far the content has been pulled beyond its ends.
  float overshoot() const;
  void shift(float by);

  Axis axis_;
  Node* inner_;
  /// The content's offset runs from this up to 0.
  float lowest_;
  float speed_ = 0;
  float movedThisFrame_ = 0;
  bool bounces_ = true;
  bool draggable_ = true;
  bool held_ = false;
  bool dragging_ = false;
};

}  // namespace fw
