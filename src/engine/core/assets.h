#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one flat folder of baked assets.
namespace fw::assets {

void setFolder(std::string folder);
std::string pathOf(std::string_view name);
/// The whole file; nothing, and a report, when it cannot be read.
std::optional<std::string> read(std::string_view name);

}  // namespace fw::assets
