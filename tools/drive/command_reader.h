#pragma once

#include <optional>
#include <string>

#include "drive/script.h"

namespace fw::drive {

/// Reads one line of a script. Nothing for a blank line or a comment; throws `Failure` for one that makes no sense.
std::optional<Command> readCommand(const std::string& line, const std::string& where);

}  // namespace fw::drive
