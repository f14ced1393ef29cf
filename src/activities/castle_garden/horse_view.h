#pragma once

#include "activities/kit/treatment.h"

namespace fw {

/// The castle garden, activity 4. The pony is home from her fall: examine her, clean her and tend her hurts.
class horseView : public Treatment {
 public:
  static ScenePtr createScene();
  horseView();

 private:
  /// In the order of play. Each is also the number of its tool's icon.
  enum Step { kListen = 1, kInject, kWipeDust, kGiveWater, kPluckStones, kCreamWounds, kCleanEye, kPullThorns };
  enum TraySet { kCheckUpTools = 1, kNursingTools, kLastTools };

  void buildHorse();
  void buildThornPopup();
  void buildTools();

  void toolCome(TraySet set);
  void toolGo(int step) override;
  void changeTray(TraySet leaving, TraySet coming);

  // The check-up.
  void offerStethoscope();
  void listenToHeart();
  void offerInjection();
  void inject();
  void offerTissue();
  void wipeDust();

  // Nursing her.
  void offerWater();
  void giveWater();
  void offerTweezers();
  void pluckStone(int k);
  void offerCream();
  void rubWound(int k);

  // Her eye and her sore leg.
  void offerCotton();
  void wipeEye();
  void openThornPopup();
  void offerNeedle();
  void pullThorn(int k);
  void closeThornPopup();

  Skeleton* horse;
  Sprite* eyePatch;
  Numbered<Sprite*, 5> cream;
  /// Unseen over the same stones in her own slots, until they are plucked.
  Numbered<Sprite*, 9> stone;
  Numbered<Sprite*, 2> dust;

  Layer* thornPopup;
  Skeleton* soreLeg;
  /// Unseen until they are pulled, like the stones.
  Numbered<Sprite*, 6> thorn;

  Sprite* heartMonitor;
  Sprite* lowerJaw;
};

}  // namespace fw
