#pragma once

namespace fw {

/// Tells the frame how to make every scene of the game. A host calls it once, before launching.
void defineScenes();

}  // namespace fw
