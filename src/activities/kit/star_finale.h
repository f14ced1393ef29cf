#pragma once

#include "engine/scene/node.h"

namespace fw {

/// The finale in three parts: a burst, twinkling stars and rising hearts, with applause and a cheer.
/// Follow it with `finale({}, kCentre)`, which puts the book away and completes the activity.
void starFinale(Node& scene);

}  // namespace fw
