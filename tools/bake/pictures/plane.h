#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Geometry of drawings: y down and rotation clockwise, as in SVG.
namespace bake::pictures {

struct Vec {
  double x = 0, y = 0;

  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
  friend Vec operator*(Vec a, Vec b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec, Vec) = default;
  double length() const { return std::hypot(x, y); }
  Vec unit() const { return length() > 0 ? *this * (1 / length()) : Vec{}; }
};

constexpr Vec kScreen{768, 1024};

/// Turns a point of the game (y up) into a point of a screen drawing (y down), and back.
inline Vec flipScreen(Vec point) { return {point.x, kScreen.y - point.y}; }

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// SVG's matrix(a b c d e f). In `outer * inner`, the inner one applies first.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translation(Vec by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(Vec by) { return {by.x, 0, 0, by.y, 0, 0}; }
  static Matrix scaling(double by) { return scaling({by, by}); }
  static Matrix rotation(double degrees) {
    const double cos = std::cos(radians(degrees)), sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
  }

  Vec direction(Vec v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Vec operator*(Vec point) const { return direction(point) + Vec{e, f}; }
  Matrix operator*(const Matrix& m) const {
    const Vec x = direction({m.a, m.b}), y = direction({m.c, m.d}), origin = *this * Vec{m.e, m.f};
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
  }
  /// The identity, for a matrix that flattens the plane.
  Matrix inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  double magnification() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// An upright box. It starts empty and grows.
struct Box {
  static constexpr double kFar = std::numeric_limits<double>::max();
  Vec min{kFar, kFar}, max{-kFar, -kFar};

  static Box about(Vec centre, Vec size) { return {centre - size * 0.5, centre + size * 0.5}; }
  bool empty() const { return min.x > max.x || min.y > max.y; }
  Vec size() const { return empty() ? Vec{} : max - min; }
  Vec centre() const { return empty() ? Vec{} : (min + max) * 0.5; }
  void add(Vec p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  void add(const Box& box, const Matrix& m = {}) {
    if (box.empty()) return;
    for (Vec corner : {box.min, box.max, Vec{box.min.x, box.max.y}, Vec{box.max.x, box.min.y}}) add(m * corner);
  }
  Box grown(double by) const { return empty() ? *this : Box{min - Vec{by, by}, max + Vec{by, by}}; }
  Box within(const Box& limit) const {
    return {{std::max(min.x, limit.min.x), std::max(min.y, limit.min.y)},
            {std::min(max.x, limit.max.x), std::min(max.y, limit.max.y)}};
  }
};

/// Shows all of `view` in the middle of `port`, as large as it fits.
inline Matrix fit(const Box& view, const Box& port) {
  const double scale = std::min(port.size().x / view.size().x, port.size().y / view.size().y);
  return Matrix::translation(port.centre()) * Matrix::scaling(scale) * Matrix::translation(view.centre() * -1);
}

}  // namespace bake::pictures
