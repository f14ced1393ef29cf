/*
 * Runs a check-up one tool at a time: a drag carries the tool to a drop zone, and a timed chain of
 * animation, sound and praise answers the drop. A touch goes from pickTool() through dragTool() to
 * the tool's own method, which at its end refills the thumbnail and, while tools remain, moves the
 * shared drop zone and offers the next. The delays in a treatment count from the drop and have to
 * agree with one another. Two tools differ: the probe opens a search steered by a knob with a
 * state of its own, and the soap rubs instead of dropping.
 */
#include "activities/baby_princess/pregnancy_view.h"

#include <cmath>
#include <optional>

namespace fw {
namespace {

// The numbers start at 1 to match the one-based Numbered tables, and their order is the order of
// play: tool + 1 comes next. The first four make up tray set 1 and the other four set 2, so moving
// a tool also touches kTools, the numbered pictures and the change of sets in spreadCream().
enum Tool { kStethoscope = 1, kThermometer, kDrip, kCream, kProbe, kSoap, kFood, kSyrup };

constexpr Point kCreamAt{399.6f, 300.2f};

struct ToolPlan {
  Point dropAt;
  Point hintTo;
};
constexpr Numbered<ToolPlan, 8> kTools{{{{409.2f, 304.7f}, {432, 281.2f}},
                                        {{404.4f, 834.7f}, {434.4f, 833.8f}},
                                        {{219.6f, 380.4f}, {249.6f, 380.4f}},
                                        {{405.6f, 302}, {458.4f, 293.9f}},
                                        {{405.6f, 302}, {458.4f, 293.9f}},
                                        {kCreamAt, {432, 281.2f}},
                                        {{404.4f, 700.4f}, {450, 703.1f}},
                                        {{403.2f, 699.5f}, {450, 703.1f}}}};
constexpr Point kSpoonEnd{50, 70};
constexpr int kWashedAt = 10;

constexpr Point kBabyAt{398.4f, 489.5f};
constexpr Point kKnobCentre{643, 128};
constexpr Point kToRight{1000, 0};
constexpr Point kToLeft{-1000, 0};
constexpr int kUltrasoundZ = 10;

/// The second tray set comes and goes a second later than the first would.
constexpr float kSecondSetLag = 1;

constexpr const char* kFountain = "Gen_Par.plist";
constexpr const char* kFlowers = "newParticles_4.plist";
constexpr const char* kBurst = "ToolEndParticle_5.plist";

Action hopTo(Point target) { return jumpTo(1, target, 100); }

/// Where a spotlight that has run over the screen's edge is put back; nothing while it is inside.
std::optional<Point> pushedBack(Point at) {
  // The tests run one after another, so a corner takes two moves: (10, 50) first goes to (10,
  // 105), and from there to (85, 105). The points returned lie well inside the limits, so the
  // spotlight doesn't stick to the edge. What reaches the last line has passed the y limit of
  // 1020.
  if (at.x > 20 && at.x < 764 && at.y > 5 && at.y < 1020) return std::nullopt;
  if (at.y < 100) return Point{at.x, 105};
  if (at.x < 80) return Point{85, at.y};
  if (at.x > 700) return Point{690, at.y};
  return Point{at.x, 960};
}

}  // namespace

ScenePtr Pregnancy_View::createScene() { return std::make_unique<Pregnancy_View>(); }

// The stage.

Pregnancy_View::Pregnancy_View() : ThumbActivity("PregnancyView") {
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() + Point{525, 0});
  buildBedside();
  buildTray();
  buildUltrasound();
  buildBookAndZones();
}

void Pregnancy_View::buildBedside() {
  add<Sprite>("princess_delivery_bgpvd.png").at(kCentre);
  princess_ = add<Skeleton>("princess_d.json").at(417.6f, -5).playing("normal").timeScale(0.5f);
  wombLayer_ = add<Layer>().scale(0);
  wombLayer_->add<Sprite>("BG_Black_Boat.png").at(kCentre);
  wombLayer_->add<Skeleton>("baby_care.json").at(415.2f, 126.2f).playing("normal").timeScale(0.5f);
  dripBottle_ = add<Sprite>("glucose_bottlepvd.png").at(84, 651.7f).hidden();
  bellyCream_ = add<Sprite>("cream_usepvd.png").at(kCreamAt).scale(0);
  heartMonitor_ = add<Sprite>("h_mitter_1pvd.png").at(-832, 507.5f);
}

