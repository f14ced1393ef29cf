#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace fw {

/// Reads an XML property list from the assets, as the same tree of dictionaries, arrays and values in JSON form.
/// Gives nothing, and reports the file, when it is missing, is malformed or does not hold a dictionary.
std::optional<nlohmann::json> readPlist(std::string_view name);

}  // namespace fw
