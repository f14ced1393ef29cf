/*
 * Keeps a list of marks and turns them into polygons when drawn. A dot is a segment whose ends
 * coincide, so one outline routine serves both. `draw` shows the marks with the node's opacity,
 * while `drawStencil` paints those from a given index on, for a clipping node that keeps the
 * earlier ones in its mask.
 */
#include "engine/render/draw_node.h"

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace fw {
namespace {

/// The edge fades over this far on either side of the true outline.
constexpr float kFeather = 0.5f;
/// In radii. A dot this close to the last one adds nothing to a stencil that can be seen.
constexpr float kCloseEnough = 0.06f;

}  // namespace

void DrawNode::drawSegment(Point from, Point to, float radius, Colour colour) {
  // A radius of 45 gives a side of 91, the soft edge included.
  const float side = 2 * (radius + kFeather);
  const Rect box = enclosing(Rect::around(from, {side, side}), Rect::around(to, {side, side}));
  // The first mark sets the extent by itself, so the empty box left by `clear` takes no part.
  extent_ = marks_.empty() ? box : enclosing(extent_, box);
  marks_.push_back({from, to, radius, colour});
}

void DrawNode::clear() {
  marks_.clear();
  extent_ = {};
  // Tells a clipping node that its mask is stale, even if as many marks are drawn again.
  ++timesCleared_;
}

void DrawNode::draw(Renderer& renderer, const Affine& toScreen) {
  if (opacity() == 0 || !renderer.canSee(toScreen * extent_)) return;
  for (Mark mark : marks_) {
    mark.colour.a = static_cast<std::uint8_t>(mark.colour.a * opacity() / 255);
    drawMark(renderer, toScreen, mark);
  }
}

void DrawNode::drawStencil(Renderer& renderer, const Affine& toScreen, std::size_t first) const {
  const Mark* last = nullptr;
  for (const Mark& mark : std::span(marks_).subspan(first)) {
    // Measured from the last mark drawn, not the last one skipped, so that tiny steps add up: at
    // radius 45 a dot is drawn once it is 2.7 away.
    if (last != nullptr && mark.radius <= last->radius &&
        std::max(distance(mark.from, last->from), distance(mark.to, last->to)) < kCloseEnough * mark.radius) {
      continue;
    }
    drawMark(renderer, toScreen, {mark.from, mark.to, mark.radius, Colour{}});
    last = &mark;
  }
}

void DrawNode::drawMark(Renderer& renderer, const Affine& toScreen, const Mark& mark) {
  // Radius 45 gives 22 steps for each half circle; small dots keep 6.
  const int stepsPerEnd = std::clamp(static_cast<int>(mark.radius / 2), 6, 24);
  const float direction = std::atan2(mark.to.y - mark.from.y, mark.to.x - mark.from.x);
  std::vector<gpu::Vertex> body;
  std::vector<gpu::Vertex> fringe;
  // Half a turn about `to`, then the other half about `from`, gives one closed convex outline. For
  // a dot `atan2(0, 0)` is 0, and the halves make a circle.
  for (const auto& [centre, startDegrees] : {std::pair{mark.to, -90.f}, std::pair{mark.from, 90.f}}) {
    for (int step = 0; step <= stepsPerEnd; ++step) {
      const Point outwards = heading(direction + radians(startDegrees + 180.f * step / stepsPerEnd));
      body.push_back({toScreen * (centre + outwards * (mark.radius - kFeather)), {}, premultiplied(mark.colour)});
      fringe.push_back({toScreen * (centre + outwards * (mark.radius + kFeather)), {}, kClear});
    }
  }
  renderer.drawPolygon({}, body);
  // Quads from the outline to the clear ring make the fade; the remainder joins the last corner to
  // the first.
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::size_t next = (i + 1) % body.size();
    renderer.drawPolygon({}, std::array{body[i], fringe[i], fringe[next], body[next]});
  }
}

}  // namespace fw
