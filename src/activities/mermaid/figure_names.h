#pragma once

namespace fw {

class Skeleton;

/// The debug log lists what a figure holds, as "animation name NAME" or "slot name NAME", one line each.
void logAnimationNames(const Skeleton& figure);
void logSlotNames(const Skeleton& figure);

}  // namespace fw
