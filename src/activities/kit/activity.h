#pragma once

#include <optional>

#include "activities/kit/sparkle.h"
#include "activities/kit/task_book.h"
#include "activities/kit/tools.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "frame/hint_layer.h"
#include "frame/motions.h"
#include "frame/numbered.h"
#include "frame/reward_panel.h"

namespace fw {

/// What every activity scene stands on: its opening, its touches, its task book and its end.
/// A scene builds its stage in its constructor, calls `addTaskBook`, and answers the three touch functions.
class Activity : public Scene {
 protected:
  struct Opening {
    /// For analytics; null reports nothing.
    const char* screen = nullptr;
    /// Empty for a scene that has no hint layer.
    std::optional<int> hintZ = 10;
    int panelZ = 10;
  };

  /// Reports the screen, drops any reward listener, builds the reward panel and the hint layer, and fits the scene.
  explicit Activity(const Opening& opening);

  // `touchPoint` is up to date in each. Every touch is claimed, and the book button has seen it first.
  virtual void touchBegan() = 0;
  virtual void touchMoved() {}
  virtual void touchEnded() {}
  bool isTouching(const Node* node) const { return node->contains(touchPoint); }

  void addTaskBook(TaskBook::Style style) { book.emplace(*this, std::move(style)); }
  /// Ticks the next task in the book.
  void listCall() { book->tick(); }
  void sparkle(const Sparkle& kind, Point at) { fw::sparkle(*this, kind, at); }

  /// Celebrates, puts the book away, and completes the activity three seconds later.
  void finale(const Sparkle& kind, Point at);
  /// Opens the next activity and brings NEXT in. Only the first call counts.
  void complete();

  coin_panal* coinPanel = nullptr;
  Hand_Indication* hints = nullptr;
  std::optional<TaskBook> book;
  /// The finger, in the scene's own space, and where it was at the event before.
  Point touchPoint;
  Point previousTouchPoint;

 private:
  bool onTouchBegan(const Touch& touch) final;
  void onTouchMoved(const Touch& touch) final;
  void onTouchEnded(const Touch& touch) final;
  /// A touch taken away, by a pop-up or the game going to the background, is not a release: the tool stays in hand.
  void onTouchCancelled(const Touch& /*touch*/) final {}
  void follow(const Touch& touch);

  bool completed_ = false;
};

}  // namespace fw
