/*
 * Builds and runs the book: a wobbling button, and a page that waits in the scene at scale 0. The
 * button's opacity is the state: `kBusy` from opening to closing, so a second tap does nothing,
 * then `kLive` again. `tickCount_` names the newest tick and is also the index of the next.
 */
#include "activities/kit/task_book.h"

#include "activities/kit/tools.h"
#include "engine/ui/button.h"
#include "frame/motions.h"

namespace fw {
namespace {

constexpr float kPageDepth = 20;
constexpr const char* kPageSound = "Kestro_zoom_in_sfx.mp3";

// One rock takes 0.4 seconds, there and back. A wait of 0 fills the second rock's place when there
// is only one.
Action wobble(bool bothWays) {
  const auto rock = [](float degrees) { return sequence(rotateTo(0.2f, degrees), rotateTo(0.2f, 0)); };
  return forever(wait(1), rock(-8), bothWays ? rock(8) : wait(0), jellySquash(), wait(4));
}

}  // namespace

std::vector<Point> tickColumn(int count, Point top, float pitch) {
  std::vector<Point> ticks;
  ticks.reserve(count);
  // With the defaults, row 2 stands at height 730 - 82 * 2 = 566.
  for (int row = 0; row < count; ++row) ticks.push_back(top - Point{0, pitch * row});
  return ticks;
}

// Members are initialised in the order of their declaration, so `style_` is filled before the
// button and the page read it.
TaskBook::TaskBook(Node& scene, Style style)
    : scene_(scene),
      style_(std::move(style)),
      button_(scene.add<Sprite>(style_.binding.button).at(713, 970).run(wobble(style_.longWobble))),
      page_(scene.add<Layer>().at(style_.firstAt.value_or(style_.closedAt)).scale(0)) {
  buildPage();
}

void TaskBook::buildPage() {
  page_->add<Button>(style_.binding.backdrop).at(kCentre).globalZ(kPageDepth)->setZoomsWhenPressed(false);
  page_->add<Sprite>(style_.page).at(384, 412).globalZ(kPageDepth);
  page_->add<Button>(style_.binding.cancel).at(664, 774).globalZ(kPageDepth)->onClick([this] { cancel_touchEvent(); });
  for (const Point at : style_.ticks) {
    ticks_.push_back(
        page_->add<Sprite>("right_butoon.png").at(at).scale(style_.tickScale).globalZ(kPageDepth).hidden());
  }
}

void TaskBook::touch(Point at) {
  if (!isLiveAt(button_, at)) return;
  button_->setOpacity(kBusy);
  audio::play("button_touch.mp3");
  audio::play(kPageSound);
  // Opened again while it is still closing, the page would otherwise end up off centre.
  page_->stopActions();
  page_->run(spawn(scaleTo(0.3f, 1), jumpTo(0.2f, {0, 0}, 100)));
  replayNewestTick();
}

void TaskBook::replayNewestTick() {
  if (tickCount_ == 0) return;
  Sprite* newest = ticks_[tickCount_ - 1];
  // Only a tick still at `kLive` is replayed, and it turns `kDone` here, so opening the book again
  // does not repeat its glitter.
  if (newest->opacity() != kLive) return;
  newest->setOpacity(kDone);
  newest->run(hide(), wait(0.5f), show());
  // The position is in the page's space, and fits the scene because the open page comes to rest at
  // {0, 0} and scale 1.
  sparkle(scene_, style_.replaySparkle, newest->position());
}

void TaskBook::cancel_touchEvent() {
  button_->setOpacity(kLive);
  audio::play(kPageSound);
  page_->stopActions();
  page_->run(spawn(scaleTo(0.2f, 0), moveTo(0.2f, style_.closedAt)));
  if (onClosed) onClosed();
}

void TaskBook::tick() {
  if (style_.squashOnTick) button_->run(jellySquash());
  sparkle(scene_, style_.tickSparkle, button_->position());
  // Past the last tick the button still sparkles, but nothing more is shown or counted.
  if (tickCount_ < std::ssize(ticks_)) ticks_[tickCount_++]->setVisible(true);
}

void TaskBook::tickTask(int task) {
  // Task 5 sets the count to 4, so `tick` shows entry 4 and leaves the count at 5. The task must
  // be at least 1.
  tickCount_ = task - 1;
  tick();
}

void TaskBook::catchUpTo(int count) {
  while (tickCount_ < count && tickCount_ < std::ssize(ticks_)) ticks_[tickCount_++]->setVisible(true);
}

void TaskBook::putAway() { button_->setPosition(kParked); }

}  // namespace fw