void Pregnancy_View::buildTray() {
  addTray({.thumbnails = "stethoscope_thume_0%dpvd.png",
           .tools = "stethoscopepvd_%d.png",
           .slots = {{{174, 84}, {314, 84}, {454, 84}, {594, 84}}},
           .wayIn = {0, 1000}});
  tools[kStethoscope].inHand->setAnchor({0.5f, 0.95f});
  tools[kDrip].inHand->setScale(2);
  tools[kProbe].inHand->setAnchor({0.9f, 0.95f});
}

void Pregnancy_View::buildUltrasound() {
  ultrasoundView_ = add<Sprite>("baby_zoom_bgpvd.png").at(kCentre).hidden().z(kUltrasoundZ);
  spotlight_ = add<Sprite>("baby_zoom_black_screenpvd.png").at(284, 212).hidden().z(kUltrasoundZ);
  // Both parts wait 1000 to the right, at x = 1643, and openUltrasound() brings them back by the
  // same 1000 to x = 643. They have to land on kKnobCentre, since steerSpotlight() measures the
  // push from there.
  knobBase_ = add<Sprite>("all_buttonpvd.png").at(kKnobCentre + kToRight).z(kUltrasoundZ);
  knob_ = add<Sprite>("round_buttonpvd.png").at(kKnobCentre + kToRight).z(kUltrasoundZ);
}

void Pregnancy_View::buildBookAndZones() {
  addBook("delivery_bookpcdd.png", tickColumn(8));
  // The ultrasound screen covers the book button, so a page that was open when the screen came must not wake it.
  book->button()->setZ(0);
  book->onClosed = [this] {
    if (ultrasoundView_->isVisible()) book->button()->setOpacity(kDone);
  };
  creamZone_ = add<DragTip>().at(kCreamAt).scale(4);
  dropZone_ = add<DragTip>().at(kTools[kStethoscope].dropAt).scale(2);
}

// Touches and hints.

void Pregnancy_View::touchBegan() {
  if (pickTool()) readyTool(selectedTool);
  if (knobState_ == Knob::Ready && isTouching(knob_)) grabKnob();
}

void Pregnancy_View::touchMoved() {
  if (const int tool = toolInHand()) dragTool(tool);
  if (knobState_ == Knob::Grabbed) steerSpotlight();
}

void Pregnancy_View::touchEnded() {
  if (const int tool = toolInHand()) missTool(tool);
  if (knobState_ == Knob::Grabbed) releaseKnob();
}

// Every hand starts on its own thumbnail, the probe's too: from the plate's right rim the hand's palm would lie over
// the soap beside it, and a finger a little right of the fingertip would pick nothing.
void Pregnancy_View::OneWayHand(int number) {
  glideHand(hintStart(tools[number]), kTools[number].hintTo);
  if (number == kSoap) showArrow(1, {406.8f, 390.3f});
}

// What the tools have in common.

void Pregnancy_View::readyTool(int tool) {
  if (tool == kStethoscope) heartMonitor_->run(moveTo(0.5f, {114, 254.2f}));
  if (tool == kSoap) soapSound_.loopPaused("rubbing_soap.mp3");
  if (tool == kFood) scheduleOnce(&Pregnancy_View::Sad_Ani, 0.01f);
}

void Pregnancy_View::dragTool(int tool) {
  if (tool == kSoap) return rubSoap();
  carryTool(tool == kSyrup ? kSpoonEnd : Point{});
  if (!dragTip->overlaps(dropZone_)) return;
  acceptDrop();
  switch (tool) {
    case kStethoscope: return listenToHeart();
    case kThermometer: return takeTemperature();
    case kDrip: return giveDrip();
    case kCream: return spreadCream();
    case kProbe: return openUltrasound();
    case kFood: return feed();
    case kSyrup: return giveSyrup();
  }
}

void Pregnancy_View::missTool(int tool) {
  if (tool == kStethoscope) {
    // Moves add up: a monitor still on its way in would overshoot.
    heartMonitor_->stopActions();
    heartMonitor_->run(moveTo(0.5f, {-886, 254.2f}));
  }
  if (tool == kSoap) soapSound_.stop();
  sendToolBack();
}

// The hop and the flight home take a second each, so the visit lasts seconds + 2. With the default
// of 2 the tool is home at 4, when its thumbnail is refilled; the syrup works for 2.5 and is
// finished at 4.5.
void Pregnancy_View::applyTool(int tool, Point at, float seconds) {
  tools[tool].inHand->run(hopTo(at), wait(seconds), goHome(tool));
}

// The plate's position is read when the action is built, not when it runs, so the tray has to stay
// at rest from then until the tool lands.
Action Pregnancy_View::goHome(int tool) const {
  return sequence(backIn(moveTo(1, tools[tool].plate->position())), hide());
}

