#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"
#include "frame/numbered.h"
#include "story/night_sky.h"
#include "story/timeline.h"
#include "story/wind.h"

namespace fw {

/// Chapter 2's story: a storm, a trap and a naughty dragon leave the princess with much to put right.
/// Her one long animation acts in step with these panels, so a change of timing here needs one in wren_outdoors.rig.
class CastleGardenStory : public Timeline {
 public:
  CastleGardenStory();
  void begin() override;

 private:
  void buildBackdrops();
  void buildCoachYard();
  void buildSickroom();
  void buildFires();
  void buildFigures();
  void buildRoad();
  void buildCrash();
  Setup<Skeleton> addFigure(const std::string& file, float timeScale, const std::string& animation = "animation");

  // The panels, in order.
  void openTheNight();
  void cryInBed();
  void rainOnTheCarriage();
  void findTheDeer();
  void raceThroughTheJungle();
  void burnTheGarden();

  void fallIntoTheTrap();
  void clearTheRoad();

  NightSky* night_;

  Node* backIllustration_;
  Node* cryingPrincess_;
  Node* frontIllustration_;

  Node* repairBackdrop_;
  Node* carriageShadow_;
  Node* standingCarriage_;
  Node* wheel_;
  Node* lightning_;
  Node* rain_;

  Node* deerBackdrop_;
  Node* deer_;
  /// She finds the deer, and later stands by the crash.
  Node* girlInTheWoods_;

  Node* road_;
  Wind wind_;
  Node* racingCarriage_;
  Node* dirt_;
  Node* grass_;
  Node* fallenHorse_;
  Node* horseBlink_;
  Node* wreckedCarriage_;

  Node* gardenBackdrop_;
  Numbered<Node*, 4> fires_;
  Node* girlInTheGarden_;
  Node* dragon_;
  Node* dragonFire_;

  audio::EffectId cartSound_ = 0;
  audio::EffectId windSound_ = 0;
};

}  // namespace fw
