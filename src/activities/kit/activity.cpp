/*
 * Runs what activity scenes have in common: setup, touch dispatch and the ending. Each handled
 * touch event first refreshes the finger's position, and a new touch goes to the task book before
 * the scene's own handler. The ending puts the book away, waits, then completes.
 */
#include "activities/kit/activity.h"

#include <utility>

#include "frame/app.h"
#include "frame/bridges.h"

namespace fw {

Activity::Activity(const Opening& opening) {
  if (opening.screen) reportScreen(opening.screen);
  Promoloft::removePromoloftRewardListener();
  coinPanel = add<coin_panal>().z(opening.panelZ);
  if (opening.hintZ) hints = add<Hand_Indication>().z(*opening.hintZ);
  viewScale(*this);
  listen(Touches::Swallow);
}

void Activity::finale(const Sparkle& kind, Point at) {
  sparkle(kind, at);
  if (book) book->putAway();
  after(3, [this] { complete(); });
}

void Activity::complete() {
  // The exchange sets the flag and yields its old value, so a second call finds true and does
  // nothing.
  if (!std::exchange(completed_, true)) coinPanel->Enter_Next_Btn();
}

bool Activity::onTouchBegan(const Touch& touch) {
  follow(touch);
  if (book) book->touch(touchPoint);
  touchBegan();
  return true;
}

void Activity::onTouchMoved(const Touch& touch) {
  follow(touch);
  touchMoved();
}

void Activity::onTouchEnded(const Touch& touch) {
  follow(touch);
  touchEnded();
}

void Activity::follow(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  previousTouchPoint = toLocal(touch.previous);
}

}  // namespace fw
