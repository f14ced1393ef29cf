#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"
#include "frame/numbered.h"
#include "story/timeline.h"

namespace fw {

/// Chapter 4's story: the mermaid Medusa saves a prince from the river, and gives up her tail to be with him.
/// The figures' long animations act in step with these panels, so a change of timing here needs one in their rigs.
class MermaidStory : public Timeline {
 public:
  MermaidStory();
  void begin() override;

 private:
  void buildMorning();
  void buildRiver();
  void buildSea();
  void buildLand();
  void buildFigures();
  void buildEffects();
  Setup<Skeleton> addFigure(const std::string& file, const std::string& animation);
  Setup<Skeleton> addPrince(const std::string& animation);

  // The panels, in order.
  void wakeThePrince();
  void walkThroughTheJungle();
  void fordTheRiver();
  void turnToStone();
  void swimHome();
  void askTheWitch();
  void becomeAGirl();
  void meetOnTheRoad();
  void watchThemLeave();

  /// Loops a sound for a while, on the scene's clock.
  void loopSound(const std::string& file, float delay, float seconds);

  Node* pictures_;
  Numbered<Node*, 3> posters_;
  Node* bedBack_;
  Skeleton* sleepingPrince_;
  Node* bedFront_;
  Numbered<Node*, 2> roads_;

  Node* river_;
  Node* waveLines_;
  Node* helpText_;
  Node* sword_;
  Node* waterFront_;

  Node* openSea_;
  Numbered<Node*, 2> currents_;
  Node* grotto_;
  Numbered<Node*, 2> bubbles_;
  Node* light_;
  Node* thought_;

  Node* shore_;
  Node* meetingRoad_;
  Node* lastBackdrop_;
  Node* lastForeground_;

  Skeleton* horse_;
  Skeleton* prince_;
  Node* mermaid_;
  Node* witch_;
  Node* bride_;
  Skeleton* girl_;
  Skeleton* madeUpGirl_;

  Node* stoneBar_;
  Node* hearts_;
  Node* splash_;
  Node* blueSplash_;
  Node* magicTrail_;

  audio::EffectId cryingSound_ = 0;
};

}  // namespace fw
