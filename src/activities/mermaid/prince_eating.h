/*
 * Declares a touch-driven activity that walks one fixed list of steps through three dishes, each
 * with its own builder and its own group of nodes. The three touch overrides are where input
 * enters, and the current step decides what a touch may do. Small carry, return, pour, rub and
 * feed helpers serve several dishes, while the dish-specific methods supply the nodes and the
 * follow-up actions. Progress lives in the step, three counters and the node pointers, which all
 * these methods share. The pointers have no initial value here, so the nodes must be built before
 * a method reads them.
 */
#pragma once

#include "activities/kit/step_lock.h"

namespace fw {

// Enough for the pointer member Glass_Fill; a source file that calls its methods needs the full
// type.
class ProgressTimer;

/// The mermaid, activity 1. Make the prince's breakfast and feed it to him: cornflakes, a sandwich, mango juice.
class Prince_Eating : public StepLockActivity {
 public:
  static ScenePtr createScene();
  Prince_Eating();

 private:
  /// In the order of play. A step that waits for a pick or a tap answers only once the lock is open.
  enum class Step {
    // The values run without gaps from 0 here to 40 at Finished, and advanceStep takes a count, so
    // the order is part of the logic. From PickMilk (1), the default count of 1 leads to HoldMilk
    // (2). A step inserted between two others changes where larger counts land.
    ChooseCornflakes,
    PickMilk,
    HoldMilk,
    PickCornflakes,
    HoldCornflakes,
    PickBanana,
    HoldBanana,
    PickStirringSpoon,
    Stir,
    PickSpoon,
    Scoop,
    HoldSpoonful,
    ChooseSandwich,
    PickLowerSlice,
    HoldLowerSlice,
    PickButterKnife,
    SpreadButter,
    OpenJam,
    DipJamKnife,
    PickJamKnife,
    SpreadJam,
    PickUpperSlice,
    HoldUpperSlice,
    PickCutKnife,
    HoldCutKnife,
    PickPiece,
    HoldPiece,
    ChooseJuice,
    OpenMixer,
    PickMango,
    HoldMango,
    PickJuiceMilk,
    HoldJuiceMilk,
    CloseMixer,
    StartMixer,
    StopMixer,
    PickJar,
    HoldJar,
    PickGlass,
    HoldGlass,
    Finished,
  };
  enum class Arrival { Panel, Cornflakes, Spoon, Sandwich, CutKnife, Juice, Glass };
  // Arrival has a single Panel, but leaving is split by dish, since lowerPanel needs the chosen
  // icon and the hint that follows.
  enum class Departure { PanelForCornflakes, Bowl, PanelForSandwich, CutKnife, Plate, PanelForJuice };
  enum class Leftovers { Cornflakes, Sandwich, Juice, Mixer, Glass };
  struct Pour;
  using Nodes = std::initializer_list<Node*>;

  void buildRoom();
  void buildDishPanel();
  void buildCornflakes();
  void buildSandwich();
  void buildJuice();
  Setup<Sprite> addWaiting(const char* image, Point workingPlace);

  // Bringing things on and taking them off.
  void ToolCome(Arrival arrival);
  void raisePanel();
  // An initializer_list does not own its elements: the arrays behind a braced argument last only
  // until the calling expression ends. An action that runs later must hold copies of the node
  // pointers, not the list.
  void bringSet(std::initializer_list<Nodes> rows);
  void bringTool(Nodes parts, Point by, float hintDelay, int hint);
  void ToolOut(Departure departure);
  void lowerPanel(Sprite* chosen, Action nextHint);
  void tool_hide_method(Leftovers leftovers);
  Action shineAt(const Node* item);

  // Touches.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  // Takes no argument and changes no member, so the answer follows from the current state, such as
  // the step.
  const Node* wanted() const;
  void advanceStep(int by = 1);
  void chooseDish(Arrival set, float seconds, Departure panel);
  void lift(Node* item, Node* shadow = nullptr);
  void takeInHand(Node* resting, Node* inHand);
  bool carryTo(const Node* target, Node* item);
  bool carryTipTo(const Node* target, Nodes parts, Point tipOffset = {});
  // The default argument is evaluated anew at each call, so calls that leave out restore do not
  // share one action object.
  void sendBack(Node* item, int hint, Action restore = wait(0));
  void putBack(Node* item, Node* shadow, int hint);
  void returnTool(Node* inHand, Node* resting, int hint);
  void returnRubber(Node* inHand, Node* resting, int hint);

  // What the dishes share.
  void land();
  Action praiseAndTick(float delay, const Node* at);
  void pour(const Pour& how, Sprite* item, Sprite* shadow, Sprite* contents, Action followUp);
  void pourMilk(Point at, Sprite* carton, Sprite* shadow, Sprite* contents, Action followUp);
  bool rub(Node* tool, Point tipOffset, const Node* target, const char* soundFile, float gateSeconds);
  bool finishRub();
  // Receives both ways to go on: nextBite while food remains, and the dish's departure when
  // wasLast is true.
  void feed(float praiseDelay, bool wasLast, Action nextBite, Departure dish);
  Action princePlays(const char* animation);
  Action cheer();

