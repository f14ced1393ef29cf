/*
 * Runs a rescue in nine tasks: tools offered on trays of three are dragged to spots on the prince,
 * except for the frogs, which are tapped. Busy decides what a touch means and a thumb's opacity
 * whether it can be taken, so picking a tool needs both Choosing and kLive. While a tool is
 * carried, Drag_Tip is tested against the zones; on a hit the tool leaves the finger and plays a
 * fixed timeline. Such a timeline goes on to tick the task, aim zones, offer the next tool and
 * unlock touches, so the times within one method have to be changed together.
 */
#include "activities/mermaid/prince_rescue_view.h"

namespace fw {
namespace {

// A thumb that is neither `kLive` nor, while its tool is carried, `kBusy`.
constexpr int kNotYetDue = 249;
// Set when a tool has reached its target. The hammer and the dropper return to kLive while they
// have work left; the other tools keep this value and cannot be picked again.
constexpr int kUsed = 253;

constexpr const char* kThumbImage = "b_0000_%dprvd.png";
constexpr int kToolsPerTray = 3;
constexpr float kTrayY = 84;
// Thumbs are built this far below their place, at y -916. Raising and dropping are relative moves
// of this same length, so a tray lands on kTrayY only while the two stay equal.
constexpr float kTrayTravel = 1000;

constexpr Numbered<Point, 3> kFrogPerches{{{555.6f, 845.52f}, {685.2f, 549.86f}, {543.6f, 222.65f}}};
constexpr Numbered<Point, 4> kCracks{{{482.4f, 845.52f}, {409.2f, 585.01f}, {651.6f, 542.65f}, {374.4f, 338.03f}}};
constexpr Numbered<Point, 6> kMudPatches{
    {{541.2f, 724.73f}, {454.8f, 555.27f}, {690, 544.45f}, {532.8f, 422.76f}, {435.6f, 292.96f}, {602.4f, 264.11f}}};
constexpr Point kFace{537.6f, 718.42f};
constexpr Point kMonitorIn{168, 507.49f};
constexpr Point kMonitorOut{-832, 507.49f};

constexpr Point kHammerHead{50, 70};
/// The stone's opacity after each blow.
constexpr Numbered<int, 4> kStoneLeft{{192, 129, 66, 0}};

struct Eye {
  Point at;
  Point dropAt;
  const char* redSlot;
};
constexpr Numbered<Eye, 2> kEyes{
    {{{496.8f, 743.66f}, {495.6f, 766.2f}, "left_red_eye"}, {{566.4f, 746.37f}, {567.6f, 766.2f}, "right_red_eye"}}};
constexpr float kDropperUpended = -140;

/// Where the hand glides to, by tool. The frogs have arrows instead.
constexpr Point kHintAtMouth{598.8f, 676.96f};
// Indexed by tool number. The empty fourth entry belongs to the frogs, for which OneWayHand shows
// no hand.
constexpr Numbered<Point, 9> kHintEnds{{{398.4f, 322.7f},
                                        {603.6f, 726.54f},
                                        {633.6f, 502.08f},
                                        {},
                                        {458.4f, 293.86f},
                                        {597.6f, 745.46f},
                                        kHintAtMouth,
                                        kHintAtMouth,
                                        kHintAtMouth}};

/// The towel's hand points at its button from the right. Its fingertip starts just inside the button's rim, and not on
/// the grass between it and the next button, so that a finger a little to either side of the fingertip takes the towel.
constexpr Point kTowelHintStart{434, 73.92f};

constexpr const char* kDirtSlot = "prince_durt";
constexpr const char* kSitting = "1_normal_sitting";
constexpr const char* kHappy = "4_happy";
constexpr const char* kFountain = "Gen_Par.plist";
constexpr const char* kFlowers = "newParticles_4.plist";
constexpr const char* kBurst = "ToolEndParticle_5.plist";

// The list is ticked once for each of the nine tools, so a ninth tick is added to the column of
// eight.
TaskBook::Style careBook() {
  std::vector<Point> ticks = tickColumn(8, {376, 730});
  ticks.emplace_back(546, 729);
  return {.page = "Care_bookpcdd.png",
          .ticks = ticks,
          .binding = kFancyBinding,
          .longWobble = true,
          .closedAt = {-310, -300},
          .tickSparkle = kNoteBookSparkle,
          .squashOnTick = false};
}

Action hopTo(Point at) { return jumpTo(1, at, 100); }

Action putAway(Point home) { return sequence(backIn(moveTo(1, home)), hide()); }

/// Shows an emitter for two short puffs.
Action puffTwice(float seconds) {
  // Ends hidden after three times the given seconds. With 0.25 the puffs start at 0 and at 0.5,
  // which is the pace of the hammer's swings.
  return sequence(show(), wait(seconds), hide(), wait(seconds), show(), wait(seconds), hide());
}

}  // namespace

ScenePtr Prince_Rescue_View::createScene() { return std::make_unique<Prince_Rescue_View>(); }

// The stage.

Prince_Rescue_View::Prince_Rescue_View() : Activity({.screen = "PrinceRescueView", .hintZ = 20, .panelZ = 20}) {
  listen(Touches::Share);
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  buildPrince();
  buildTools();
  addTaskBook(careBook());
  buildZones();

  raiseTray(kHammer, 0);
  // The hammer's thumb lands after 1 second. The hand reads the thumb's position at 1.1, so it
  // starts from a thumb at rest, and touches open at 1.2.
  run(
      wait(1), [this] { Thumb[kHammer]->setOpacity(kLive); }, wait(0.1f), [this] { OneWayHand(kHammer); });
  unlockAfter(1.2f);
}

void Prince_Rescue_View::buildPrince() {
  add<Sprite>("bgprvd.png").at(kCentre);
  Prince = add<Skeleton>("prince_rescue.json").at(543.6f, -395.49f).scale(0.97f).timeScale(0.5f);
  Prince->playOnce(kSitting);
  Prince->hideSlots({"left_leg", "right_leg", "eye", "red_eye", "prince_stone"});
  for (int frog = 1; frog <= Frog.size(); ++frog) Frog[frog] = add<Sprite>("frogprvd.png").at(kFrogPerches[frog]);
  Stone_Overlay = add<Sprite>("prince_stonprvd.png").at(541.2f, 466.03f).scale(0.97f);
}

void Prince_Rescue_View::buildTools() {
  Stethoscope = add<Sprite>("stethoscope1prvd.png").at(kMonitorOut);
  for (int tool = kHammer; tool <= kCake; ++tool) {
    // The columns repeat for each tray: tools 1, 4 and 7 stand at x 224, tools 2, 5 and 8 at 384,
    // and tools 3, 6 and 9 at 544.
    const float x = 224 + 160 * ((tool - 1) % kToolsPerTray);
    Thumb[tool] = add<Sprite>(numbered(kThumbImage, tool)).at(x, kTrayY - kTrayTravel).opacity(kNotYetDue);
  }
  for (int tool = kHammer; tool <= kCake; ++tool) {
    // Tools wait hidden where their thumbs will be once the tray is up. Picking one only makes it
    // visible, so it stands there until the finger first moves.
    In_Hand[tool] = add<Sprite>(numbered("hammer_useprvd_%d.png", tool)).at(Thumb[tool]->x(), kTrayY).hidden();
  }
  In_Hand[kHammer]->setZ(2);
  In_Hand[kStethoscope]->setAnchor({0.95f, 0.95f});
  In_Hand[kFrogs]->setPosition(kParked);
  In_Hand[kEyeDrops]->setRotation(kDropperUpended);
  In_Hand[kBreathTool]->setAnchor({0.9f, 0.9f});

  Spray_Particle = add<Particles>("Bottle_Spray_Dulvin.plist").at(310.8f, 736.45f).hidden();
  for (int eye = 1; eye <= kEyes.size(); ++eye)
    Eye_Drop[eye] = add<Sprite>("dropprvd.png").at(kEyes[eye].dropAt).hidden();
}

void Prince_Rescue_View::buildZones() {
  Drag_Tip = add<DragTip>().parked().scale(2).z(30);
  for (int i = 1; i <= Rub_Zone.size(); ++i) Rub_Zone[i] = add<DragTip>().at(kMudPatches[i]).scale(2);
  // Later tasks reuse these four through aimZone: three for the frogs' arrows, two for the eyes,
  // and the first alone for tools with a single target.
  for (int i = 1; i <= Drop_Zone.size(); ++i) Drop_Zone[i] = add<DragTip>().at(kCracks[i]);
}

// The trays, and leading the child from one tool to the next.

void Prince_Rescue_View::raiseTray(Tool first, float delay) {
  slideThumbs(first, delay, backOut(moveBy(1, {0, kTrayTravel})));
}

void Prince_Rescue_View::dropTray(Tool first, float delay) {
  slideThumbs(first, delay, backIn(moveBy(1, {0, -kTrayTravel})));
}

/// The stagger counts from the very first thumb, so each tray is slower to start than the one before.
void Prince_Rescue_View::slideThumbs(Tool first, float delay, const Action& slide) {
  for (int tool = first; tool < first + kToolsPerTray; ++tool) {
    // The first tray staggers by 0, 0.3 and 0.6 seconds, the second by 0.9, 1.2 and 1.5, the third
    // by 1.8, 2.1 and 2.4. Whatever waits for a tray has to allow for this.
    Thumb[tool]->run(wait(delay + 0.3f * (tool - 1)), sound("woosh.mp3"), slide);
  }
}

void Prince_Rescue_View::OneWayHand(Tool tool) {
  hints->HideHand();
  hints->HideArrow2(1);
  if (tool != kFrogs) {
    // The thumb's position is read now, so the thumb has to be at rest in the tray by the time its
    // tool is offered.
    const Point from = tool == kTowel ? kTowelHintStart : Thumb[tool]->position() + Point{-15, -30};
    hints->OneWayMove(from, kHintEnds[tool], 0, -90);
  }
  after(0.01f, [this, tool] { markTargets(tool); });
}

// Reads the zones where they stand, so they have to be aimed before the tool is offered. Tools not
// named here are led by the hand alone.
void Prince_Rescue_View::markTargets(Tool tool) {
  const auto markZones = [this](int count, float scale) {
    for (int i = 1; i <= count; ++i) hints->Arrow2Indi(i, Drop_Zone[i]->position() + Point{0, 50}, 0.1f, scale);
  };
  if (tool == kHammer) markZones(kCracks.size(), 0.8f);
  if (tool == kFrogs) markZones(Frog.size(), 0.7f);
  if (tool == kTowel) hints->Arrow2Indi(1, {571.2f, 931.15f}, 0.1f);
  if (tool == kEyeDrops) markZones(kEyes.size(), 0.5f);
}

void Prince_Rescue_View::aimZone(int zone, Point at) {
  Drop_Zone[zone]->setPosition(at);
  Drop_Zone[zone]->setScale(2);
}

// Makes the thumb live but does not open touches; that is left to unlockAfter, so a timeline needs
// both.
Action Prince_Rescue_View::offer(Tool tool) {
  return [this, tool] {
    Thumb[tool]->setOpacity(kLive);
    OneWayHand(tool);
  };
}

/// The tool's picture is back on its thumb.
Action Prince_Rescue_View::refill(Tool tool) {
  return [this, tool] { Thumb[tool]->setImage(numbered(kThumbImage, tool)); };
}

Action Prince_Rescue_View::tick() {
  return [this] { listCall(); };
}

Action Prince_Rescue_View::praise(const char* particles, Point at, float scale) {
  return [=, this] { hints->Particle(particles, at, 0.1f, scale); };
}

Action Prince_Rescue_View::praiseAtZone(const char* particles, int zone, float scale) {
  // The zone is looked up when the action runs and not when it is built, so this has to run before
  // the zone is parked.
  return [=, this] { hints->Particle(particles, Drop_Zone[zone]->position(), 0.1f, scale); };
}

/// Each tool moves the first zone on to where the next one is wanted.
Action Prince_Rescue_View::nextTarget(Point at) {
  return [this, at] { aimZone(1, at); };
}

Action Prince_Rescue_View::princePlays(const char* animation) {
  // The time scale stays as last set, so after Happy_Ani or Sad_Ani these animations also play at
  // 0.35.
  return [this, animation] { Prince->play(animation); };
}

void Prince_Rescue_View::Happy_Ani() {
  Prince->play(kHappy);
  Prince->setTimeScale(0.35f);
}

void Prince_Rescue_View::Sad_Ani() {
  audio::play("Oh_No_Male.mp3");
  Prince->play("2_normal_sitting_sad");
  Prince->setTimeScale(0.35f);
}

// Touches.

void Prince_Rescue_View::touchBegan() {
  // Picking changes Busy, which ends the loop, so one touch takes one tool.
  for (int tool = kHammer; tool <= kCake && Busy == Doing::Choosing; ++tool) {
    if (isLiveAt(Thumb[tool], touchPoint)) pick(static_cast<Tool>(tool));
  }
  // One touch over two frogs can take both. The last frog changes Busy and ends the loop.
  for (int frog = 1; frog <= Frog.size() && Busy == Doing::TappingFrogs; ++frog) {
    if (isLiveAt(Frog[frog], touchPoint)) shooFrog(frog);
  }
}

void Prince_Rescue_View::touchMoved() {
  if (Busy != Doing::Carrying) return;
  In_Hand[Tool_No]->setPosition(touchPoint);
  Drag_Tip->setPosition(Tool_No == kHammer ? touchPoint + kHammerHead : touchPoint);
  Drag_Tip->setScale(Tool_No == kTowel ? 1 : 2);
  switch (Tool_No) {
    case kHammer: return carryHammer();
    case kSpray: return sprayFace();
    case kStethoscope: return listenToHeart();
    case kFrogs: return;
    case kTowel: return rubDirt();
    case kEyeDrops: return carryEyeDrops();
    case kBreathTool: return giveBreath();
    case kApple: return feedApple();
    case kCake: return feedCake();
  }
}

void Prince_Rescue_View::touchEnded() {
  // A tool that reached its target has already set Watching, so letting go then does nothing. The
  // rest is for a tool dropped on the way.
  if (Busy != Doing::Carrying) return;
  Busy = Doing::Watching;
  if (Tool_No == kStethoscope) {
    // Still sliding in, it would add the two moves up and stop half on the screen.
    Stethoscope->stopActions();
    Stethoscope->run(moveTo(0.5f, kMonitorOut));
  }
  if (Tool_No == kTowel) Rub_Sound.stop();
  // The hammer and the dropper leave it to their arrows, which show what is still to do.
  if (Tool_No != kHammer && Tool_No != kEyeDrops) after(0.5f, [this] { OneWayHand(Tool_No); });
  // Live at once, but Busy keeps touches out until 0.6 seconds, after the picture has returned to
  // the thumb at 0.5.
  Thumb[Tool_No]->setOpacity(kLive);
  In_Hand[Tool_No]->run(flyBack(Pick_Home, "tool_back_to_place.mp3"), hide());
  after(0.5f, refill(Tool_No));
  unlockAfter(0.6f);
}

void Prince_Rescue_View::pick(Tool tool) {
  audio::play("button_touch.mp3");
  Busy = Doing::Carrying;
  Tool_No = tool;
  hints->HideHand();
  Pick_Home = Thumb[tool]->position();
  Thumb[tool]->stopActions();
  Thumb[tool]->setImage("thumb_buttonpvd.png");
  Thumb[tool]->setOpacity(kBusy);
  In_Hand[tool]->setVisible(true);
  if (tool == kStethoscope) Stethoscope->run(moveTo(0.5f, kMonitorIn));
  if (tool == kTowel || tool == kEyeDrops) scheduleOnce(&Prince_Rescue_View::Sad_Ani, 0.01f);
  if (tool == kTowel) Rub_Sound.loopPaused("HS_towel_rub.mp3");
}

/// From here on the tool moves by itself, and finds its own way back.
void Prince_Rescue_View::leaveFinger() {
  Busy = Doing::Watching;
  Thumb[Tool_No]->setOpacity(kUsed);
  Drag_Tip->setPosition(kParked);
}

/// If the tool has reached the zone, it leaves the finger with a pop.
bool Prince_Rescue_View::landsOn(int zone) {
  if (!Drag_Tip->overlaps(Drop_Zone[zone])) return false;
  // Parks the tip, so no second zone can be hit. A caller that gets true has to start the tool's
  // own timeline, because touchEnded will no longer send it back.
  leaveFinger();
  audio::play("pop_up_open.mp3");
  return true;
}

// The first tray: hammer, spray and stethoscope.

void Prince_Rescue_View::carryHammer() {
  for (int spot = 1; spot <= kCracks.size(); ++spot) {
    if (landsOn(spot)) return strike(spot);
  }
}

void Prince_Rescue_View::strike(int spot) {
  ++Hammer_Hits;
  hints->HideArrow2(spot);
  // The first swing is down at 1.35 seconds, after a hop of 1 and a turn of 0.35, and a full swing
  // lasts 0.5. The sound, the dust and the fading stone keep to these times.
  schedule(&Prince_Rescue_View::Hammer_Sound, 0.5f, 1, 1.35f);
  // Out of reach before touches open again at 3.2, so a crack cannot be struck twice.
  Drop_Zone[spot]->after(2, place(kParked));
  add<Particles>("Varakh_Particle.plist").at(kCracks[spot]).hidden().run(wait(1.35f), puffTwice(0.25f), removeSelf());
  // The blow is counted before this lookup: the first fades the stone to 192 and the fourth to 0.
  Stone_Overlay->after(1.35f, fadeTo(0.65f, kStoneLeft[Hammer_Hits]));
  In_Hand[kHammer]->run(hopTo(kCracks[spot] - Point{70, 70}), repeat(2, rotateTo(0.35f, -40), rotateTo(0.15f, 0)),
                        putAway(Pick_Home));
  // Hop, two swings and the way back take 1 second each, so the thumb is refilled as the hammer
  // arrives.
  after(3, refill(kHammer));
  if (Hammer_Hits == kCracks.size()) return finishHammer();
  Thumb[kHammer]->after(3.1f, setOpacityTo(kLive));
  unlockAfter(3.2f);
}

void Prince_Rescue_View::finishHammer() {
  // The first zone is aimed only now because strike may have struck that very zone, and then parks
  // it at 2 seconds.
  run(wait(3.25f), tick(), praise(kFountain, {549.6f, 502.08f}), nextTarget(kFace), wait(0.1f), offer(kSpray),
      [this] { Frog_Sound.loop("Frog_Long.mp3"); });
  unlockAfter(3.5f);
}

void Prince_Rescue_View::sprayFace() {
  if (!landsOn(1)) return;
  // The puffs last from 1 to 1.3 and from 1.6 to 1.9 seconds, while the bottle stands still
  // between 1 and 2.
  Spray_Particle->after(1, puffTwice(0.3f));
  In_Hand[kSpray]->run(hopTo({294, 652.62f}), wait(1), moveTo(1, Pick_Home), hide());
  after(1, sound("cleaningSpray.mp3"));
  run(
      wait(2), [this] { Prince->showSlots({"eye"}); }, princePlays(kSitting), praise(kFlowers, {544.8f, 728.34f}, 0.5f),
      nextTarget({560.4f, 515.61f}));
  run(wait(3), refill(kSpray), tick(), wait(0.1f), offer(kStethoscope));
  unlockAfter(3.2f);
}

void Prince_Rescue_View::listenToHeart() {
  if (!landsOn(1)) return;
  In_Hand[kStethoscope]->run(hopTo(Drop_Zone[1]->position()), wait(2), putAway(Pick_Home));
  after(1, sound("A_heart_beat_Short.mp3"));
  // The exit is a relative move, so the slide begun in pick has to be over first. That takes 0.5
  // seconds, and the wait here is already longer.
  Stethoscope->run(wait(1), repeat(2, animate(numbered("stethoscope%dprvd.png", 1, 4), 0.25f)), wait(0.5f),
                   backIn(moveBy(1, kMonitorOut - kMonitorIn)));
  schedule(&Prince_Rescue_View::Beep_Sound, 0.5f, 3, 1);
  scheduleOnce(&Prince_Rescue_View::Sad_Ani, 1);
  scheduleOnce(&Prince_Rescue_View::Happy_Ani, 3);
  after(3.5f, praise(kBurst, {558, 521.01f}));
  run(wait(4), refill(kStethoscope), tick());
  dropTray(kHammer, 4);
  raiseTray(kFrogs, 5);
  // No unlock is asked for, so touches stay shut until the frogs open them. The last thumb of the
  // new tray starts at 6.5 seconds and lands at 7.5, so the tray is at rest by 8.3.
  after(8.3f, [this] { startFrogs(); });
}

// The second tray: frogs, towel and eye drops.

void Prince_Rescue_View::startFrogs() {
  // For the frogs the zones only place the arrows; touches are tested on the frogs themselves.
  for (int frog = 1; frog <= Frog.size(); ++frog) aimZone(frog, kFrogPerches[frog]);
  Thumb[kFrogs]->setOpacity(kLive);
  OneWayHand(kFrogs);
  Busy = Doing::TappingFrogs;
}

void Prince_Rescue_View::shooFrog(int frog) {
  hints->HideArrow2(frog);
  audio::play("button_touch.mp3");
  audio::play("frog.mp3");
  // No longer live, so a frog that is jumping away cannot be counted twice.
  Frog[frog]->setOpacity(kBusy);
  Frog[frog]->run(jumpBy(1, {-100, -1000}, 500));
  after(0.6f, praise(kFlowers, kFrogPerches[frog]));
  Drop_Zone[frog]->after(1, place(kParked));
  if (++Frogs_Away == Frog.size()) finishFrogs();
}

void Prince_Rescue_View::finishFrogs() {
  Busy = Doing::Watching;
  Thumb[kFrogs]->setOpacity(kUsed);
  hints->HideAllArrow2(Frog.size());
  Frog_Sound.stop();
  after(1.2f, praise(kFountain, {548.4f, 510.2f}));
  run(wait(1.6f), tick(), offer(kTowel));
  unlockAfter(1.7f);
}

void Prince_Rescue_View::rubDirt() {
  for (DragTip* patch : Rub_Zone) {
    if (!Drag_Tip->overlaps(patch)) continue;
    // A patch's opacity is the number of rubs that it still has to give.
    if (patch->opacity() > 10) {
      patch->setOpacity(patch->opacity() - 1);
      // Going from 1 to the limit of 0.05 takes about 95 rubs over the patches together. Two
      // patches under the towel give two rubs in one move, and a patch down to 10 gives none, so
      // rubbing one place is not enough for long.
      Prince->setSlotAlpha(kDirtSlot, static_cast<float>(Prince->slotAlpha(kDirtSlot) - 0.01));
      Rub_Sound.resume();
    }
    if (Prince->slotAlpha(kDirtSlot) <= 0.05) return finishTowel();
  }
}

void Prince_Rescue_View::finishTowel() {
  Prince->hideSlots({kDirtSlot});
  hints->HideArrow2(1);
  // Makes touchEnded ignore the lift that follows, so the towel is not sent back or offered again.
  // The sound is therefore stopped here too.
  leaveFinger();
  Rub_Sound.stop();
  In_Hand[kTowel]->run(putAway(Pick_Home));
  // The eye zones have to be in place before the dropper is offered at 1 second, since its arrows
  // are set from them.
  run(wait(0.5f), praise(kFountain, {541.2f, 486.76f}), [this] {
    for (int eye = 1; eye <= kEyes.size(); ++eye) aimZone(eye, kEyes[eye].at);
  });
  run(wait(1), refill(kTowel), tick(), offer(kEyeDrops));
  scheduleOnce(&Prince_Rescue_View::Happy_Ani, 1);
  unlockAfter(1.2f);
}

void Prince_Rescue_View::carryEyeDrops() {
  for (int eye = 1; eye <= kEyes.size(); ++eye) {
    if (landsOn(eye)) return dripInto(eye);
  }
}

void Prince_Rescue_View::dripInto(int eye) {
  hints->HideArrow2(eye);
  schedule(&Prince_Rescue_View::Drop_Sound, 0.5f, 1, 1);
  In_Hand[kEyeDrops]->run(spawn(hopTo(Drop_Zone[eye]->position() + Point{-50, 100}), rotateTo(1, 0)), wait(1),
                          rotateTo(0.01f, kDropperUpended), putAway(Pick_Home));
  // The drop falls 20 and goes back up unseen, so the second starts where the first did. They
  // start at 1.35 and 1.85 seconds, while the dropper is held upright.
  Eye_Drop[eye]->after(1.35f, repeat(2, show(), moveBy(0.25f, {0, -20}), hide(), moveBy(0.25f, {0, 20})));
  run(wait(1.7f), praiseAtZone(kFountain, eye, 0.25f), nextTarget({528, 679.66f}));
  Drop_Zone[eye]->after(2, place(kParked));
  after(2, [this, eye] { Prince->hideSlots({kEyes[eye].redSlot}); });
  after(3, refill(kEyeDrops));
  if (++Drops_Given == kEyes.size()) return finishEyeDrops();
  Thumb[kEyeDrops]->after(3.1f, setOpacityTo(kLive));
  unlockAfter(3.2f);
}

void Prince_Rescue_View::finishEyeDrops() {
  run(wait(3.25f), tick(), praise(kFountain, {534, 746.37f}, 0.5f), nextTarget(kFace));
  scheduleOnce(&Prince_Rescue_View::Happy_Ani, 3.3f);
  dropTray(kFrogs, 3.5f);
  raiseTray(kBreathTool, 4.5f);
  // Touches open while the trays change, but no thumb is live until the breath tool is offered at
  // 8.9. With the stagger its tray starts at 6.3 seconds and is at rest by 7.9.
  unlockAfter(5.7f);
  after(8.9f, offer(kBreathTool));
}

// The third tray: breath tool and foods.

void Prince_Rescue_View::giveBreath() {
  if (!landsOn(1)) return;
  // One second to hop, two at the mouth and one back, so the thumb is refilled at 4. The apple is
  // offered at 4.1 and touches open at 4.2.
  In_Hand[kBreathTool]->run(hopTo({528, 686.87f}), wait(2), putAway(Pick_Home));
  after(1, sound("Breath.mp3"));
  run(wait(3.5f), praise(kBurst, {531.6f, 678.76f}), nextTarget({530.4f, 677.86f}));
  run(wait(4), refill(kBreathTool), tick(), wait(0.1f), offer(kApple));
  unlockAfter(4.2f);
}

/// The food in hand hops to the mouth and is gone in two seconds.
void Prince_Rescue_View::feed(Point mouth, const char* munch) {
  // Food does not go back to the tray: it stays at the mouth, shrunk to nothing, so Pick_Home is
  // not used.
  In_Hand[Tool_No]->run(hopTo(mouth), scaleTo(1, 0));
  run(wait(1), sound(munch), princePlays("6_eating"), wait(1), princePlays(kHappy), refill(Tool_No), tick(),
      praise(kFlowers, mouth, 0.5f));
}

void Prince_Rescue_View::feedApple() {
  if (!landsOn(1)) return;
  feed({532.8f, 679.66f}, "eat.mp3");
  run(wait(2), nextTarget({529.2f, 676.06f}), wait(0.1f), offer(kCake));
  unlockAfter(2.2f);
}

void Prince_Rescue_View::feedCake() {
  if (!landsOn(1)) return;
  feed({530.4f, 678.76f}, "eating.mp3");
  // No unlock follows, so the tools stay out of reach through the ending. With the stagger this
  // tray starts down at 4.3 seconds, after the finale is called at 3.5.
  dropTray(kBreathTool, 2.5f);
  after(3.5f, [this] {
    hints->Full_Screen_Particle("paperparticle.plist", {384, 1024}, 0.01f);
    finale({}, kCentre);
  });
}

}  // namespace fw
