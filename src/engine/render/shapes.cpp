/*
 * Box and convex polygon arithmetic for clipping and culling. Boxes that merely touch share
 * nothing, while cut counts points on its line as kept.
 */
#include "engine/render/shapes.h"

namespace fw {

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  const Rect shared{x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
  if (shared.width > 0 && shared.height > 0) return shared;
  return std::nullopt;
}

Rect enclosing(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

Polygon cornersOf(const Rect& box) {
  return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
}

Polygon cut(const Polygon& polygon, Point point, Point normal) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % polygon.size()];
    const float fromSide = dot(from - point, normal);
    const float toSide = dot(to - point, normal);
    if (fromSide >= 0) kept.push_back(from);
    // The sides differ in sign, so the divisor is not 0. From 3 to -1 the crossing lies 3 / 4 of
    // the way along. A corner right on the line may come out twice, giving a triangle without area
    // that drawPolygon skips.
    if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

}  // namespace fw