  // The cornflakes.
  void liftOverBowl(Node* item, Node* shadow);
  void carryMilk();
  void carryCornflakes();
  void carryBanana();
  void stir();
  void scoop();
  void carrySpoonful();

  // The sandwich.
  void takeSlice(const char* stackLeft);
  void carrySlice(Sprite* layer, Point landing, Action followUp);
  void returnSlice(const char* stack);
  void takeButterKnife();
  // Serves both butter and jam, so the knife, its tip offset and the layer come from the caller.
  void spread(Node* knife, Point tipOffset, Node* layer, Action tidyUp, Action followUp);
  void openJam();
  void dipJamKnife();
  // Has no step of its own, unlike openJam, so it must be set off from within another step.
  void closeJam();
  void carryCutKnife();
  void takePiece();
  void carryPiece();

  // The juice.
  void moveMixerLid(const char* image, Action followUp);
  void carryMango();
  void carryJuiceMilk();
  void startMixer();
  void stopMixer();
  void carryJar();
  void carryGlass();

  Step step = Step::ChooseCornflakes;
  /// Moves of the finger that counted towards the present rub. A fly-back keeps them.
  int Rub_Progress = 0;
  // Scoop and HoldSpoonful appear once in Step, so repeated spoonfuls have to be told apart by
  // this count.
  int Spoonful_Count = 0;
  /// The pieces are eaten from the last to the first.
  int Piece_Index = 4;

  Skeleton* Prince;
  DragTip* Drag_Tip;
  DragTip* Mouth_Drop_Zone;
  SoundGate* Sound_Gate;
  Particles* Shine_Particle;

  Layer* Dish_Panel;
  Sprite* Cornflake_Icon;
  Sprite* Sandwich_Icon;
  Sprite* Juice_Icon;

  Sprite* Milk_Shadow;
  Sprite* Milk;
  Sprite* Cornflakes_Shadow;
  Sprite* Cornflakes_Box;
  Sprite* Banana_Shadow;
  Sprite* Banana;
  Sprite* Bowl_Shadow;
  Sprite* Bowl;
  Sprite* Milk_In;
  Sprite* Cornflakes_In;
  Sprite* Banana_In;
  Sprite* Bowl_Mix;
  Sprite* Bowl_Up;
  DragTip* Bowl_Drop_Zone;
  Sprite* Spoon;
  Sprite* Spoon_In_Hand;

  Sprite* Dish;
  Sprite* Bread_Shadow;
  Sprite* Bread_Stack;
  Sprite* Butter_Dish;
  Sprite* Butter_Knife;
  Sprite* Sandwich_Plate;
  Sprite* Sandwich;
  // Piece_Index starts at 4 for the last piece, so numbering begins at 1 and the order is 4, 3, 2,
  // 1. The same number must pick the piece here and its partner in Cut_Piece_In_Hand.
  Numbered<Sprite*, 4> Cut_Piece;
  Numbered<Sprite*, 4> Cut_Piece_In_Hand;
  Sprite* Bread_Down;
  Sprite* Butter_Layer;
  Sprite* Jam_Layer;
  Sprite* Bread_Up;
  Sprite* Jam_Jar_Shadow;
  Sprite* Jam_Jar_Down;
  Sprite* Jam_Knife;
  Sprite* Jam_Jar_Up;
  Sprite* Jam_Jar_Knife;
  Sprite* Jam_Cap_Shadow;
  Sprite* Jam_Cap;
  Sprite* Bread_In_Hand;
  Sprite* Butter_Knife_Tool;
  Sprite* Butter_Knife_In_Hand;
  Sprite* Jam_Knife_In_Hand;
  Sprite* Cut_Knife;
  Sprite* Cut_Knife_In_Hand;

  Sprite* Mixer_Base;
  Sprite* Mango_Inside;
  Sprite* Milk_Inside;
  Sprite* Mixer_Juice;
  Sprite* Mixer_Jar;
  Sprite* Mixer_Cap;
  Sprite* Mixer_Button;
  Sprite* Mango_Dish_Shadow;
  Sprite* Mango_Dish;
  // Separate from the cornflakes' Milk and Milk_Shadow; pourMilk takes the carton and shadow as
  // parameters, so it can work with either pair.
  Sprite* Juice_Milk_Shadow;
  Sprite* Juice_Milk;
  DragTip* Mixer_Drop_Zone;
  Sprite* Glass_Shadow;
  Sprite* Glass_Back;
  ProgressTimer* Glass_Fill;
  Sprite* Glass_Straw;
  Sprite* Glass_Up;
  Sprite* Juice_Pour;
};

}  // namespace fw
