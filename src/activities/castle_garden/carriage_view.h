#pragma once

#include <array>
#include <vector>

#include "activities/kit/activity.h"
#include "activities/kit/tray_slot.h"

namespace fw {

/// The castle garden, activity 2. After the storm: wash Wren's carriage, then mend it from the crown to the wheel.
class Carriage_View : public Activity {
 public:
  static ScenePtr createScene();
  Carriage_View();

 private:
  /// What the child may do now.
  enum class Step {
    Watch,  ///< nothing: something is arriving, flying back or playing out
    PickTool,
    HoldTool,
    TapBucket,
    PickSponge,
    HoldSponge,
    PickPiece,
    HoldPiece,
  };
  enum class TraySet { Cleaning, Repairs, Spares, None };

  /// Something that is dragged out of a tray slot.
  struct Tool {
    TraySlot* slot = nullptr;
    Sprite* inHand = nullptr;
    /// Where it is held, from the finger.
    Point grip;
    Point hintFrom;
    Point hintTo;
    /// Tests for its target, after each move.
    void (Carriage_View::*work)() = nullptr;
  };
  /// A diamond or a pane of glass: its icon in a pop-up's tray, itself in hand, and the outline of its place.
  struct Piece {
    Sprite* thumb = nullptr;
    Sprite* use = nullptr;
    Sprite* shadow = nullptr;
  };
  /// A close-up in which pieces are set, in any order.
  struct Puzzle {
    Layer* popup = nullptr;
    std::vector<Piece> pieces;
    /// In the scene, for a piece in hand and for one that is set.
    int heldZ = 0;
    int setZ = 0;
    void (Carriage_View::*close)() = nullptr;
  };

  void buildCarriage();
  void buildCleaningTools();
  void buildCrownPopup();
  void buildSpares();
  void buildWindowPopup();
  Layer* addPopup();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void allow(Step next, float delay);
  void tickAndAllowPick(float delay);
  void pointTheWay(Point from, Point to, float delay);

  // The tray and its tools.
  void ToolCome(TraySet set);
  void bringCleaning();
  void bringRepairs();
  void bringSpares();
  void finish();
  /// Makes a tool the one that is due, and hints at it. It can be picked from `offerTool` on.
  void prepare(const Tool& next, float hintDelay);
  void offerTool();
  void pickTool();
  void moveTool();
  void releaseTool();
  Action putToolAway() const;

  // Cleaning.
  void brushDust();
  void tapBucket();
  void pickSponge();
  void soapCarriage();
  void releaseSponge();
  void finishSoaping();
  void dunkSponge();
  void hoseDown();
  void stopRubbing();
  void finishCleaning();

  // Repairs.
  void hammerDoor();
  void fitCrown();
  void closeCrown();
  void prepareLamp(float hintDelay);
  void hangLamp();
  void fitTyre();
  void fitWindow();
  void closeWindow();

  // The close-ups.
  void openPuzzle(Puzzle& next, float readyAfter);
  void pickPiece();
  void movePiece();
  void releasePiece();
  void closePuzzle();

  Step step = Step::Watch;
  /// The tool that is due, or in hand.
  Tool tool;
  Puzzle* puzzle = nullptr;
  const Piece* piece = nullptr;
  int piecesSet = 0;
  int fullFoam = 0;
  int Brush_Count = 0;
  int Lamp_No = 1;

  /// Never shown: where the hose's jet lands, and later where the new wheel is wanted.
  Sprite* Hit_Ring;
  SoundGate* Sound_Gate;

  Sprite* Door_Crack;
  Sprite* Tyre_Right;
  Sprite* Tyre_Damage;
  Sprite* Window_Left;
  Sprite* Glass_Crack;
  Numbered<Sprite*, 2> Lamp_Slot;
  Sprite* Crown_Damage;
  Sprite* Dust_Front;
  /// Never shown: its opacity measures the brushing that is left.
  Sprite* Dust_Back;
  std::vector<Sprite*> Foam;

  std::array<TraySlot*, 3> Tool_Slot;
  Sprite* Brush_Use;
  Particles* Brush_Dust;
  Sprite* Bucket_Use;
  Sprite* Sponge_Use;
  Particles* Soap_Bubbles;
  Particles* Water_Splash;
  Sprite* Pipe_Use;
  Particles* Pipe_Water;
  Sprite* Hammer_Use;
  Particles* Hammer_Sparks;
  Sprite* Crown_Use;
  Numbered<Sprite*, 2> Lamp_Use;
  Sprite* Tyre_Use;
  Sprite* Window_Use;
  Puzzle Crown_Popup;
  Puzzle Window_Popup;
};

}  // namespace fw
