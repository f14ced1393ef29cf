/*
 * Turns the description of a sparkle into particles and sounds. The numbers are drawn first, then
 * each part that has a pattern is started; a null pattern skips its part.
 */
#include "activities/kit/sparkle.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "frame/numbered.h"

namespace fw {
namespace {

int draw(const Variety& variety) { return variety.count > 1 ? randomInt(1, variety.count) : 1; }

}  // namespace

void sparkle(Node& parent, const Sparkle& kind, Point at) {
  const int voice = draw(kind.voice);
  const int burst = draw(kind.particles);
  // With `chimeMatches`, burst 7 plays chime 7, so the chimes need a file for every burst number.
  const int chime = kind.chimeMatches ? burst : draw(kind.chime);
  if (kind.particles.pattern) {
    Particles* particles = parent.add<Particles>(numbered(kind.particles.pattern, burst))
                               .at(at)
                               .scale(kind.scale)
                               .z(kind.z)
                               .globalZ(kind.globalZ)
                               .removedWhenSpent();
    // Tested against 0 and not for being positive, so that -1 gets through too.
    if (kind.duration != 0) particles->setDuration(kind.duration);
  }
  if (kind.voice.pattern) audio::play(numbered(kind.voice.pattern, voice));
  if (kind.chime.pattern) audio::play(numbered(kind.chime.pattern, chime));
}

}  // namespace fw
