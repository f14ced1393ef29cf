#pragma once

#include <string>

namespace fw {

/// Writes one line to the debug log for each slot of a figure, back to front, naming it.
void logSlots(const std::string& skeletonFile);

}  // namespace fw
