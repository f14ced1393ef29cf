#pragma once

#include <string>

namespace fw {

/// The debug log lists what a figure holds, as "animation name NAME" or "slot name NAME", one line each.
void logAnimationNames(const std::string& figure);
void logSlotNames(const std::string& figure);

}  // namespace fw
