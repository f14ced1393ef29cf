#pragma once

#include <string>

#include "drive/options.h"

namespace fw::drive {

/// Plays a script in a process of its own, so that it starts from fresh state and a crash fails only itself.
/// Events go to standard output and failures to standard error. Returns whether every line held.
/// The scenes must be defined and the assets folder set.
bool runScript(const std::string& path, const Options& options);

}  // namespace fw::drive
