#pragma once

#include "engine/render/renderer.h"

namespace fw {

/// Draws a page over what is already there, curling away from its bottom right corner: flat at 0, gone at 1.
void drawTurningPage(Renderer& renderer, const gpu::Surface& page, float turned);

}  // namespace fw
