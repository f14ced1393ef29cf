#pragma once

#include <span>

#include "activities/kit/activity.h"
#include "activities/kit/tray_slot.h"

namespace fw {

class ProgressTimer;

/// The prince's rescue, activity 4. Clear the way to the cave, steer the cat through the maze to the key, then light
/// the cave where the prince sits and send its bats away.
class CaveGate_View : public Activity {
 public:
  static ScenePtr createScene();
  CaveGate_View();

 private:
  /// What the child may do now.
  enum class Step {
    Watch,  ///< nothing: something is arriving, flying back or playing out
    PickGateTool,
    HoldGateTool,
    PickBottle,
    HoldBottle,
    PickPotion,
    HoldPotion,
    TapEntrance,
    SteerCat,
    PickCaveTool,
    HoldCaveTool,
  };
  enum GateTool { kSaw = 1, kStick, kPotion };
  enum CaveTool { kLight = 1, kLiquid };
  enum class Tray { Gate, Cave };
  struct Hint {
    Point from;
    Point to;
  };
  /// The tray hands start on a slot's ring, below its middle.
  static constexpr Point kBelowSlot{0, TraySlot::kHandFromMiddle};
  static constexpr Hint kSawHint{{180, 30}, {90, 465}};
  static constexpr Hint kBottleHint{{211, 585}, {384, 197}};
  static constexpr Hint kPotionHint{{677, 135}, {375, 594}};
  static constexpr Hint kLightHint{{220, 30}, {427, 517}};
  struct Felling;

  void buildGate();
  void buildGateTools();
  void buildPotionPopup();
  void buildMaze();
  void buildMazePhysics();
  void buildCave();
  void buildBats();
  /// These two only write the figures' animations and slots to the debug log.
  void Hide_All_Slot_Prince();
  void Hide_All_Slot_Princess();
  void Show_Slot_Prince();
  void Show_Slot_Princess();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  Action allow(Step next);
  Action tick();
  void accept(Step next);
  void carry(Sprite* tool);
  void OneWayMove_New(const Hint& path, float delay);
  Hint hintToMarker(const Node* slot) const;

  // The two trays.
  void ToolCome(Tray tray);
  void ToolBack(Tray tray);
  void pickTool(std::span<TraySlot* const> slots, std::span<Sprite* const> tools, Step holding);
  void returnTool(TraySlot* slot, Sprite* tool, Step pickAgain);

  // The gate.
  void dragGateTool();
  void releaseGateTool();
  void offerGateTool(GateTool tool, Point target);
  void fellTree(const Felling& felling);
  void runSaw(Point at);
  void clearWeb();

  // The potion.
  void openPotionPopup();
  void pickBottle();
  void pourBottle();
  void closePotionPopup();
  void releaseBottle();
  void pickPotion();
  void meltStone();
  void releasePotion();

  // The maze.
  void openMaze();
  void showPhysicsCopies(bool shown);
  void pressArrows();
  void releaseArrows();
  void Btn_Manage();
  bool advanceGuide();
  void finishMaze();

  // The cave.
  void dragCaveTool();
  void releaseCaveTool();
  void lightCave();
  void batsFlyIn();
  void batAction();
  void pourLiquid();
  void batsFlyOut();
  void celebrate();

  Step step = Step::Watch;
  /// The number of the tool or bottle picked last.
  int inHand = 1;
  int treesFelled = 0;
  int bottlesPoured = 0;
  /// The point of the guide's path where the arrow stands.
  int guidePoint = 1;
  Numbered<bool, 4> moveFlag;
  ToolSound effectSound;
  ToolSound birdsSound;
  ToolSound burnSound;
  ToolSound batflySound;

  /// Never seen: where the tool in hand is wanted, and the maze's entrance and exit.
  Sprite* ringMarker;
  HintHand* Hint_Hand;
  Sprite* bigStone;
  Particles* stoneSmoke;
  Sprite* web;
  Numbered<Sprite*, 5> gateSpider;
  /// Four stumps, then the four trees that stand on them.
  Numbered<Sprite*, 8> gateTree;
  Numbered<Sprite*, 4> fallenTree;
  Particles* leafFall;
  Numbered<TraySlot*, 3> gateSlot;
  Numbered<Sprite*, 3> gateTool;
  Particles* sawSparks;
  Particles* stickSparkle;

  Layer* potionPopup;
  Numbered<Sprite*, 3> popupBottle;
  Sprite* popupFlask;
  Numbered<Particles*, 2> popupSmoke;
  Sprite* pouringBottle;
  Particles* colourBurst;
  Numbered<ProgressTimer*, 3> fillBar;
  Sprite* flaskFront;
  Numbered<Particles*, 2> bottleSmoke;
  Particles* pourStream;

  /// It grows and shrinks, which bodies cannot: so while the maze is played, copies in the scene itself take over.
  Layer* mazeLayer;
  Sprite* guideArrow;
  Sprite* arrowRing;
  Sprite* mazeWalls;
  Sprite* mazeCat;
  Numbered<Sprite*, 3> mazeBox;
  Numbered<Sprite*, 4> arrowButton;
  Sprite* wallBody;
  Sprite* physicsCat;
  /// Never seen: a marker that the cat carries about.
  Sprite* catRing;
  /// The chest, the key in it and its lid.
  Numbered<Sprite*, 3> physicsBox;

  Sprite* caveBg;
  Skeleton* cavePrince;
  Sprite* caveShade;
  Skeleton* mermaid;
  Sprite* floorLiquid;
  Numbered<TraySlot*, 2> caveSlot;
  Numbered<Sprite*, 2> caveTool;
  Sprite* lightGlow;
  Numbered<Sprite*, 12> bat;
  Particles* liquidPour;
  Particles* bubbles;
};

}  // namespace fw
