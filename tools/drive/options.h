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
  std::optional<std::uint32_t> roughSeed;
};

}  // namespace fw::drive
