#pragma once

#include <span>

#include "activities/kit/activity.h"

namespace fw {

class DrawNode;

/// The prince's rescue, activity 1. Empty the old boat, mend it, cut a new oar, then paint and decorate it.
class Boat_View : public Activity {
 public:
  static ScenePtr createScene();
  Boat_View();

 private:
  /// The course of the activity. `ToolOut` plays the three that take something away, `ToolCome` the others.
  enum class Stage {
    Fish = 1,
    Bucket,
    Hammer,
    TrayAway,
    PlankMarker,
    Saw,
    PlankAway,
    OarMarker,
    CutLine,
    OarAway,
    Paint,
    FlagShape,
    FlagColour,
    Stickers,
  };
  /// What the child may do now.
  enum class Step {
    Watch,  ///< nothing: something is arriving, flying back or playing out
    TapFish,
    PickBucket,
    HoldBucket,
    PickFullBucket,
    HoldFullBucket,
    PickHammer,
    HoldHammer,
    TapPlank,
    PickSaw,
    HoldSaw,
    TapOar,
    PutPenDown,
    HoldPen,
    PickBrush,
    HoldBrush,
    ChooseShape,
    ChooseColour,
    PickSticker,
    HoldSticker,
  };
  struct Hint {
    Point from;
    Point to;
  };
  static constexpr Hint kScoopHint{{271, 196}, {447, 477}};
  static constexpr Hint kPourHint{{446, 545}, {433, 674}};
  /// It starts on the hammer's head rather than on the broken oar above its slot, and ends where the finger puts the
  /// hammer's face on the loose board, far enough from the edge for the whole hand to show.
  static constexpr Hint kHammerHint{{479, 145}, {728, 372}};
  /// It ends where the finger puts the saw's teeth on the mark.
  static constexpr Hint kSawHint{{437, 221}, {540, 472}};

  void buildBoat();
  void buildRepairTools();
  void buildPopups();
  void buildPainting();
  void buildDecorations();
  void buildMarkers();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  Action allow(Step next);
  void hint(const Hint& path, float delay);
  void praise(Point at) { sparkle(kPraise, at); }
  void accept(Step next);
  void takeTool(Sprite* icon, Sprite* tool, Step holding);
  void carry(Sprite* tool, Point tipOffset);
  void returnTool(Sprite* icon, Sprite* tool, Step pickAgain);

  // What comes and goes between the tasks.
  void goOn(Stage next, float delay);
  void ToolCome();
  void ToolOut();
  void showFishArrows();
  void bringRepairTray();
  void showMarker(Point at, Step tap);
  void tapMarked(const Sprite* thing, Stage next);
  void openPlankPopup();
  void openOarPopup();
  void closePopup(std::initializer_list<Node*> parts);
  void bringTray(std::span<Sprite* const> icons, std::span<const Point> places, Step choose);
  void takeTrayAway(std::span<Sprite* const> icons);

  // The repairs.
  void tapFish();
  void pickBucket();
  void scoop();
  void pickFullBucket();
  void pour();
  void finishPour();
  void releaseFullBucket();
  void pickHammer();
  void hammerBow();
  void pickSaw();
  void sawPlank();
  void finishPlank();
  void releaseSaw();

  // The new oar.
  void Dot_Position();
  void putPenDown();
  void Tool1_Action();
  void liftPen();
  void cutOarOut();

  // The decorations.
  int touchedIcon(std::span<Sprite* const> icons) const;
  void pickBrush();
  void paint();
  void finishPainting();
  void chooseShape();
  void chooseColour();
  void hoistFlag(const std::string& image, Step chooseAgain);
  void pickSticker();
  void placeSticker();
  void bringDoneIn();
  void pressDone();
  void ViewCompleteParticle();

  Stage stage = Stage::Fish;
  Step step = Step::TapFish;
  /// Fish tapped out, buckets poured, paint checks covered or stickers placed; each stage starts at 0.
  int workCount = 0;
  /// The brush or sticker in hand.
  int choiceIndex = 1;
  int flagShape = 1;
  /// The dot that the pen reached last, and whether this stroke has touched it yet.
  int currentDot = 1;
  bool penEngaged = false;
  /// This stage has something to confirm.
  bool doneLive = false;
  ToolSound loopSound;

  Sprite* flagStick;
  Sprite* boatBack;
  Sprite* boatWater;
  Numbered<Sprite*, 5> fish;
  Sprite* boatFront;
  Sprite* crackStick;
  Sprite* boatUpShape;
  Numbered<Sprite*, 2> plank;

  Numbered<Sprite*, 5> traySlot;
  Sprite* bucketIcon;
  Sprite* bucket;
  Sprite* bucketWater;
  Particles* pourParticle;
  Sprite* hammerIcon;
  Sprite* hammer;

  Sprite* dimBg;
  Sprite* plankPopup;
  Numbered<Sprite*, 2> cutPiece;
  Sprite* saw;
  Particles* sawdustParticle;
  Sprite* stickPopup;
  Sprite* stick;
  Numbered<Sprite*, 12> dot;
  Sprite* penTip;
  Sprite* cutLineMark;
  DrawNode* lineDrawn;
  DrawNode* lineLive;
  Particles* wireParticle;

  DrawNode* paintMask;
  Sprite* paintLayer;
  Sprite* paintedBoat;
  Numbered<Sprite*, 50> paintCheck;
  Sprite* finalStick;
  Sprite* boatFlag;
  Numbered<Sprite*, 5> brushIcon;
  Numbered<Sprite*, 5> brush;
  Numbered<Sprite*, 5> flagShapeIcon;
  Numbered<Sprite*, 5> flagColourIcon;
  Numbered<Sprite*, 3> stickerIcon;
  Numbered<Sprite*, 3> sticker;

  Sprite* doneBtn;
  /// The first also marks the plank and the broken oar.
  Numbered<Sprite*, 5> fishArrow;
  /// Where the bucket is poured out, and later where the plank is sawn. Its opacity counts the saw's strokes.
  Sprite* cutTarget;
  Sprite* dragTip;
};

}  // namespace fw
