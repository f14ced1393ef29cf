#pragma once

#include <functional>
#include <span>
#include <vector>

#include "activities/kit/activity.h"
#include "activities/kit/tool_tray.h"

namespace fw {

/// An activity in which a patient is treated with eight tools, strictly one after another.
/// The scene `offer`s each tool in its turn, and this picks it up, carries it and flies it back after a miss. The
/// tool's `onMove` tests for its target, calls `startWork` on a hit, and ends with `finishStep`, or `offerAgain` if
/// there is more.
class Treatment : public Activity {
 protected:
  enum class ToolState { Waiting = 0, Pickable = 1, InHand = 2, AtWork = 3, FlyingBack = 10 };

  /// A part of a tool that has a node of its own, as the milk in a bottle has. It comes and goes with the tool.
  struct Piece {
    Node* node;
    Point offset;
  };
  struct Tool {
    /// What the child touches to pick it up, and where it flies back to.
    Sprite* icon = nullptr;
    /// What `inHand` shows. Null for a tool that is all `pieces`, and for a loose one.
    const char* image = nullptr;
    /// It lies in the scene, and the icon itself is carried.
    bool loose = false;
    std::vector<Piece> pieces;
    /// Where `dragTip` is held, from the finger.
    Point tip;
    Point hintFrom;
    Point hintTo;
    /// After a miss. A tool whose targets are marked by arrows may leave it to them.
    bool hintReturns = true;
    // Each runs after the common part of the pick, the move or the release.
    std::function<void()> onPick;
    std::function<void()> onMove;
    std::function<void()> onMiss;
  };

  explicit Treatment(const char* screen);

  // The stage. The scene calls these in its own drawing order.
  void addTray(ToolTray::Style style) { tray.emplace(*this, std::move(style)); }
  /// `inHand` and `dragTip`.
  void addInHand();
  void addBook(const char* page, Point closedAt = {329, 253});

  /// Makes a tool the one to pick, and points the way.
  void offer(Tool tool);
  /// Waits for a single tap on the target instead.
  void offerTap(Sprite* target, Point hintAt, std::function<void()> onTap);
  /// The tool has found its target: it leaves the finger, and will not fly back by itself.
  void startWork() { state_ = ToolState::AtWork; }
  /// The same tool may be picked for its next target, with no new hint.
  void offerAgain();
  /// For `inHand` or a piece: half a second back to the icon of the tool now offered, and out of sight.
  Action backToTray() const;
  /// Ticks the book and calls `toolGo`.
  Action finishStep(int step);
  /// A step is over: lead on to the next.
  virtual void toolGo(int step) = 0;

  /// Tweezers: `inHand` and the lower jaw close on a splinter, tug it out, drop it and go back to the tray, in 2.4 s.
  /// The splinter's opacity becomes `kDone`; `onLoose` runs as the jaws close.
  void pluck(Sprite* splinter, Sprite* lowerJaw, Action onLoose);

  /// The hint hand: the hint layer's, or from `pointWith` on the scene's own. Each hint hides the one before.
  void OneWayMove_New(Point from, Point to);
  void TapEffect_New(Point at);
  void HideHand_New();
  /// A scene that has a hand of its own, drawn among its things, points with that from now on.
  void pointWith(HintHand* hand) { ownHand_ = hand; }
  /// Arrows 1, 2, ... jump at the targets.
  void markWithArrows(std::span<const Point> targets);
  /// The hand goes, and the finger gets a click and a sparkle.
  void pickFeedback();
  void toolEndParticle(Point at) { sparkle(kRichPraise, at); }
  /// The finale, after a delay.
  void ViewEndParticle(float delay);
  static void playTraySound();

  // A scene with further things to touch overrides these, and calls them too.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  ToolState toolState() const { return state_; }

  std::optional<ToolTray> tray;
  /// The one sprite that shows whichever tool has been picked from the tray.
  Sprite* inHand = nullptr;
  Sprite* dragTip = nullptr;
  SoundGate* soundGate;
  ToolSound loopSound;

 private:
  void pickUp();
  void carry();
  void sendBack();

  Tool tool_;
  Point home_;
  std::function<void()> onTap_;
  ToolState state_ = ToolState::Waiting;
  HintHand* ownHand_ = nullptr;
};

}  // namespace fw
