#include "engine/core/random.h"

#include <random>

namespace fw {
namespace {

// The standard fixes this generator's output but not its distributions', so the mapping is done here.
std::mt19937 generator(1);

}  // namespace

void seedRandom(std::uint32_t seed) { generator.seed(seed); }

int randomInt(int low, int high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<int>((generator() * span) >> 32);
}

float randomReal(float low, float high) { return low + (high - low) * static_cast<float>(generator() >> 8) / 0xffffff; }

}  // namespace fw
