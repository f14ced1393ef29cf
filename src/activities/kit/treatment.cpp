/*
 * Takes one tool at a time through its states: an offer makes it Pickable, a touch on its icon
 * InHand, and a release FlyingBack and then Pickable again. The scene's onMove leaves that circle
 * by calling startWork, after which moves and releases are ignored until the next offer. A tap
 * target goes from Pickable straight to AtWork. Hints go to the scene's own hand if it has one,
 * and otherwise to the hint layer.
 */
#include "activities/kit/treatment.h"

#include <utility>

namespace fw {
namespace {

constexpr float kHandTilt = -50;
constexpr float kFlightSeconds = 0.5f;

/// Takes a copy, since the callback may offer the next tool and so replace itself.
void call(std::function<void()> callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) callback();
}

}  // namespace

Treatment::Treatment(const char* screen) : Activity({.screen = screen, .hintZ = 20}), soundGate(add<SoundGate>()) {}

void Treatment::addInHand() {
  inHand = add<Sprite>("wood_log_tool_use_01_deer.png").hidden();
  dragTip = add<DragTip>();
}

void Treatment::addBook(const char* page, Point closedAt) {
  addTaskBook({.page = page, .ticks = tickColumn(8), .closedAt = closedAt, .replaySparkle = kRichPraise});
}

// A tool's turn.

void Treatment::offer(Tool tool) {
  tool_ = std::move(tool);
  // Read now, because a loose icon follows the finger and its own position is then no longer the
  // way home.
  home_ = tool_.icon->position();
  // touchBegan takes a set `onTap_` to mean a tap target, so one left from an earlier offer would
  // keep this tool from being picked up.
  onTap_ = nullptr;
  state_ = ToolState::Pickable;
  OneWayMove_New(tool_.hintFrom, tool_.hintTo);
}

void Treatment::offerTap(Sprite* target, Point hintAt, std::function<void()> onTap) {
  // Replaces the whole tool, so no piece or callback of the one before stays behind.
  tool_ = {.icon = target};
  onTap_ = std::move(onTap);
  state_ = ToolState::Pickable;
  TapEffect_New(hintAt);
}

void Treatment::offerAgain() {
  tool_.icon->setVisible(true);
  state_ = ToolState::Pickable;
}

// The icon's place is read when the action is built, so build it before the next tool is offered.
Action Treatment::backToTray() const { return sequence(moveTo(kFlightSeconds, tool_.icon->position()), hide()); }

Action Treatment::finishStep(int step) {
  return [this, step] {
    listCall();
    toolGo(step);
  };
}

void Treatment::pluck(Sprite* splinter, Sprite* lowerJaw, Action onLoose) {
  startWork();
  splinter->setOpacity(kDone);
  lowerJaw->setZ(0);
  splinter->setZ(1);
  inHand->setZ(2);

  const Point at = splinter->position();
  const Action tug = sequence(wait(0.4f), backOut(moveTo(0.1f, at + Point{0, 70})), wait(0.4f), backToTray());
  inHand->run(backIn(moveTo(1, at - Point{40, 30})), std::move(onLoose), tug,
              [icon = tool_.icon] { icon->setVisible(true); });
  lowerJaw->run(backIn(moveTo(1, at - Point{30, 30})), tug);
  // The 1.4 s are the jaws' approach of 1 s and the 0.4 s before their tug, so the splinter jerks
  // up with them. An `onLoose` that takes time would leave `inHand` behind the other two.
  splinter->run(wait(1.4f), moveTo(0.1f, at + Point{60, 100}), wait(0.4f), moveTo(0.5f, at - Point{0, 1000}));
}

// Touches.

void Treatment::touchBegan() {
  if (state_ != ToolState::Pickable || !isTouching(tool_.icon)) return;
  pickFeedback();
  if (!onTap_) return pickUp();
  startWork();
  call(onTap_);
}

void Treatment::touchMoved() {
  if (state_ != ToolState::InHand) return;
  carry();
  call(tool_.onMove);
}

void Treatment::touchEnded() {
  if (state_ != ToolState::InHand) return;
  sendBack();
  call(tool_.onMiss);
}

void Treatment::pickUp() {
  state_ = ToolState::InHand;
  if (tool_.image) {
    // A tool that whirrs in the hand would otherwise whirr once more for every pick.
    inHand->stopActions();
    inHand->setImage(tool_.image);
    inHand->setVisible(true);
  }
  for (const Piece& piece : tool_.pieces) {
    piece.node->stopActions();
    piece.node->setVisible(true);
  }
  // A tray icon disappears while `inHand` or the pieces stand for it; a loose one is itself what
  // is carried.
  tool_.icon->setVisible(tool_.loose);
  // Brings the image and pieces to the finger at once, as they would otherwise show where they
  // were last left.
  if (!tool_.loose) carry();
  call(tool_.onPick);
}

void Treatment::carry() {
  if (tool_.loose) tool_.icon->setPosition(touchPoint);
  if (tool_.image) inHand->setPosition(touchPoint);
  for (const Piece& piece : tool_.pieces) piece.node->setPosition(touchPoint + piece.offset);
  dragTip->setPosition(touchPoint + tool_.tip);
}

void Treatment::sendBack() {
  state_ = ToolState::FlyingBack;
  if (tool_.loose) tool_.icon->run(moveTo(kFlightSeconds, home_));
  if (tool_.image) inHand->run(backToTray());
  for (const Piece& piece : tool_.pieces) piece.node->run(backToTray());
  // The state stays FlyingBack for as long as the flight, so the tool cannot be caught on its way,
  // and its icon reappears as the flown sprite hides.
  after(kFlightSeconds, [this] {
    offerAgain();
    if (tool_.hintReturns) OneWayMove_New(tool_.hintFrom, tool_.hintTo);
  });
}

// Hints and praise.

void Treatment::OneWayMove_New(Point from, Point to) {
  HideHand_New();
  if (ownHand_) return ownHand_->OneWayMove_New(from, to, kHandTilt);
  hints->OneWayMove(from, to, 0, kHandTilt);
}

void Treatment::TapEffect_New(Point at) {
  HideHand_New();
  if (ownHand_) return ownHand_->TapEffect_New(at, 0, 1, kForever, kHandTilt);
  hints->TapEffect(at, 0, kHandTilt);
}

void Treatment::HideHand_New() { ownHand_ ? ownHand_->HideHand_New() : hints->HideHand(); }

void Treatment::markWithArrows(std::span<const Point> targets) {
  int arrow = 0;
  for (const Point at : targets) hints->Arrow2Indi(++arrow, at);
}

void Treatment::pickFeedback() {
  HideHand_New();
  sparkle(kPickSparkle, touchPoint);
}

void Treatment::ViewEndParticle(float delay) {
  after(delay, [this] { finale(kFinale, {512, 384}); });
}

void Treatment::playTraySound() { audio::play("tool_plate_come_go.mp3"); }

}  // namespace fw
