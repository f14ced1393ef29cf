#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fw::drive {

struct Options {
  std::string filmFolder;
  std::string sheetFile;
  bool bench = false;
  bool follow = false;
  /// With `follow`: how far from the hand's point each copy ends; none for exactly on it.
  std::optional<float> near;
  std::optional<std::uint32_t> roughSeed;
};

}  // namespace fw::drive
