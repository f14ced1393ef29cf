#pragma once

#include "activities/kit/activity.h"
#include "activities/kit/tray_slot.h"

namespace fw {

class DrawNode;
class ProgressTimer;
class RenderTexture;

/// The royal wedding, activity 1. The carriage has crashed: treat the horse, mend the carriage, sew the flag.
class Horse_Accident : public Activity {
 public:
  static ScenePtr createScene();
  Horse_Accident();

 private:
  /// What the child may do now.
  enum class Step {
    Watch,  ///< nothing: something is arriving, flying back or playing out
    PickHorseTool,
    HoldHorseTool,
    TapCarriage,
    PickWheel,
    HoldWheel,
    PickCartTool,
    HoldCartTool,
    TapPipe,
    TapFlag,
    PickNeedle,
    HoldNeedle,
  };
  enum HorseTool { kTablet = 1, kSpray, kTub };
  enum CartTool { kTyre = 1, kBolt, kWrench, kBrush, kHose, kTorch };
  enum class TraySet { Horse, Wheel, Bodywork };

  void buildRoadside();
  void buildHorseTools();
  void buildCarriage();
  void buildCartTools();
  void buildFlagPopup();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void allow(Step next, float delay);
  void ToolCome(TraySet set);
  void ToolBack(TraySet set);

  // The horse.
  void offerHorseTool(HorseTool tool);
  void pickHorseTool();
  void moveHorseTool();
  void releaseHorseTool();
  void pointAtHorse(HorseTool tool, float delay);
  void prepareXray();
  void xrayLeg();
  void sprayWound();
  void waterHorse();
  Action horsePlays(const char* animation, int track = 1);
  void leadHorseAway();

  // The carriage.
  void tapCarriage();
  void CarriageShow();
  void pointAtWheel(float delay);
  void pickWheel();
  void moveWheel();
  void releaseWheel();
  void offerCartTool(CartTool tool);
  void pickCartTool();
  void markTargets();
  void moveCartTool();
  void releaseCartTool();
  void pointAtCarriage(CartTool tool, float delay);
  Action putCartToolAway();
  void fitTyre();
  void driveBolt();
  void tightenBolt();
  void brushOff(int dust);
  void hoseDown();
  void setPipe();
  void weldPipe();

  // The flag.
  void openFlag();
  void pickNeedle();
  void moveNeedle();
  void releaseNeedle();
  void stitch();
  void finishFlag();
  void closeFlag();
  void ViewComplete();

  Step step = Step::Watch;
  HorseTool pickedThumb = kTablet;
  CartTool pickedCartTool = kTyre;
  Point toolHome;
  ToolSound loopSound;
  bool xrayPrepared = false;
  int dustCount = 0;
  /// The stitch point that the needle must reach next.
  int threadToDot = 1;

  Sprite* whiteScreen;
  /// Never shown: the target of the tool in hand, or its working end.
  Sprite* ringMarker;
  SoundGate* soundGate;

  Sprite* carriage;
  Sprite* tubBack;
  Sprite* tubWater;
  Skeleton* horseSeat;
  Skeleton* horseStand;
  Numbered<TraySlot*, 3> thumbSlot;
  Numbered<Sprite*, 3> thumbUse;
  Particles* waterFlash;
  Sprite* boneScan;
  Sprite* xrayWindow;
  RenderTexture* xrayTexture;
  Sprite* injury;
  Particles* sprayParticle;

  Sprite* carriageShadow;
  Sprite* flagBroken;
  Sprite* carriageBase;
  Sprite* brokenPipe;
  Sprite* veld;
  Numbered<Sprite*, 2> tyre;
  Numbered<Sprite*, 3> waterDust;
  Numbered<Sprite*, 4> brushDust;
  /// Never shown: the grip on the broken wheel, and how far it must be pulled.
  Numbered<Sprite*, 2> wheelRing;
  Numbered<TraySlot*, 6> cartSlot;
  Numbered<Sprite*, 6> cartUse;
  ProgressTimer* boltBar;
  Particles* pipeWater;
  Particles* weldSparks;
  Particles* weldFlame;

  Layer* flagPopup;
  Sprite* flagPopupFlag;
  DrawNode* threadSewn;
  DrawNode* threadLive;
  Numbered<Sprite*, 6> stitchDot;
  Sprite* needle;
};

}  // namespace fw
