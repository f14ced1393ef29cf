/*
 * Turns asset names into paths under one replaceable root folder and reads whole files from there.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/events.h"

namespace fw::assets {
namespace {

std::string root = "assets";

}  // namespace

void setFolder(std::string folder) { root = std::move(folder); }

std::string pathOf(std::string_view name) { return root + "/" + std::string(name); }

std::optional<std::string> read(std::string_view name) {
  const std::ifstream file(pathOf(name), std::ios::binary);
  if (!file) {
    reportMissing(name);
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets the stream's fail bit here, yet still yields an empty string.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace fw::assets
