#pragma once

#include "bake/plan.h"

namespace bake::pictures {

struct LookOptions {
  fs::path source;
  fs::path out = "look.png";
  std::string only;       ///< a list of the images, drawings or animations to show; empty for all
  bool defs = false;      ///< the reusable drawings in place of the images
  bool allSlots = false;  ///< even the slots that start hidden
  double zoom = 1;
};

/// Draws a sheet or a rig for its artist to look at.
void look(const fs::path& root, const LookOptions& options);

}  // namespace bake::pictures
