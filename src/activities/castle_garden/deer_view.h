#pragma once

#include "activities/kit/treatment.h"

namespace fw {

class ProgressTimer;

/// The castle garden, activity 3. The storm has trapped a fawn: free her, tend her hurts and mix her a syrup.
class deerView : public Treatment {
 public:
  static ScenePtr createScene();
  deerView();

 private:
  /// In the order of play. The first six are also the numbers of their tools' icons.
  enum Step { kSawLog = 1, kCutVines, kGiveMilk, kPluckStones, kCreamWounds, kTreatEyes, kMixSyrup, kFeed, kCutCage };
  enum Arrival { kRescueTools = 1, kNursingTools, kLastTools, kSyrupBowl };

  void buildDeer();
  void buildTools();
  void buildSyrupPopup();
  void buildBowl();

  void touchBegan() override;
  void touchEnded() override;
  void toolCome(Arrival arrival);
  void toolGo(int step) override;
  /// Counts one target of a step that has several, and tells whether it was the last.
  bool wasLastOf(int targets);

  /// `offer`, with the way shown by her hand rather than the hint layer's.
  void offerTool(Tool tool);

  // Freeing her.
  void offerSaw();
  void sawLog();
  void stopSawing();
  void offerScissors();
  void cutVine(int k);
  void offerMilk();
  void giveMilk();

  // Nursing her.
  void offerTweezers();
  void pluckStone(int k);
  void offerCream();
  void rubWound(int k);
  void offerDropper();
  void treatEye(int k);

  // The syrup and the cage.
  void openSyrupPopup();
  void randomCall();
  void addIngredient(int n);
  void offerStirringSpoon();
  void stir();
  void closeSyrupPopup();
  void slideBowl(float by);
  void offerFeedingSpoon();
  void feed();
  void offerCutter();
  void cutCage();

  int hitCount = 0;
  /// The way the hand shows for the tool now offered, and whether it shows it again after a miss.
  struct {
    Point from;
    Point to;
    bool returns = false;
  } hint_;

  Skeleton* deer;
  // Unseen targets, over the same things in the deer's own slots. All but the eyes are shown as they fall away.
  Sprite* upperCage;
  Sprite* lowerCage;
  Numbered<Sprite*, 2> redEye;
  Numbered<Sprite*, 4> stone;
  Numbered<Sprite*, 2> vine;
  Numbered<Sprite*, 5> cream;
  Sprite* logTop;
  Sprite* logBack;

  Particles* sawParticle;
  ProgressTimer* milkBar;
  Sprite* lowerJaw;
  Numbered<Sprite*, 4> bowl;
  /// The spoonful on the feeding spoon.
  Sprite* syrupSpoon;

  Layer* syrupPopup;
  Numbered<Sprite*, 6> ingredient;
  Numbered<Sprite*, 3> checkMark;
  Numbered<Sprite*, 6> bowlLayer;
  Numbered<Sprite*, 3> recipeRow;
  Sprite* waterBack;
  Sprite* waterSurface;
  Sprite* popupSyrup;
  Sprite* stirringSpoon;
  /// Her own pointing hand, drawn under the bowl, the spoon and the reward panel. The arrows are the hint layer's.
  HintHand* hintHand;
};

}  // namespace fw