void Pregnancy_View::praiseAfter(float delay, const char* particles, Point at, float scale) {
  after(delay, [=, this] { praise(particles, at, scale); });
}

void Pregnancy_View::finishTool(int tool) {
  tools[tool].refill();
  listCall();
  if (tool != kSyrup) dropZone_->setPosition(kTools[tool + 1].dropAt);
}

void Pregnancy_View::moveOnAfter(float delay, int tool) {
  // The steps come a tenth of a second apart to keep their order: with a delay of 4 the tool is
  // finished at 4, the next is offered at 4.1 and touches return at 4.2. A next tool is taken for
  // granted, so this can't serve the syrup.
  after(delay, [this, tool] { finishTool(tool); });
  after(delay + 0.1f, [this, tool] { offer(tool + 1); });
  unlockAfter(delay + 0.2f);
}

void Pregnancy_View::Happy_Ani() {
  audio::play("Girl_Happy_Giggle.mp3");
  princess_->play("happy");
}

void Pregnancy_View::Sad_Ani() {
  audio::play("Female_Sad.mp3");
  princess_->play("sad");
}

// The first tray set.

void Pregnancy_View::listenToHeart() {
  applyTool(kStethoscope, dropZone_->position());
  after(1, sound("A_heart_beat_Short.mp3"));
  scheduleOnce(&Pregnancy_View::Sad_Ani, 1);
  heartMonitor_->after(1, repeat(2, animate(numbered("h_mitter_%dpvd.png", 1, 4), 0.25f)));
  schedule(&Pregnancy_View::Beep_Sound, 0.5f, 3, 1);
  scheduleOnce(&Pregnancy_View::Happy_Ani, 3);
  heartMonitor_->after(3.5f, backIn(moveBy(1, kToLeft)));
  praiseAfter(3.5f, kBurst, {405.6f, 303.8f});
  moveOnAfter(4, kStethoscope);
}

void Pregnancy_View::takeTemperature() {
  applyTool(kThermometer, {427.2f, 801.4f});
  tools[kThermometer].inHand->after(1, animate({"fever_mitter_2pvd.png", "stethoscopepvd_2.png"}, 1));
  scheduleOnce(&Pregnancy_View::Beep_Sound, 1);
  after(3, sound("thermometer_progress_scale_0.mp3"));
  scheduleOnce(&Pregnancy_View::Sad_Ani, 3);
  praiseAfter(3.5f, kFountain, {400.8f, 835.6f}, 0.5f);
  moveOnAfter(4, kThermometer);
}

void Pregnancy_View::giveDrip() {
  // While it hangs on its stand, the bag is the picture that has the tube.
  tools[kDrip].inHand->run(hopTo({123.6f, 783.3f}), hide(), wait(2), show(), goHome(kDrip));
  dripBottle_->run(wait(1), show(), wait(2), hide());
  schedule(&Pregnancy_View::Drop_Sound, 0.5f, 3, 1);
  scheduleOnce(&Pregnancy_View::Happy_Ani, 3);
  praiseAfter(3.5f, kFlowers, kTools[kDrip].dropAt);
  moveOnAfter(4, kDrip);
}

void Pregnancy_View::spreadCream() {
  applyTool(kCream, {327.6f, 247.9f});
  scheduleOnce(&Pregnancy_View::Normal_Ani, 1);
  bellyCream_->after(1, scaleTo(2, 1));
  schedule(&Pregnancy_View::Cream_Sound, 1, 1, 1);
  praiseAfter(3.5f, kBurst, {410.4f, 303.8f});
  // The tray changes here, so moveOnAfter() would offer the probe too early. The first set leaves
  // at 4, the second is called at 6, the probe is offered at 7.1 and touches return at 7.3.
  after(4, [this] { finishTool(kCream); });
  sendSetAway(1, 4);
  bringSet(2, 5 + kSecondSetLag);
  after(7.1f, [this] { offer(kProbe); });
  unlockAfter(7.3f);
}

// The ultrasound search.

void Pregnancy_View::openUltrasound() {
  tools[kProbe].inHand->run(hopTo({340.8f, 270.4f}));
  scheduleOnce(&Pregnancy_View::Sad_Ani, 0.5f);
  after(1, [this] {
    showUltrasound(true);
    dropZone_->setPosition(kBabyAt);
  });
  knobBase_->after(2, slideIn(kToLeft));
  knob_->after(2, backOut(moveBy(1, kToLeft)));
  scheduleOnce(&Pregnancy_View::pointAtKnob, 3.1f);
  // The knob slides in from 2 to 3 seconds, and a grab before it has stopped would have the slide
  // and the finger both moving it.
  after(3.2f, [this] { knobState_ = Knob::Ready; });
}

