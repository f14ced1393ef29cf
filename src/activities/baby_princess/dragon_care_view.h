#pragma once

#include "activities/kit/treatment.h"

namespace fw {

/// The baby princess, activity 4. The dragon has flown into the witch's wall: nurse him, and melt the wall away.
class dragonCareView : public Treatment {
 public:
  static ScenePtr createScene();
  dragonCareView();

 private:
  /// In the order of play, and also the numbers of their tools' icons.
  enum Step { kWipeDust = 1, kCoolHead, kScanHip, kPlasterHip, kCreamHorn, kStitchWing, kWaveWand, kMeltWall };
  enum Arrival { kFirstAid = 1, kMendingTools, kStitches };

  void buildDragon();
  void buildDrops();
  void buildWingPopup();
  void buildEffects();

  void toolCome(Arrival arrival);
  void toolGo(int step) override;

  // First aid.
  void offerTowel();
  void wipeDust(int k);
  void offerIceBag();
  void coolHead();
  void offerXRay();
  void scanHip();
  void offerPlaster();
  void plasterHip();

  // The horn and the wing.
  void offerCream();
  void creamHorn();
  void mendHorn();
  void openWingPopup();
  void offerStitches();
  void stitchWing();

  // Magic.
  void offerWand();
  void waveWand();
  void traceDragon();
  void transform();
  void offerLiquid();
  void meltWall();
  void flyAway();

  int spotsWiped = 0;

  Skeleton* fallenDragon;
  Skeleton* healedDragon;
  Sprite* glow;
  Numbered<Sprite*, 2> dust;
  Numbered<Sprite*, 2> drop;
  Sprite* magicWall;
  // Unseen targets.
  Sprite* iceBagTarget;
  Sprite* creamTarget;
  Sprite* dropZone;

  Layer* wingPopup;
  Sprite* tear;
  Numbered<Sprite*, 13> stitch;

  Particles* steam;
  Particles* sparkleA;
  Particles* sparkleB;
  Particles* liquidStream;
  Sprite* whiteFlash;
};

}  // namespace fw
