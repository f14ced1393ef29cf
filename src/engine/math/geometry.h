#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace fw {

/// A point or an offset in design units, y up.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  /// Takes any mix of whole and real numbers, so that `{10 * k, 0.5}` reads as written.
  template <class X, class Y>
  requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>) constexpr Point(X px, Y py)
      : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float k) const { return {x * k, y * k}; }
  constexpr Point operator/(float k) const { return {x / k, y / k}; }
  constexpr Point& operator+=(Point o) { return *this = *this + o; }
  constexpr Point& operator-=(Point o) { return *this = *this - o; }
  constexpr bool operator==(const Point&) const = default;
  float length() const { return std::hypot(x, y); }
};

inline float distance(Point a, Point b) { return (a - b).length(); }
constexpr float radians(float degrees) { return degrees * 0.017453292519943295f; }
constexpr float degrees(float radians) { return radians * 57.29577951308232f; }

struct Size {
  float width = 0;
  float height = 0;
  constexpr bool operator==(const Size&) const = default;
};

/// An upright box, from its bottom left corner. Edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  /// A box of no size contains no point...
  constexpr bool contains(Point p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  /// ...but overlaps a box that covers it.
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
  }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  static Affine rotation(float clockwiseDegrees) {
    const float s = std::sin(radians(clockwiseDegrees));
    const float k = std::cos(radians(clockwiseDegrees));
    return {k, -s, s, k, 0, 0};
  }

  constexpr Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Applies `o` first.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The upright box around a transformed box.
  constexpr Rect operator*(const Rect& r) const {
    const Point corner = *this * Point{r.x, r.y};
    const Point across{a * r.width, b * r.width};
    const Point up{c * r.height, d * r.height};
    const Point low{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    const Point high{std::max(across.x, 0.f) + std::max(up.x, 0.f), std::max(across.y, 0.f) + std::max(up.y, 0.f)};
    return {corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y};
  }
  constexpr float determinant() const { return a * d - b * c; }
  /// Nothing when the transform flattens the plane, as scale 0 does.
  constexpr std::optional<Affine> inverse() const {
    const float det = determinant();
    if (det > -1e-12f && det < 1e-12f) return std::nullopt;
    return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
};

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Colour&) const = default;
};

/// The design space, which is stretched to fill the window.
constexpr Size kScreenSize{768, 1024};
constexpr Rect kScreen{0, 0, kScreenSize.width, kScreenSize.height};
constexpr Point kCentre = kScreen.centre();
/// Where a node waits while it is out of the play.
constexpr Point kParked{10000, 10000};

}  // namespace fw
