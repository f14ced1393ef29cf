/*
 * Gives step-counting activities their shared book, praise and finale. The praise chosen at
 * construction is kept and used by each `ToolEnd`, called directly or through the action from
 * `praiseAt`.
 */
#include "activities/kit/step_activity.h"

#include <utility>

namespace fw {
namespace {

// Depth 21 is one above the book page's 20, so the glitter shows over the open page.
constexpr Sparkle kGlitter{.particles = {"gliter.plist"},
                           .voice = {"appreciation_sound_%d.mp3", 10},
                           .chime = {"magical_sound_%d.mp3", 10},
                           .z = 0,
                           .globalZ = 21,
                           .duration = 1.3f};
constexpr Sparkle kRisingFinale{.particles = {"Zobri_Fullscreen.plist"},
                                .voice = {"cheer.mp3"},
                                .z = 0,
                                .globalZ = 1,
                                .scale = 1.5f,
                                .duration = 1.5f};

}  // namespace

// Without a hint depth the base class leaves `hints` null, so these scenes must not use it.
StepActivity::StepActivity(const char* screen, const Sparkle& praise)
    : Activity({.screen = screen, .hintZ = std::nullopt}), praise_(praise) {}

void StepActivity::addBook(const char* page, std::vector<Point> ticks) {
  addTaskBook({.page = page, .ticks = std::move(ticks), .replaySparkle = kGlitter});
}

Action StepActivity::praiseAt(Point at) {
  return [this, at] { ToolEnd(at); };
}

void StepActivity::fullscrnpartical() { finale(kRisingFinale, {407, 265}); }

}  // namespace fw
