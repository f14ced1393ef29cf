#pragma once

#include <set>
#include <utility>

#include "activities/kit/step_activity.h"

namespace fw {

class DrawNode;

/// The castle garden, activity 5. A dragon has set the garden alight: send him off, put out the fires, clear the lawn,
/// and mend and paint the statue.
class Garden_View : public StepActivity {
 public:
  static ScenePtr createScene();
  Garden_View();

 private:
  enum class Step {
    Watch,  ///< something is arriving, flying back or playing out
    PickFirstTools,
    WaveWand,
    Spray,
    PickBurntPot,
    LoadBurntPot,
    PickNewPot,
    SetNewPot,
    PickSaw,
    Saw,
    PickWood,
    LoadWood,
    TapStatue,
    PickPiece,
    SetPiece,
    PickTrowel,
    RubCracks,
    TapPalette,
    PickColour,
    Paint,
    TapBottle,
  };
  enum Tool { kWand = 1, kExtinguisher, kCart, kSaw, kTrowel, kPalette };
  /// What comes and goes together.
  enum class Group { FirstTools, CartForPots, CartWithNewPots, SecondTools, CartForWood, Pieces, Colours, Bottle };
  struct Hint;

  void buildStatue();
  void buildLawn();
  void buildTrayAndDragon();
  void buildTools();
  void buildClosing();
  void fullscreenSmoke();
  void dragonMove();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // Trays and hints.
  void ToolCome(Group group);
  void ToolBack(Group group);
  Action bring(Group group);
  Action takeAway(Group group);
  Action goOn(Step step);
  Action HandOneWay(const Hint& hint);
  void moveTray(Tool first, const Action& motion);
  void moveCart(const Action& motion);

  // A thing's turn in the hand.
  void pick(Sprite* thing, Step holding);
  void pickTool(Tool tool, Step holding);
  bool isOverCart(const Sprite* thing) const;
  void sendBack(Step pickAgain);
  void sendToolBack(Tool tool, Step pickAgain);

  // The dragon, the fires and the flower pots.
  void pickFirstTool();
  void enchantDragon();
  void MovesStar();
  void sprayFires();
  void putOut(int fire);
  void finishSpraying();
  void pickBurntPot();
  void loadBurntPot();
  void pickNewPot();
  void setNewPot();

  // The logs.
  void pickSaw();
  void sawLogs();
  void cutLogs(int number);
  void finishCut(int number);
  void pickWood();
  void loadWood();

  // The statue.
  void openPieces();
  void pickPiece();
  void setPiece();
  void pickTrowel();
  void rubCracks();
  void finishCracks();
  void openColours();
  void pickColour();
  void paint();
  void drawStroke(Point from, Point to);
  void finishPainting();
  void sendBrushBack();

  // The closing.
  void pourLiquid();
  void flyMove();

  Step Step_No = Step::Watch;
  Sprite* inHand = nullptr;
  Point Tool_Home;
  int Fire_Hits = 0;
  int Fires_Out = 0;
  int Pot_Index = 0;
  int Pot_Count = 0;
  int Wood_Index = 0;
  int Wood_Count = 0;
  int Piece_Index = 0;
  int Piece_Count = 0;
  int Crack_Count = 0;
  int Colour_Index = 0;
  int Paint_Count = 0;
  /// The cells of the statue that have had their dab of paint. None gets a second, which keeps the stencil small.
  std::set<std::pair<int, int>> dabbed;
  ToolSound loopSound;
  ToolSound flySound;

  Sprite* Statue;
  Sprite* Paint_Statue;
  DrawNode* Paint_Stencil;
  Numbered<Sprite*, 46> Paint_Point;
  Numbered<Sprite*, 9> Crack, Crack_Pointer;
  Numbered<Sprite*, 4> Shadow, Piece_Thumb, Piece_Hand, Piece_Placed;
  Numbered<Sprite*, 5> Brush_Thumb, Brush_Hand;
  Sprite* Popup_Panel;

  Numbered<Sprite*, 2> Log;
  Numbered<Sprite*, 3> Wood_Piece;
  Numbered<Sprite*, 4> Flower_Pot;
  Numbered<Particles*, 3> Fire;
  Numbered<Sprite*, 3> Fire_Pointer, Fire_Zone;
  Sprite *Cart_Back, *Cart_Front;
  Skeleton* Dragon;

  Numbered<Sprite*, 3> Tray_Slot;
  Numbered<Sprite*, 6> Tool_Icon;
  Numbered<Sprite*, 5> Tool_Use;
  Sprite* Tip_Sprite;
  ScenePointer* Hint_Pointer;

  Sprite *Miracle_Liquid, *Pink_Fly;
  Numbered<Sprite*, 2> Butterfly;
  Particles *Dragon_Flame, *Magic_Spark, *Sawdust_Particle, *Spray_Particle, *Blast_Particle, *Garden_Smoke;
};

}  // namespace fw
