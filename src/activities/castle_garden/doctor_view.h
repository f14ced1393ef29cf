#pragma once

#include "activities/kit/step_activity.h"

namespace fw {

class Label;
class ProgressTimer;

/// The castle garden, activity 1. The princess is ill in bed: cool her fever, mix her syrup and nurse her well again.
class Doctor_View : public StepActivity {
 public:
  static ScenePtr createScene();
  Doctor_View();

 private:
  /// What the child is doing, or is about to do.
  enum class Task { Thermometer, IceBag, OpenCabinet, Pour, Stir, Feed, Tissue, Injection, Cloth, Juice, FinalCheck };
  /// How far that task has come.
  enum class Step {
    Watch,  ///< something is arriving, flying back or playing out
    Pick,
    Hold,
  };
  enum Tool { kThermometer = 1, kIceBag, kTissue, kSyringe, kCloth, kDigitalThermometer };
  enum BowlPiece { kSaucer = 1, kBowlBack, kBrewBack, kSpoon, kBrewFront, kBowlFront };

  void buildBedroom();
  void buildTray();
  void buildSyrups();
  void buildAftercare();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // Trays and hints.
  void ToolCome(Task next);
  void ToolBack(Task done);
  void raiseTray(Sprite* icon);
  void raisePanel();
  void offer(Task next, float delay);
  void HandOneWay(Task hinted, float delay);
  Action finishTask(float pause, Task next);

  // A tool's turn.
  bool pick(Sprite* thing);
  bool pickFromTray(Tool tool);
  void aimAt(Point target, float scale);
  bool reaches(Point tip, const Node* target);
  void putToolBack(float delay);
  Sprite* iconOf(Tool tool) const;
  Sprite* spoon() const { return Bowl[kSpoon]; }

  // The fever.
  void takeTemperature();
  void coolForehead();
  void workOnFever(const char* loop, float quietAt, float praiseAfter);

  // The syrup.
  void openCabinet();
  void bringBowl();
  void generate_random(int lo, int hi);
  void pickSyrup();
  void pourSyrup();
  void pickSpoonToStir();
  void stir();
  void keepSpoonInBowl();
  void finishStirring();
  void serveSyrup();
  void pickSpoonToFeed();
  void feedSyrup();
  void setCrying(bool crying);

  // Getting better.
  void pickTissue();
  void wipeNose();
  void pickSyringe();
  void inject();
  void layCloth();
  void drinkJuice();
  void takeFinalReading();
  void progress_done();

  Task task = Task::Thermometer;
  Step Step_No = Step::Watch;
  /// Whatever follows the finger, and the tray icon that it came from, if any.
  Sprite* inHand = nullptr;
  Sprite* pickedIcon = nullptr;
  Point Tool_Home;
  ToolSound loopSound;
  int Picked_Syrup = 0;
  int Syrup_Count = 0;
  bool Stir_Started = false;
  float Reading_Value = 0;

  Skeleton* Princess;
  Numbered<Sprite*, 2> Tear_Drop;
  Sprite* Tray_Bar;
  Numbered<Sprite*, 7> Tool_Icon;
  Numbered<Sprite*, 6> Tool_Use;
  ProgressTimer* Thermo_Bar;
  Sprite* Bowl_Thumb;

  Layer* Popup_Layer;
  Numbered<Sprite*, 6> Syrup_Bottle;
  Numbered<Sprite*, 6> Syrup_Drop;
  Numbered<Sprite*, 6> Recipe_Icon;
  Numbered<Sprite*, 6> Recipe_Tick;
  Sprite* Tray_Panel;
  Numbered<Sprite*, 6> Bowl;
  Sprite* Bubble_Anim;
  Sprite* Spoon_Syrup;

  Sprite* Nose_Drip;
  Sprite* Juice_Glass;
  Numbered<Sprite*, 4> Glass_Part;
  Sprite* Red_Dot;
  Label* Reading_Label;
  /// Never shown: the working end of the tool in hand, and the place where it is wanted.
  Numbered<Sprite*, 2> Drop_Zone;
  ScenePointer* Hand_Pointer;
};

}  // namespace fw
