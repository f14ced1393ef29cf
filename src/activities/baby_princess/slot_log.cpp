#include "activities/baby_princess/slot_log.h"

#include <exception>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw {

void logSlots(const std::string& skeletonFile) {
  const auto skeletonText = assets::read(skeletonFile);
  const auto atlasText = assets::read(skeletonFile.substr(0, skeletonFile.rfind('.')) + ".atlas");
  // The figure itself reports a file that is missing or damaged.
  if (!skeletonText || !atlasText) return;
  try {
    for (const SkeletonData::Slot& slot : SkeletonData::parse(*skeletonText, *atlasText).slots) debugLine(slot.name);
  } catch (const std::exception&) {
  }
}

}  // namespace fw
