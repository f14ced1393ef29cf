/*
 * Finds the box round SVG path data by following it command by command and adding the points the
 * pen passes. Curves and arcs are sampled, not solved, so the box can fall slightly short of their
 * true extremes. Malformed data ends in a BadValue.
 */
#include <fmt/format.h>

#include <cctype>

#include "bake/pictures/syntax.h"

namespace bake::pictures {
namespace {

constexpr int kSamples = 8;

/// Follows path data with a pen and notes where it has been.
class PathWalker {
 public:
  explicit PathWalker(std::string_view data) : rest(data) {}

  Box walk() {
    char command = 0;
    while (skipSeparators(), !rest.empty()) {
      if (std::isalpha(static_cast<unsigned char>(rest[0]))) {
        command = rest[0];
        rest.remove_prefix(1);
      } else if (command == 'M' || command == 'm') {
        // Numbers without a letter repeat the last command, except that further points after a
        // move are lines. After a close they are an error.
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        fail();
      }
      step(command);
    }
    return box;
  }

 private:
  void step(char command) {
    origin = std::islower(command) ? pen : Vec{};
    const char kind = static_cast<char>(std::toupper(command));
    // The box stays empty until the first command is done, so this demands that a path begin with
    // a move.
    if (box.empty() && kind != 'M') fail();
    // Worked out before the command changes pen or control. With the pen at (10, 10) and the
    // control at (8, 6) it is (12, 14).
    const Vec mirrored = pen * 2 - control;
    switch (kind) {
      case 'M': start = pen = point(); break;
      case 'L': pen = point(); break;
      case 'H': pen.x = origin.x + number(); break;
      case 'V': pen.y = origin.y + number(); break;
      case 'C': cubic(point()); break;
      case 'S': cubic(last == 'C' || last == 'S' ? mirrored : pen); break;
      case 'Q': quadratic(point()); break;
      case 'T': quadratic(last == 'Q' || last == 'T' ? mirrored : pen); break;
      case 'A': arc(); break;
      case 'Z': pen = start; break;
      default: fail();
    }
    last = kind;
    box.add(pen);
  }

  void cubic(Vec first) {
    control = point();
    curve(first, control, point());
  }

  void quadratic(Vec middle) {
    control = middle;
    const Vec end = point();
    // Raises the curve to a cubic: from (0, 0) by (3, 6) to (6, 0), the controls become (2, 4) and
    // (4, 4).
    curve((pen + middle * 2) * (1. / 3), (end + middle * 2) * (1. / 3), end);
  }

  void curve(Vec first, Vec second, Vec end) {
    for (int i = 1; i < kSamples; ++i) {
      const double t = double(i) / kSamples, u = 1 - t;
      box.add(pen * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
    pen = end;
  }

  // Worked out in the space where the ellipse is a circle of radius 1.
  void arc() {
    const Vec radii{std::abs(number()), std::abs(number())};
    const Matrix ellipse = Matrix::rotation(number()) * Matrix::scaling(radii);
    const bool large = flag(), clockwise = flag();
    // Needs the old pen, so it comes before the end point is read.
    const Vec from = ellipse.inverse() * pen;
    pen = point();
    const Vec half = (ellipse.inverse() * pen - from) * 0.5;
    // Leaves a straight line, whose end step() adds.
    if (radii.x == 0 || radii.y == 0 || half.length() == 0) return;
    // Radii too small to span the two ends are in effect enlarged until they do, which gives a
    // half circle.
    const double radius = std::max(1., half.length()), opening = std::asin(half.length() / radius);
    const Vec side = Vec{-half.y, half.x}.unit() * (large == clockwise ? -1 : 1);
    const Vec centre = from + half + side * (radius * std::cos(opening));
    // The short way round is twice the opening: a half length of 0.5 opens 30 degrees and sweeps
    // 60, or 300 for the large arc.
    const double sweep = (large ? 360 - 2 * opening / radians(1) : 2 * opening / radians(1)) * (clockwise ? 1 : -1);
    for (int i = 1; i < 4 * kSamples; ++i)
      box.add(ellipse * (centre + Matrix::rotation(sweep * i / (4 * kSamples)) * (from - centre)));
  }

  double number() {
    const auto value = takeNumber(rest);
    if (!value) fail();
    return *value;
  }

  // Braces evaluate from left to right, so x is read before y.
  Vec point() { return origin + Vec{number(), number()}; }

  // Takes a single character, because flags may be run together: "01" is two of them.
  bool flag() {
    skipSeparators();
    if (!rest.starts_with('0') && !rest.starts_with('1')) fail();
    const bool set = rest[0] == '1';
    rest.remove_prefix(1);
    return set;
  }

  void skipSeparators() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,\t\r\n"))); }

  [[noreturn]] void fail() const {
    throw BadValue(rest.empty() ? "path data ends too soon"
                                : fmt::format("malformed path data before '{}'", rest.substr(0, 24)));
  }

  std::string_view rest;
  Box box;
  Vec pen, start, origin, control;
  char last = 0;
};

}  // namespace

Box pathBounds(std::string_view data) { return PathWalker(data).walk(); }

}  // namespace bake::pictures
