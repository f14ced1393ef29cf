#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake::sound {

/// A tone that follows a contour of pitches: a whistle, or with vowels a cartoon throat.
Samples glide(const Sound& sound);

}  // namespace bake::sound
