#pragma once

#include <span>

#include "activities/prince_rescue/tent_activity.h"

namespace fw {

/// The prince's rescue, activity 3, second scene. Saw a log, build and light a fire, cook the catch and feed Marina.
class TentView2 : public TentActivity {
 public:
  static ScenePtr createScene();
  TentView2();

 private:
  /// What the child does next, once the lock is open.
  enum class Step {
    PickSaw,
    HoldSaw,
    PickWood,
    HoldWood,
    PickStone,
    HoldStone,
    PickFireStone,
    HoldFireStone,
    PickRawFish,
    HoldRawFish,
    PickCookedFish,
    HoldCookedFish,
    StartStroke,
    Stroke,
    PickPiece,
    HoldPiece,
    Finished,
  };
  enum class TraySet { Saw, Wood, FirstStones, LastStones, FireStone, RawFish, CookedFish, Meal };
  enum class Hint { Saw, Wood, Stone, FireStone, RawFish, CookedFish, Meal };

  void buildLogAndSaw();
  void buildFirePlace();
  void buildFish();
  void buildBoardAndMeal();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // Trays and hints.
  void ToolCome(TraySet set);
  void ToolOut(TraySet set);
  void raisePanel(std::span<Sprite* const> thumbs, float firstDelay);
  void OneWayHand(Hint hint);
  void hintAfter(float delay, Hint hint);

  // Picking up and putting down.
  void acceptPick(Step holding, Point home);
  bool pickOneOf(std::span<Sprite* const> things, std::span<const Point> homes, Step holding);
  bool carryOnto(const Node* target);
  void useUpHeld();
  void praiseDrop(const char* particles, Point at);
  void praiseFish(Point at);
  void resume(Step next, float delay);
  void beginTask(Step first);
  void returnHeld(Step next, Hint hint);
  void returnTool(Sprite* tool, Sprite* thumb, Step next, Hint hint);

  // The fire.
  void pickSaw();
  void moveSaw();
  void cutLog();
  void releaseSaw();
  void pickWood();
  void moveWood();
  void releaseWood();
  void pickStone();
  void moveStone();
  void releaseStone();
  void pickFireStone();
  void moveFireStone();

  // The meal.
  void moveRawFish();
  void moveCookedFish();
  void openBoard();
  void startStroke();
  void resetMotionStreak();
  void moveKnife();
  void closeBoard();
  void pickPiece();
  void movePiece();
  void releasePiece();
  void end_particle();

  Step step = Step::PickSaw;
  /// How much of the present task is done: cuts made, things laid, pieces eaten.
  int count = 0;
  /// The wood, stone or fish in hand, its number among its kind, and where whatever is in hand flies back to.
  Sprite* held = nullptr;
  int picked = 0;
  Point pickPoint;
  bool cutCooldown = false;
  ToolSound loopSound;
  ToolSound fireSound;

  Sprite* log;
  Numbered<Sprite*, 4> logPiece;
  Sprite* sawSlot;
  Sprite* fireStoneSlot;
  Sprite* sawThumb;
  Sprite* sawInHand;
  Particles* woodParticle;

  Sprite* fireSpot;
  Sprite* stonePreview;
  Sprite* woodStack;
  Sprite* stoneRing;
  Sprite* toolPanel;
  Numbered<Sprite*, 4> woodThumb;
  Numbered<Sprite*, 6> stoneThumb;
  Sprite* fireStoneThumb;
  Sprite* fireStoneInHand;
  Particles* sparkParticle;
  Particles* fireParticle;

  Sprite* leafTray;
  Numbered<Sprite*, 2> rawFish;
  Numbered<Sprite*, 2> fishOnFire;
  Numbered<Sprite*, 2> cookedFish;

  Sprite* boardBG;
  Layer* boardLayer;
  Sprite* boardFish;
  Node* streak = nullptr;
  Skeleton* mermaid;
  Sprite* servePlate;
  Sprite* fishPiece;
  DragTip* dragTip;
};

}  // namespace fw
