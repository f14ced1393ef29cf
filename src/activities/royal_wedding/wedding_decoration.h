#pragma once

#include "activities/kit/step_lock.h"

namespace fw {

class ProgressTimer;

/// The royal wedding, activity 5. Light, sweep and furnish the hall, then pop the balloon to bring the couple in.
class Wedding_Decoration : public StepLockActivity {
 public:
  static ScenePtr createScene();
  Wedding_Decoration();

 private:
  /// What the child does next. They pass strictly in this order; only a missed drop goes one back.
  enum class Step {
    PickFire,
    LightLamps,
    PickBroom,
    Sweep,
    PickRailCurtains,
    CarryRailCurtains,
    PickStageCurtain,
    CarryStageCurtain,
    OpenRightCurtain,
    OpenMiddleCurtain,
    OpenLeftCurtain,
    TapCarpetThumb,
    UnrollCarpet,
    FinishCarpet,
    TapTableThumb,
    PickStand,
    CarryStand,
    PickFlowers,
    CarryFlowers,
    PickBalloon,
    CarryBalloon,
    PopBalloon,
    Celebrate,
  };
  enum Tool { kFire = 1, kBroom, kRailCurtains, kStageCurtain, kCarpet, kTable, kStand, kFlowers, kBalloon };
  enum Zone { kRailStart = 1, kRightWindow, kDais, kAboveDais };

  void buildHall();
  void buildCurtains();
  void buildFurniture();
  void buildTools();
  void buildCouple();
  void buildBalloonAndZones();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void changeStep(int by);
  bool acceptTap(const Node* target);
  void pick(Tool tool, Sprite* sprite);
  void carry(Point tipOffset = {});
  bool dropsOn(Zone zone, const Node* part);
  Action refillThumb() const;
  void ToolCome(int set);
  void ToolOut(int set);
  void slideSet(int set, float rise);
  Action ToolEndAt(Point at);
  Action tool_end_particle(Point at);
  void finishTask(float delay, Action praise, Action next);

  void lightLamps();
  void sweep();
  void wipe(int spot);
  void showSpotPointers(bool shown);
  void hangRailCurtains();
  void hangStageCurtain();
  void openCurtain(int curtain, int nextPointer);
  void bringCarpet();
  void unrollCarpet(int nextPicture);
  void bringTable();
  void placeStand();
  void placeFlowers();
  void placeBalloon();
  void popBalloon();
  void celebrate();

  Step Step_No = Step::PickFire;
  /// The tool picked last, and its sprite while it is on the finger.
  Tool pickedTool = kFire;
  Sprite* inHand = nullptr;

  Sprite* Chandelier;
  /// Hidden until lit.
  Numbered<Sprite*, 4> Lamp_Flame;
  Numbered<Sprite*, 2> Water_Spot;
  Numbered<Sprite*, 2> Spot_Pointer;
  Numbered<Sprite*, 3> Stage_Curtain;
  ProgressTimer* Stage_Curtain_Bar;
  Numbered<ProgressTimer*, 3> Curtain_Bar;
  Particles* Stage_Sparkle;
  Sprite* Dark_Overlay;
  Sprite* Carpet;
  Sprite* Table_Sprite;

  Numbered<Sprite*, 9> Thumb;
  Sprite* Fire_Use;
  Sprite* Broom_Use;
  Particles* Rail_Sparkle;
  Sprite* Curtain_Use;
  Sprite* Stand_Shadow;
  Sprite* Stand_Guide;
  Sprite* Stand_Use;
  Sprite* Flower_Use;
  Skeleton* Princess;
  Skeleton* Prince;
  Numbered<Particles*, 3> Balloon_Burst;
  Sprite* Balloon_Use;

  Sprite* Tip_Sprite;
  Numbered<Sprite*, 4> Drop_Zone;
  SoundGate* Sound_Gate;
};

}  // namespace fw
