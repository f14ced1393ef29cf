#pragma once

#include <vector>

#include "activities/kit/activity.h"

namespace fw {

/// An activity whose tasks come in one fixed order. The scene keeps its own step, which says what may be touched next;
/// the lock kept here is shut by every pick or tap, and stays shut until what that set going has played out.
class StepLockActivity : public Activity {
 protected:
  struct Hint {
    Point from;
    Point to;
  };
  struct Style {
    const char* screen;
    /// Both tables count from 1.
    std::vector<Hint> hints;
    std::vector<Point> pointerSpots;
    Sparkle praise = kPraise;
    Sparkle finale = with(with(kFinale, &Sparkle::duration, 2), &Sparkle::z, 101);
  };

  /// The scene starts locked.
  explicit StepLockActivity(Style style);

  /// The task book as these scenes have it, for `addTaskBook`.
  static TaskBook::Style stepLockBook(const char* page, std::vector<Point> ticks);

  bool isLocked() const { return locked_; }
  /// Shuts it, for a touch that has a feedback of its own.
  void lock() { locked_ = true; }
  /// Opens the lock.
  void TouchManage() { locked_ = false; }
  /// In place of any earlier such call that is still waiting.
  void unlockAfter(float seconds) { scheduleOnce(&StepLockActivity::TouchManage, seconds); }
  /// What every accepted pick or tap does first: shuts the lock, takes both kinds of hint away, and clicks.
  void acceptPick();

  /// The hand glides along hint `number` until the next pick. A number outside the table does nothing.
  void OneWayHand(int number);
  /// The pulsing pointer stands at spot `number` until the next pick. A number outside the table does nothing.
  void ArrowHand_method(int number);
  // The usual ends of a chain: show what to do next, and open the lock.
  Action offerHint(int number);
  Action offerPointer(int number);

  /// A missed tool's way back to `Pick_Home`, with its sound.
  Action flyHome() const { return flyBack(Pick_Home, "tool_back_to_place.mp3"); }

  /// Step praise.
  void ToolEnd(Point at) { sparkle(style_.praise, at); }
  /// The same as an action, wherever the node is by then.
  Action praiseAt(const Node* node);
  /// The finale, and three seconds later the completion.
  void ViewCompleteParticle() { finale(style_.finale, kCentre); }

  Sprite* Fixed_Pointer;
  /// Where the thing picked last came from.
  Point Pick_Home;

 private:
  Style style_;
  bool locked_ = true;
};

}  // namespace fw