void Pregnancy_View::showUltrasound(bool shown) {
  ultrasoundView_->setVisible(shown);
  spotlight_->setVisible(shown);
  book->button()->setOpacity(shown ? kDone : kLive);
}

void Pregnancy_View::pointAtKnob() { showArrow(1, kKnobCentre + Point{0, 50}); }

void Pregnancy_View::grabKnob() {
  // An arrow may still be due, 0.1 seconds after the last release, and would otherwise appear in
  // the middle of a drag.
  unschedule(&Pregnancy_View::pointAtKnob);
  hints->HideArrow2(1);
  audio::play(kTapSound);
  knobState_ = Knob::Grabbed;
}

void Pregnancy_View::steerSpotlight() {
  const Point push = touchPoint - kKnobCentre;
  if (std::hypot(push.x, push.y) >= 0.46 * knobBase_->size().width) return;
  knob_->setPosition(touchPoint);
  if (const auto inside = pushedBack(spotlight_->position())) return spotlight_->setPosition(*inside);

  // Whole steps leave the knob a dead spot in the middle.
  const Point step{std::trunc(push.x / 5), std::trunc(push.y / 5)};
  // A push of (23, -4) gives a step of (4, 0) for this one touch move; a finger held still does
  // not move the spotlight on.
  spotlight_->setPosition(spotlight_->position() + step);
  dragTip->setPosition(spotlight_->position() + step);
  if (dragTip->overlaps(dropZone_)) findBaby();
}

void Pregnancy_View::releaseKnob() {
  knobState_ = Knob::Ready;
  knob_->setPosition(kKnobCentre);
  scheduleOnce(&Pregnancy_View::pointAtKnob, 0.1f);
}

void Pregnancy_View::findBaby() {
  // The state changes first, so that the rest of this drag no longer steers and lifting the finger
  // doesn't go through releaseKnob(), which would make the knob ready again.
  knobState_ = Knob::Away;
  knob_->setPosition(kKnobCentre);
  dragTip->setPosition(kParked);
  spotlight_->run(moveTo(1, {368.4f, 554.5f}));
  praiseAfter(1, kFountain, kCentre, 0.5f);
  knob_->after(2, slideOut(kToRight));
  knobBase_->after(2, backIn(moveBy(1, kToRight)));
  after(3, [this] { showUltrasound(false); });
  tools[kProbe].inHand->after(3, goHome(kProbe));
  scheduleOnce(&Pregnancy_View::Happy_Ani, 3);
  moveOnAfter(4, kProbe);
}

// Soap, food and syrup.

void Pregnancy_View::rubSoap() {
  carryTool({}, 1);
  if (!dragTip->overlaps(creamZone_)) return;
  soapSound_.resume();
  if (rubAway(bellyCream_, 1, kWashedAt)) finishWash();
}

void Pregnancy_View::finishWash() {
  // The soap doesn't pass through acceptDrop(), so the lock, the used plate and the arrow from
  // OneWayHand() are dealt with here.
  busy = Busy::Locked;
  tools[kSoap].plate->setOpacity(kUsed);
  hints->HideArrow2(1);
  soapSound_.stop();
  tools[kSoap].inHand->run(goHome(kSoap));
  praiseAfter(0.5f, kFlowers, {400.8f, 295.7f});
  moveOnAfter(1, kSoap);
}

void Pregnancy_View::feed() {
  tools[kFood].inHand->run(hopTo(dropZone_->position()), scaleTo(1, 0));
  after(1, sound("eat.mp3"));
  scheduleOnce(&Pregnancy_View::Happy_Ani, 1);
  // The close-up opens from 2 to 3 seconds, stays for 2 and shrinks from 5 to 6. The dress slot
  // goes at 3, when the close-up is at full size, and the next tool waits until 6.
  wombLayer_->run(wait(2), scaleTo(1, 1), wait(2), scaleTo(1, 0));
  after(3, [this] {
    princess_->hideSlots({"pn_dress"});
    audio::play("Baby-Laughing.mp3");
  });
  praiseAfter(3, kFountain, {406, 497.2f});
  moveOnAfter(6, kFood);
}

void Pregnancy_View::giveSyrup() {
  applyTool(kSyrup, {346.8f, 611.2f}, 2.5f);
  after(1, sound("drink_syrup.mp3"));
  praiseAfter(3.5f, kFountain, {408.2f, 699.7f}, 0.5f);
  // No tool follows, so the finale takes the place of an offer, and touches are not unlocked here.
  after(4.5f, [this] {
    finishTool(kSyrup);
    paperFinale();
  });
  sendSetAway(2, 5 + kSecondSetLag);
}

}  // namespace fw
