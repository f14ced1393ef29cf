#pragma once

#include "activities/kit/activity.h"
#include "activities/kit/tray_slot.h"

namespace fw {

/// The baby princess, activity 5. Drive the witch away, break the cage open, then feed, untie, comb and crown the
/// child.
class SavePrincess : public Activity {
 public:
  static ScenePtr createScene();
  SavePrincess();

 private:
  /// The task in hand, or the next one while the last is still playing out.
  enum class Step {
    BanishWitch,
    BreakLock,
    BringApple,
    BringKnife,
    SliceApple,
    CutRope,
    CombHair,
    BringCrown,
    SetGems,
    CastLastSpell,
    Done,
  };
  enum class Finger { Locked, Free, Holding };
  enum class TraySet { Rescue, Knife, Grooming };

  /// A tray slot, and the sprite that the child drags out of it.
  struct Tool {
    TraySlot* slot = nullptr;
    Sprite* inHand = nullptr;
  };

  void buildCave();
  void buildTray();
  void buildSpells();
  void buildApplePopup();
  void buildBabyTools();
  void buildCrownPopup();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void touchmanage() { finger = Finger::Free; }
  void unlockAfter(float seconds);
  /// Ticks a task that ended with a pop-up closing.
  void tickAndWakeBook();
  /// Ends the drag, and takes no other until `unlockAfter` says so.
  void advanceTo(Step next);

  std::vector<TraySlot*> slotsOf(TraySet set) const;
  void ToolCome(TraySet set);
  void ToolOut(TraySet set);
  /// The tool of this step; null where the step has none in the tray.
  const Tool* currentTool() const;
  void pickTool(const Tool& tool);
  void putBack(const Tool& tool, float delay = 0);
  void showHint();

  // The witch and the cage.
  void princessPlays(const char* animation, bool casting);
  Action launchSpell(Point target);
  void banishWitch();
  void breakLock();

  // The apple and the rope.
  void openApplePopup();
  void layKnifeOnApple();
  void chop();
  void finishSlice();
  void feedBaby();
  void cutRope();

  // The comb, the crown and the last spell.
  void combHair();
  void stopCombing();
  void openCrownPopup();
  void pickGem();
  void dragGem();
  void releaseGem();
  void crownBaby();
  void castLastSpell();
  void finishLastSpell();
  void end_particle();

  Step step = Step::BanishWitch;
  Finger finger = Finger::Locked;
  int sliceCount = 0;
  int gemCount = 0;
  int chosenGem = 1;
  float hairDirt = 1;
  ToolSound loopSound;

  Skeleton* baby;
  Skeleton* witch;
  Skeleton* princess;
  Sprite* openDoor;
  Sprite* closedDoor;
  Sprite* cageLock;
  Sprite* fedSlice;
  Sprite* rope;
  /// Never shown: the hair to be combed.
  Sprite* combTarget;
  /// Never shown: the princess's hand for a wand, and the hammer's head.
  Sprite* dropZone;

  Tool firstWand, hammer, apple, knife, sword, comb, crown, lastWand;
  Particles* hammerParticle;
  Particles* hairParticle;
  Particles* wandStartParticle;
  Particles* magicParticle;
  Particles* spellParticle;
  Particles* witchParticle;

  Layer* applePopup;
  Numbered<Sprite*, 5> appleSlice;
  Sprite* wholeApple;

  Layer* crownPopup;
  Numbered<Sprite*, 4> gemThumb;
  Numbered<Sprite*, 4> gemTarget;
};

}  // namespace fw
