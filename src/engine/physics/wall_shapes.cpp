/*
 * Turns a named body of a shape file into straight walls. The text of each line of points is split
 * into corners, and neighbouring corners become the ends of a wall, counted from the body's
 * origin. The helpers throw on damaged input and `loadWalls` catches it, so a body comes whole or
 * not at all.
 */
#include "engine/physics/wall_shapes.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/events.h"
#include "engine/core/plist.h"

namespace fw {
namespace {

constexpr float kThinnestWall = 1;

/// Reads "x,y x,y ...".
std::vector<Point> readPoints(std::string text, std::size_t atLeast) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream numbers(text);
  std::vector<Point> points;
  // Skipping blanks before the test keeps a space at the end from starting another point.
  while (!numbers.eof() && !(numbers >> std::ws).eof()) {
    Point& point = points.emplace_back();
    if (!(numbers >> point.x >> point.y)) throw std::invalid_argument(fmt::format("\"{}\" is no list of points", text));
  }
  if (points.size() < atLeast) throw std::invalid_argument(fmt::format("\"{}\" has too few points", text));
  return points;
}

std::vector<Wall> readBody(const nlohmann::json& body) {
  const Point origin = readPoints(body.value("origin", "0,0"), 1).front();
  const float thickness = body.at("thickness");
  // Negated so that NaN is refused too.
  if (!(thickness >= kThinnestWall)) throw std::invalid_argument("its walls have no thickness");
  std::vector<Wall> walls;
  for (const auto& line : body.at("walls")) {
    const std::vector<Point> corners = readPoints(line, 2);
    // Three corners give two walls; a closed outline must repeat its first corner at the end.
    for (std::size_t i = 1; i < corners.size(); ++i) {
      walls.push_back({corners[i - 1] - origin, corners[i] - origin, thickness});
    }
  }
  return walls;
}

}  // namespace

std::vector<Wall> loadWalls(const std::string& file, const std::string& name) {
  const auto bodies = readPlist(file);
  if (!bodies) return {};
  try {
    return readBody(bodies->at(name));
  } catch (const std::exception& error) {
    reportMissing(fmt::format("{} body {}", file, name), error.what());
    return {};
  }
}

}  // namespace fw
