#pragma once

#include <array>

#include "activities/kit/step_lock.h"

namespace fw {

class DrawNode;

/// The witch's table, in the middle of `Medusa_human`. Set up the stand, brew the potion with thirteen tools, and draw
/// the sparkle that fills the bottle. It then pops itself; it has no finale and stores nothing.
class Medusa_Magic : public StepLockActivity {
 public:
  static ScenePtr createScene();
  Medusa_Magic();

  /// The two scenes show the same book. Its first task is the search.
  static constexpr int kTasks = 12;
  static TaskBook::Style recipeBook();

 private:
  /// A step that waits for a pick answers only once the lock is open.
  enum class Step { PickTool, HoldTool, PickDot, DrawStroke };
  /// In the order of use, and numbered as their tray icons are.
  enum Tool {
    kStand = 1,
    kLeftBowl,
    kRightBowl,
    kLeftCandle,
    kRightCandle,
    kLightingWand,
    kBlueLiquid,
    kRedLiquid,
    kPurpleBottle,
    kGreenBottle,
    kApple,
    kStirringWand,
    kPotionBottle,
  };
  /// One side of the stand, and what goes into its bowl.
  struct Burner {
    Sprite* bowl;
    Sprite* candle;
    Particles* fire;
    Sprite* fireShadow;
    Sprite* liquid;
    Sprite* inside;
    Particles* splash;
    Sprite* bottle;
    Particles* stream;
    Particles* smoke;
  };
  struct Stroke {
    Sprite* firstDot;
    Sprite* secondDot;
    Sprite* image;
    Colour colour;
  };

  void buildStand();
  void buildBrews();
  void buildPaper();
  void addStroke(const char* dot, Point from, Point to, const char* image, Point at, Colour colour);
  void buildTools();
  Setup<Particles> addUnseen(const char* particles, Point at);

  // Touches.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // The tray and the tool in hand.
  void panel_move_method(int set);
  Sprite* inHand() const;
  void pickTool();
  void carryTool();
  void returnTool();
  void letGo(Tool next);
  void dropTool();
  Action applaud(Point at);
  Action praiseThenOffer(Point at, bool ticks, int set);

  // What each tool does.
  void putUpStand();
  void placeBowl(const Burner& side, int nextSet);
  void placeCandle(const Burner& side, Tool candle, int nextSet);
  void lightCandle();
  void addLiquid(const Burner& side, int nextSet);
  void pourBottle(const Burner& side, const char* images, int nextSet);
  void sinkApple();
  void stir();
  void raisePotion();

  // The sparkle on the paper.
  void pickDot();
  void drawStroke();
  void joinStroke();
  void abandonStroke();
  void fillPotion(Point praisePlace);

  Step step = Step::PickTool;
  Tool tool = kStand;
  int Lit_Count = 0;
  /// Moves of the stirring finger. A fly-back keeps them.
  int Stir_Progress = 0;
  int strokesJoined = 0;

  DragTip* Drag_Tip;
  DragTip* Drop_Zone;
  Sprite* Stand;
  Sprite* Stand_Up;
  Burner left;
  Burner right;
  Sprite* Apple;
  Sprite* Potion;
  Layer* Dot_Layer;
  std::vector<Stroke> strokes;
  Numbered<Sprite*, kPotionBottle> Tool_Icon;
  Sprite* Bowl_Drag;
  Sprite* Wand;
  DrawNode* Band_Draw;
};

}  // namespace fw
