#pragma once

#include <array>

#include "activities/kit/step_activity.h"

namespace fw {

/// The baby princess, activity 2. She lies crying in her cradle: soothe, change and feed her, then tuck her up.
class BabyCare : public StepActivity {
 public:
  static ScenePtr createScene();
  BabyCare();

 private:
  /// Which touch the scene takes next.
  enum class Step {
    PickTool,
    HoldTool,
    TakeDiaperOff,
    CloseRightSide,
    CloseLeftSide,
    OpenHerbs,
    PickIngredient,
    HoldIngredient,
    LightStove,
    PutStoveOut,
    PickBowl,
    HoldBowl,
    TiePouch,
    BringHand,
    PickTube,
    HoldTube,
    PickHand,
    Massage,
    LayTowel,
    FoldRight,
    FoldLeft,
    Watch,  ///< something is arriving, flying back or playing out
  };
  enum Tool { kPacifier = 1, kDiaper, kMilk, kTissue, kBalm, kPouch, kCream, kTowel };
  enum Ingredient { kLeaves = 1, kPowder, kFlowers };
  enum BowlPiece { kTrivet = 1, kBowlFront, kBowl };
  enum class Arrival { FirstTools, SecondTools, Pouch, HandAndTube };
  enum class Departure { FirstTools, Pouch, Tube };
  struct Hint {
    float rotation;
    Point from;
    Point to;
  };

  void buildCradle();
  void buildTray();
  void buildCare();
  void buildHerbPopUp();
  void buildEffects();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // Trays and hints.
  void ToolCome(Arrival what);
  void ToolBack(Departure what);
  void moveTray(Tool first, const Action& motion);
  void offer(Tool tool, float delay);
  void makeLive(Tool tool);
  void retire(Tool tool, float delay);
  void HandOneWay(Step hinted);
  void HandOneWay(const Hint& hint);
  Action goOnTo(Step next);
  void acceptTap(Step next);
  void setMood(const char* animation);

  // A tool's turn.
  void pickTool();
  void dragTool();
  void missTool();
  bool reaches(const Node* thing, Point target);
  void flyHome(Sprite* thing, Step retry);

  // The first tray.
  void givePacifier();
  void takeDiaperOff();
  void putDiaperOn();
  void closeRightSide();
  void closeLeftSide();
  void giveMilk();
  void wipeNose();
  void setTears(bool falling);

  // The balm and the herb pouch.
  void rubBalm();
  void finishBalm();
  void openHerbs();
  void MoveRandomItem();
  void pickIngredient();
  void dragIngredient();
  void shakePowder(const Action& done);
  void lightStove();
  void putStoveOut();
  void pickBowl();
  void dragBowl();
  void missBowl();
  void pourIntoPouch();
  void tiePouch();
  std::array<Sprite*, 4> bowlAndHerbs() const;

  // The massage and the towel.
  void bringHand();
  void pickTube();
  void dragTube();
  void pickHand();
  void massage();
  void finishOilSpot(int spot);
  void finishMassage();
  void layTowel();
  void foldRight();
  void foldLeft();
  Sprite* tube() const { return inHand[kCream]; }

  Step step = Step::Watch;
  Tool pickedTool = kPacifier;
  int pickedIngredient = kLeaves;
  Point pickPoint;
  int ingredientCount = 0;
  int balmCount = 0;
  int oilCount = 0;
  /// A rub has set her animation, and need not start it again on every move.
  bool moodSet = false;
  ToolSound loopSound;
  ToolSound crySound;

  Skeleton* baby;
  Numbered<Sprite*, 2> tearDrops;
  Numbered<Sprite*, 3> backDiaper;
  Numbered<Sprite*, 2> diaperPieces;
  Numbered<Sprite*, 5> towelPieces;
  Sprite* dirtyDiaper;
  Sprite* runnyNose;
  Numbered<Sprite*, 2> balmSpots;
  Numbered<Sprite*, 2> balmPointers;
  Numbered<Sprite*, 5> oilSpots;
  Numbered<Sprite*, 5> oilPointers;

  Numbered<Sprite*, 8> traySlots;
  Numbered<Sprite*, 8> icons;
  Numbered<Sprite*, 7> inHand;
  Sprite* hand;

  Layer* herbPopUp;
  Numbered<Sprite*, 3> ingredientIcons;
  Numbered<Sprite*, 3> ingredients;
  Numbered<Sprite*, 3> bowl;
  Sprite* flame;
  Sprite* pouch;
  Particles* powderParticle;
  Particles* pourParticle;
  Particles* steamParticle;
  Particles* circleParticle;

  Sprite* dropZone;
  ScenePointer* pointer;
};

}  // namespace fw
