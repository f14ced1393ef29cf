#pragma once

#include "activities/kit/activity.h"

namespace fw {

/// The mermaid, activity 2. The prince has been turned to stone: chip him out, wake him, clean him up and feed him.
class Prince_Rescue_View : public Activity {
 public:
  static ScenePtr createScene();
  Prince_Rescue_View();

 private:
  /// In the order of play, three to a tray. The images and the hints share these numbers.
  enum Tool { kHammer = 1, kSpray, kStethoscope, kFrogs, kTowel, kEyeDrops, kBreathTool, kApple, kCake };
  enum class Doing { Watching, Choosing, Carrying, TappingFrogs };

  void buildPrince();
  void buildTools();
  void buildZones();

  // The trays, and leading the child from one tool to the next.
  void raiseTray(Tool first, float delay);
  void dropTray(Tool first, float delay);
  void slideThumbs(Tool first, float delay, const Action& slide);
  void OneWayHand(Tool tool);
  void markTargets(Tool tool);
  void aimZone(int zone, Point at);
  Action offer(Tool tool);
  Action refill(Tool tool);
  Action tick();
  Action praise(const char* particles, Point at, float scale = 1);
  Action praiseAtZone(const char* particles, int zone, float scale);
  Action nextTarget(Point at);
  Action princePlays(const char* animation);

  // Touches.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void pick(Tool tool);
  void leaveFinger();
  bool landsOn(int zone);

  // The tasks.
  void carryHammer();
  void strike(int spot);
  void finishHammer();
  void sprayFace();
  void listenToHeart();
  void startFrogs();
  void shooFrog(int frog);
  void finishFrogs();
  void rubDirt();
  void finishTowel();
  void carryEyeDrops();
  void dripInto(int eye);
  void finishEyeDrops();
  void giveBreath();
  void feed(Point mouth, const char* munch);
  void feedApple();
  void feedCake();

  // Timers. A later request replaces one that is still waiting.
  void touch_manage() { Busy = Doing::Choosing; }
  void unlockAfter(float seconds) { scheduleOnce(&Prince_Rescue_View::touch_manage, seconds); }
  void Happy_Ani();
  void Sad_Ani();
  void Hammer_Sound() { audio::play("HS_Hammer.mp3"); }
  void Beep_Sound() { audio::play("beep.mp3"); }
  void Drop_Sound() { audio::play("drop.mp3"); }

  Doing Busy = Doing::Watching;
  /// The tool picked last, and where it came from.
  Tool Tool_No = kHammer;
  Point Pick_Home;
  int Hammer_Hits = 0;
  int Frogs_Away = 0;
  int Drops_Given = 0;
  ToolSound Rub_Sound;
  ToolSound Frog_Sound;

  Skeleton* Prince;
  Numbered<Sprite*, 3> Frog;
  Sprite* Stone_Overlay;
  /// The heart monitor that comes on with the stethoscope.
  Sprite* Stethoscope;
  Numbered<Sprite*, 9> Thumb;
  Numbered<Sprite*, 9> In_Hand;
  Particles* Spray_Particle;
  Numbered<Sprite*, 2> Eye_Drop;
  DragTip* Drag_Tip;
  Numbered<DragTip*, 6> Rub_Zone;
  Numbered<DragTip*, 4> Drop_Zone;
};

}  // namespace fw
