#pragma once

#include <string>

#include "engine/render/particles.h"

namespace fw {

/// One file, or one drawn at random from a numbered family: `{"magical_sound_%d.mp3", 10}`.
struct Variety {
  const char* pattern = nullptr;
  int count = 1;
};

/// A burst of particles and what is heard with it. Any member may be left out.
struct Sparkle {
  Variety particles;
  Variety voice;
  Variety chime;
  /// The chime takes the particles' number instead of drawing its own.
  bool chimeMatches = false;
  int z = 10;
  float globalZ = 0;
  float scale = 1;
  /// 0 keeps the particle list's own.
  float duration = 0;
};

/// Sets a sparkle off. Its particles go away when they are spent.
void sparkle(Node& parent, const Sparkle& kind, Point at);

// The sparkles that many activities share.

/// Step praise: one of ten bursts with its own chime, and one of eleven voices.
constexpr Sparkle kPraise{.particles = {"ToolEndParticle_%d.plist", 10},
                          .voice = {"appreciation_sound_%d.mp3", 11},
                          .chime = {"magical_sound_%d.mp3", 10},
                          .chimeMatches = true};
/// Step praise from all sixteen bursts, drawn over the book's page too.
constexpr Sparkle kRichPraise{.particles = {"ToolEndParticle_%d.plist", 16},
                              .voice = {"appreciation_sound_%d.mp3", 11},
                              .chime = {"magical_sound_%d.mp3", 10},
                              .globalZ = 20};
/// A tick in the task book, always with the same chime.
constexpr Sparkle kTickSparkle{
    .particles = {"ToolEndParticle_7.plist"}, .chime = {"magical_sound_1.mp3"}, .globalZ = 20};
/// A tick in the task book, with any chime.
constexpr Sparkle kNoteBookSparkle{.particles = {"ToolEndParticle_7.plist"},
                                   .chime = {"magical_sound_%d.mp3", 10},
                                   .z = 0,
                                   .globalZ = 100,
                                   .duration = 1};
/// Under the finger that picks a tool.
constexpr Sparkle kPickSparkle{.particles = {"tool_touch1.plist"}, .chime = {"button_touch.mp3"}};
constexpr Sparkle kFinale{.particles = {"View_End.plist"}, .voice = {"cheer.mp3"}, .z = 0};

/// A shared sparkle with a difference: `with(kFinale, &Sparkle::duration, 2)`.
template <class T, class Value>
constexpr Sparkle with(Sparkle kind, T Sparkle::*member, Value value) {
  kind.*member = static_cast<T>(value);
  return kind;
}

}  // namespace fw
