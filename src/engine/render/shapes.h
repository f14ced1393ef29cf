#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {

/// The corners of a convex shape, in order.
using Polygon = std::vector<Point>;

constexpr float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr Point mix(Point from, Point to, float fraction) { return from + (to - from) * fraction; }
/// A quarter turn anticlockwise.
constexpr Point leftOf(Point direction) { return {-direction.y, direction.x}; }
/// The unit vector at an angle, in radians anticlockwise from +x.
inline Point heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// What two boxes share; nothing when that has no area.
std::optional<Rect> intersection(const Rect& a, const Rect& b);
/// The smallest box that holds both.
Rect enclosing(const Rect& a, const Rect& b);
Polygon cornersOf(const Rect& box);
/// The part of a polygon that lies, from the line through `point`, on the side that `normal` faces.
Polygon cut(const Polygon& polygon, Point point, Point normal);

}  // namespace fw
