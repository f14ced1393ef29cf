#pragma once

#include "activities/kit/treatment.h"

namespace fw {

class Label;
class ProgressTimer;

/// The prince's rescue, activity 5, and the end of the game. Leo is found at last: cut him free and give him first aid.
class saveThePrinceView : public Treatment {
 public:
  static ScenePtr createScene();
  saveThePrinceView();

 private:
  /// In the order of play, which is also how their tools' icons are numbered.
  enum Step {
    kCutCreepers = 1,
    kTakePressure,
    kGiveOxygen,
    kRinseFace,
    kDryFace,
    kGiveJuice,
    kMendDoublet,
    kCreamCuts
  };
  enum ToolSet { kRescueTools = 1, kFresheningTools, kMendingTools };

  void buildCave();
  void buildPrince();
  void buildTools();

  void toolCome(ToolSet set);
  void toolGo(int step) override;
  /// Counts one target of a step that has two, and tells whether it was the second.
  bool wasSecondTarget();

  // Freeing and reviving him.
  void offerScissors();
  void cutCreeper(int k);
  void offerCuff();
  void fitCuff();
  void increment();
  void offerMask();
  void giveOxygen();

  // Freshening him up.
  void offerSpray();
  void rinseFace();
  void stopSpraying();
  void offerTissue();
  void dryFace();
  /// One rub at the dust or the water on his face; true once it is gone.
  bool rubOff(const char* slot);
  void offerJuice();
  void giveJuice();

  // Mending.
  void offerNeedle();
  void mendDoublet();
  void offerTube();
  void creamCut(int k);

  int targetCount = 0;
  int bpValue = 85;

  Skeleton* prince;
  Numbered<Sprite*, 2> cut;
  // Unseen targets, over the same things in the prince's own slots. The leaves are shown as they fall away.
  Sprite* dustZone;
  Sprite* waterZone;
  Sprite* clothZone;
  Numbered<Sprite*, 3> leaf;

  Particles* oxygenParticle;
  Particles* grassParticle;
  Particles* sprayParticle;
  Label* bpLabel;
  Sprite* glassBack;
  Sprite* straw;
  Sprite* glassUp;
  ProgressTimer* juiceTimer;
};

}  // namespace fw
