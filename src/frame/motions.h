#pragma once

#include "engine/actions/action.h"

/// Little movements that buttons, icons and props share all through the game.
namespace fw {

/// Six quick squashes, 0.6 s in all.
Action jellySquash();
/// A pressed button goes to `scale` and back, 0.4 s in all.
Action pressSquash(float scale = 1.1f);
/// Without end: to `first`, then to `second`, taking `seconds` each way.
Action pulse(float seconds, float first, float second = 1);

}  // namespace fw
