#pragma once

#include <string>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "frame/numbered.h"

namespace fw {

/// A pointing hand, held by its fingertip. The hint layer has one over everything; a scene may have its own among its
/// things. It leaves running whatever it ran before: hide it first where a hint may still run.
class HintHand : public Sprite {
 public:
  HintHand();
  /// Glides from one point to the other, again and again.
  void OneWayMove_New(Point from, Point to, float rotation = 0, float delay = 0, float scale = 1, int times = kForever);
  /// Taps on the spot; it stays there once the taps are over.
  void TapEffect_New(Point at, float delay = 0, float scale = 1, int times = kForever, float rotation = 0);
  void HideHand_New();
};

/// Shows the child what to do next, and praises what was done. A hint runs by itself until it is hidden.
/// `Blink` stops whatever the hand ran before, and `OneWayMove` stops it when asked for the same glide again; before
/// any other hint of the hand, call `HideHand`. Each arrow stops its own earlier jump before it jumps again.
class Hand_Indication : public Layer {
 public:
  Hand_Indication();

  /// The hand glides from one point to the other, again and again.
  void OneWayMove(Point from, Point to, float delay = 0, float rotation = 0, float scale = 1, int times = kForever);
  void Blink(Point at, float delay = 0, float rotation = 0, float scale = 1, int times = kForever);
  void TapEffect(Point at, float delay = 0, float rotation = 0, float scale = 1, int times = kForever);
  void HideHand();
  void HideRound1(int index);

  /// The single jumping arrow, which hangs from the point.
  void Arrow1Indi(Point at, float delay = 0, float scale = 1, int times = kForever);
  void HideArrow1();
  /// One of the numbered jumping arrows, which stands on the point.
  void Arrow2Indi(int index, Point at, float delay = 0, float scale = 1, int times = kForever);
  void HideArrow2(int index);
  /// Arrows 1 to `count`.
  void HideAllArrow2(int count);

  // A burst with a chime and a word of praise. Each of the three has one slot: asked again before the delay is over,
  // it bursts the newer system both times.
  void Particle(const std::string& file, Point at, float delay = 0, float scale = 1);
  void Particle1(const std::string& file, Point at, float delay = 0, float scale = 1);
  /// With a cheer a second later.
  void Full_Screen_Particle(const std::string& file, Point at, float delay = 0, float scale = 1);

  /// Speaks the next word of praise, unless the last is still being spoken.
  void Appriciation();

  HintHand* Hand;
  Numbered<Sprite*, 15> Arrow2;

 private:
  void burstAfter(int slot, const std::string& file, Point at, float delay, float scale, const char* chime);

  Sprite* Praise_Timer;
  Numbered<Sprite*, 20> Round1;
  Sprite* Arrow1;
  Numbered<Particles*, 3> slots_;
  std::pair<Point, Point> lastGlide_;
};

}  // namespace fw
