#pragma once

#include <optional>
#include <vector>

#include "frame/numbered.h"
#include "story/narration_panel.h"

namespace fw {

struct StoryCard {
  const char* poster;
  std::vector<const char*> captions;
  /// Seconds from the start of the hub until the card is filled.
  float delay = 0.1f;
};

/// All that tells one chapter's hub from another's.
struct ChapterCards {
  const char* backdrop;
  const char* closeButton;
  /// The voices' file name, with a {} for the slot and perhaps another for the line.
  const char* voices;
  Point captionAt;
  /// The pause before each line.
  std::optional<float> lineDelay;
  Numbered<StoryCard, 5> cards;

  std::vector<NarrationPanel::Line> linesOf(int slot) const;
};

/// For chapter 1 to 5.
const ChapterCards& cardsOf(int chapter);

}  // namespace fw
