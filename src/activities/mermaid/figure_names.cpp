/*
 * Goes through the figure's animations and slots and logs one line per name, leaving out the
 * seconds that come with each animation.
 */
#include "activities/mermaid/figure_names.h"

#include <fmt/core.h>

#include "engine/core/events.h"
#include "engine/skeleton/skeleton.h"

namespace fw {

void logAnimationNames(const Skeleton& figure) {
  for (const auto& [name, seconds] : figure.animations()) debugLine(fmt::format("animation name {}", name));
}

void logSlotNames(const Skeleton& figure) {
  for (const std::string& name : figure.slotNames()) debugLine(fmt::format("slot name {}", name));
}

}  // namespace fw
