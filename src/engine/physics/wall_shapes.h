#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {

/// A straight stretch of wall, by its centre line.
struct Wall {
  Point from;
  Point to;
  float thickness = 0;
};

/// One body of a shape file, counted from its origin. None, and a report, when it is missing or damaged.
std::vector<Wall> loadWalls(const std::string& file, const std::string& name);

}  // namespace fw
