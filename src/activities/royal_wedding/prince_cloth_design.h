#pragma once

#include <span>

#include "activities/kit/activity.h"

namespace fw {

class DrawNode;
class ProgressTimer;

/// The royal wedding, activity 4. The prince needs a suit: measure him, then cut, colour, press, sew and trim it.
/// The tools come one at a time, and the first six are used twice.
class Prince_Cloth_Design : public Activity {
 public:
  static ScenePtr createScene();
  Prince_Cloth_Design();

 private:
  /// What the child may do now.
  enum class Step {
    Watch,  ///< nothing: something is arriving, flying back or playing out
    PickTool,
    HoldTool,
    TapScissors,
  };
  enum Tool { kTape = 1, kScissors, kSprayGun, kIron, kMachine, kNeedle, kTrimmer, kSash };
  using Checkpoints = std::span<Sprite* const>;

  void buildFittingRoom();
  void buildWorktable();
  void buildStand();
  void buildTools();
  void buildTargets();

  // The tray.
  void ToolCome(Tool tool);
  void ToolOut(Tool tool);
  void touch_manage();
  void unlockAfter(float seconds);
  void offerSecondUse(float delay);
  Action showThumb();
  Action tickTask();

  // Hints and praise.
  void OneWayHand(Tool tool);
  void hideHints();
  void pointFromThumb(Point to, float delay);
  void blinkAt(Point at, float delay);
  Action arrowAt(Point at, float scale = 1);
  Action praiseAt(Point at, float scale = 1, const char* file = "Gen_Par.plist");

  // The tool in hand.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void pickTool();
  void startTool();
  void dropOnTarget();
  void quietTool();
  void hintAfterMiss();
  void aimAt(Point target, float scale = 2);

  // Measuring and cutting.
  void measure(Point from, Point to, ProgressTimer* bar, float percentage, int firstNote);
  void measureHeight();
  void measureShoulders();
  void layScissors();
  void cut();
  void finishShirtCut(const Action& path);
  void finishPantCut(const Action& path);
  void Scissor_Anim();

  // Colouring and pressing.
  Particles* paintMist() const { return secondUse ? Spray_Blue : Spray_Red; }
  void spray(Checkpoints points, const Sprite* paint, DrawNode* stencil);
  void putGunAway(const Action& flight);
  void finishColouring(Sprite* garment, Sprite* whiteCloth);
  void shirtColoured();
  void pantColoured();
  bool rub(Checkpoints points, Sprite* overlay, Particles* effect);
  void finishRubbing(Particles* effect);
  void iron();
  void shirtPressed();
  void pantPressed();

  // Sewing.
  void lowerMachine();
  void machineArrived();
  void raiseMachine(float delay);
  void sew();
  void finishShirtSeam(const Action& path);
  void finishPantSeam(const Action& path);
  void Stitching_Anim();

  // On the stand.
  void sewButton(Point first, Point second);
  void sewFirstButton();
  void sewOtherButtons();
  void trimThreads();
  void dressPrince();

  Step Touch_Step = Step::Watch;
  /// The tool in the tray.
  Tool Tool_No = kTape;
  /// It has done its first job: the height, the shirt or the top button.
  bool secondUse = false;
  /// The machine stands ready for a tap, whatever the step.
  bool Sew_Gate = false;
  int cutsMade = 0;
  int seamsSewn = 0;
  ToolSound toolLoop;

  Sprite* Prince_Sprite;
  Numbered<Sprite*, 5> Measure_Book;
  ProgressTimer* Height_Bar;
  ProgressTimer* Shoulder_Bar;

  Layer* Zoom_Layer;
  /// The table, and the lengths of cloth that the shirt and the trousers are cut from.
  Numbered<Sprite*, 3> Zoom_Bg;
  // In each pair the first is the garment, and the second what lies on it: a cutting line, wrinkles or loose threads.
  Numbered<Sprite*, 2> Shirt_Cut;
  Numbered<Sprite*, 2> Pant_Cut;
  Numbered<Sprite*, 2> Iron_Shirt;
  Numbered<Sprite*, 2> Iron_Pant;
  Numbered<Sprite*, 2> Extra_Thread;
  /// The seams of the shirt and of the trousers.
  Numbered<Sprite*, 2> Stitch_Shirt;
  Sprite* Red_Shirt;
  Sprite* Blue_Pant;
  Sprite* Shirt_Paint;
  Sprite* Pant_Paint;
  DrawNode* Shirt_Stencil;
  DrawNode* Pant_Stencil;
  Sprite* Cloth_Stand;
  Sprite* Pant_Fold;
  Numbered<Sprite*, 5> Gold_Button;

  Numbered<Sprite*, 8> Thumb;
  Numbered<Sprite*, 8> Tool_Use;
  Sprite* Gun_Spray;
  /// Drawn over the cloth, which passes under its arm.
  Sprite* Sew_Machine;
  Particles* Spray_Red;
  Particles* Spray_Blue;
  Particles* Iron_Smoke;
  Particles* Cream_Particle;

  // Never shown. A checkpoint's opacity counts the work done on it.
  Sprite* Tip_Sprite;
  Sprite* Drop_Zone;
  Numbered<Sprite*, 10> Shirt_Point;
  Numbered<Sprite*, 10> Thread_Point;
  Numbered<Sprite*, 8> Pant_Point;
};

}  // namespace fw
