#include "activities/mermaid/figure_names.h"

#include <fmt/core.h>

#include <exception>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw {
namespace {

/// Nothing when the figure cannot be read; the figure itself says so.
std::optional<SkeletonData> readFigure(const std::string& figure) {
  const auto skeletonText = assets::read(figure);
  const auto atlasText = skeletonText ? assets::read(figure.substr(0, figure.rfind('.')) + ".atlas") : std::nullopt;
  if (!atlasText) return std::nullopt;
  try {
    return SkeletonData::parse(*skeletonText, *atlasText);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void logAnimationNames(const std::string& figure) {
  if (const auto data = readFigure(figure)) {
    for (const SkeletonData::Animation& animation : data->animations) {
      debugLine(fmt::format("animation name {}", animation.name));
    }
  }
}

void logSlotNames(const std::string& figure) {
  if (const auto data = readFigure(figure)) {
    for (const SkeletonData::Slot& slot : data->slots) debugLine(fmt::format("slot name {}", slot.name));
  }
}

}  // namespace fw
