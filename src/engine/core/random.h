#pragma once

#include <cstdint>

namespace fw {

/// Every choice in the game comes from this one generator, so that a seed replays a run exactly.
void seedRandom(std::uint32_t seed);
/// Uniform, both ends included.
int randomInt(int low, int high);
float randomReal(float low, float high);

}  // namespace fw
