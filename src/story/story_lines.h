#pragma once

#include <vector>

#include "story/narration_panel.h"

namespace fw {

/// What the narrator tells in the story of chapter 1 to 5.
std::vector<NarrationPanel::Line> storyLines(int chapter);

}  // namespace fw
