/*
 * Sets off three sparkles in one go at fixed points of the scene, and neither waits for them nor
 * completes the activity.
 */
#include "activities/kit/star_finale.h"

#include "activities/kit/sparkle.h"

namespace fw {

void starFinale(Node& scene) {
  sparkle(scene, {.particles = {"okicon.plist"}, .chime = {"Claping.mp3"}, .duration = 5}, {392, 512});
  sparkle(scene, {.particles = {"effect_juqing01_star01.plist"}, .duration = -1}, {512, 512});
  sparkle(scene, {.particles = {"effect_juqing03_star01.plist"}, .voice = {"cheer.mp3"}, .duration = 5}, {377, 427});
}

}  // namespace fw
