#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace fw {

/// Round dots and round-ended segments, in its own space. They stay until it is cleared.
class DrawNode : public Node {
 public:
  /// A dot of size 90 has radius 45.
  void drawDot(Point centre, float radius, Colour colour = {}) { drawSegment(centre, centre, radius, colour); }
  void drawSegment(Point from, Point to, float radius, Colour colour = {});
  void clear();
  bool isEmpty() const { return marks_.empty(); }

  /// The box around its marks.
  Rect bounds() const override { return extent_; }
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  friend class ClippingNode;

  struct Mark {
    Point from;
    Point to;
    float radius;
    Colour colour;
  };

  static void drawMark(Renderer& renderer, const Affine& toScreen, const Mark& mark);
  /// Draws the marks from the `first` on in solid white.
  void drawStencil(Renderer& renderer, const Affine& toScreen, std::size_t first) const;

  std::vector<Mark> marks_;
  Rect extent_;
  int timesCleared_ = 0;
};

}  // namespace fw
