/*
 * Plays a scripted touch scene as one chain of jobs: tools are dragged from a tray, used on a
 * horse and then on a carriage, and a needle then sews a flag. The field step decides which
 * handler a touch reaches, and a handler sets Step::Watch once its job succeeds, so the rest of
 * that drag does nothing. Timed actions then play the result, and their callbacks tick the task
 * book and offer the next tool or tray. These timers run side by side, so a changed length must be
 * checked against its neighbours. Most tools share ringMarker, which must be moved before a hint
 * or overlap test reads it.
 */
#include "activities/royal_wedding/horse_accident.h"

#include <utility>

#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/progress_timer.h"
#include "engine/render/render_texture.h"

namespace fw {
namespace {

// The slots wait below the stage. A rise of kTrayRise brings them to y = -425 + 500 = 75, and
// ToolBack passes the same distance negated.
constexpr Numbered<Point, 3> kSlots{{{175, -425}, {385, -425}, {585, -425}}};
constexpr float kTrayRise = 500;
/// Where a hint starts for the first slot of a set.
constexpr Point kFirstSlotHint{150, 39};
/// Where the spray's hand starts, from the middle of its slot: low on the plate, left of the bottle, on its ring.
constexpr Point kSprayHint{-30, -TraySlot::kHandFromMiddle};
/// A tool is held above the finger, so that the child can see it.
constexpr Point kGrip{0, 80};
// From the finger to the spot that the water hits. To wash the third patch, at (390, 407), the
// finger must be near (578, 67).
constexpr Point kHoseJet{-188, 340};
// From the finger to the tip of the flame. A finger near (572, 243) brings it onto the crack at
// (379, 343).
constexpr Point kTorchFlame{-193, 100};
// Measured from the finger and not from the needle sprite, which kGrip lifts by a further 80. A
// finger at (281, 394) puts the point on the first stitch, at (161, 577).
constexpr Point kNeedlePoint{-120, 183};

constexpr Point kXrayPlace{546, 279};
constexpr Point kTubPlace{682, 336};
// The hidden grip starts here, and releaseWheel puts it back here so that a pull let go too soon
// can be tried again.
constexpr Point kWheelGrip{448, 323};
// Must agree with buildFlagPopup and openFlag: the needle is built at y = -434 and lifted by 500,
// which gives 66. Otherwise its flight home would end somewhere else than its entrance.
constexpr Point kNeedleHome{384, 66};
constexpr float kNeedleRest = -52;
// The place in this list is also the number of the arrow over the patch, so markTargets and
// hoseDown must count in the same way.
constexpr Numbered<Point, 3> kWaterDust{{{605, 569}, {470, 730}, {390, 407}}};
constexpr Numbered<Point, 4> kBrushDust{{{214, 353}, {573, 736}, {669, 507}, {284, 751}}};
// Listed in sewing order. The thread runs from one point to the next, and the size of the list
// tells moveNeedle when the flag is finished.
constexpr Numbered<Point, 6> kStitches{{{161, 577}, {284, 429}, {333, 514}, {394, 442}, {450, 473}, {511, 464}}};

/// Mud or a crack rubbed down to this opacity is gone.
constexpr int kFaint = 15;
constexpr float kThreadRadius = 3;
constexpr Colour kThread{248, 77, 122};

constexpr const char* kRing = "Ring_Indicator_Tovey_Black.png";
constexpr const char* kTapSound = "tapSd.mp3";
constexpr const char* kBackSound = "ToolsBack.mp3";
constexpr const char* kWhinny = "Horse_Whinny.mp3";
constexpr const char* kStars = "All_tool_final_pa.plist";
constexpr const char* kShine = "buttonShine.plist";
constexpr const char* kWellDone = "progressDone_tovey.plist";

// Ten ticks, one for each call of listCall on the way through: three for the horse, six for the
// carriage and one for the flag. A new task needs a tick here as well as its call.
std::vector<Point> bookTicks() {
  std::vector<Point> ticks = tickColumn(8, {336, 700});
  ticks.insert(ticks.end(), {{591, 699}, {591, 618}});
  return ticks;
}

}  // namespace

ScenePtr Horse_Accident::createScene() { return std::make_unique<Horse_Accident>(); }

// The stage.

Horse_Accident::Horse_Accident() : Activity({.screen = "HorseAccidentView"}) {
  // The carriage must be built before its tools, because buildCartTools reads the position of veld
  // to place the sparks.
  buildRoadside();
  buildHorseTools();
  buildCarriage();
  buildCartTools();
  buildFlagPopup();
  addTaskBook({.page = "Accident_View_Note_HAT.png",
               .ticks = bookTicks(),
               .binding = kFancyBinding,
               .longWobble = true,
               .closedAt = {168, 445},
               .tickSparkle = kNoteBookSparkle,
               .squashOnTick = false});
  // Until this tray has come up, step is still Watch and touches are ignored.
  after(1, [this] { ToolCome(TraySet::Horse); });
}

void Horse_Accident::buildRoadside() {
  add<Sprite>("Bg_Carriage_HAT.png").at(kCentre);
  // Lies above the other layers of the scene, so that its flash can cover the change from one
  // carriage picture to the other in tapCarriage.
  whiteScreen = add<Sprite>("white_screen_Tovey_New.png").at(kCentre).opacity(0).z(100);
  ringMarker = add<Sprite>(kRing).parked().hidden().z(20);
  soundGate = add<SoundGate>();
  carriage = add<Sprite>("Carriage_HAT.png").at(91, 530);
  tubBack = add<Sprite>("Tub_Back_HAT.png").at(682, 335).hidden();
  tubWater = add<Sprite>("Water_inner_HAT.png").at(kTubPlace).hidden();
  horseSeat = add<Skeleton>("Horse_Seat.json").at(419, 121).timeScale(1.05f).playing("Sad");
  horseStand = add<Skeleton>("Horse_Cart_Brisel.json").at(-100, 224).scale(1.5f).timeScale(1.05f).playing("Stand");
  horseStand->setVisible(false);
}

void Horse_Accident::buildHorseTools() {
  for (int k = 1; k <= 3; ++k) {
    thumbSlot[k] = add<TraySlot>(numbered("ThumbIcon_%d_HAT.png", k), Point{70, 65}).at(kSlots[k]);
  }
  waterFlash = add<Particles>("waterFlash_Tovey.plist").at(681, 366).endless().hidden();
  // Stays hidden itself. It is the picture that prepareXray copies into the texture behind the
  // tablet's window.
  boneScan = add<Sprite>("bone_Scan_HAT.png").at(547, 279).hidden();
  for (int k = 1; k <= 3; ++k) thumbUse[k] = add<Sprite>(numbered("thumbUse_%d_HAT.png", k)).parked();
  thumbUse[kTub]->setPosition(kTubPlace);
  thumbUse[kTub]->setVisible(false);

  // The tablet's screen is drawn, and is also the hole through which the bone shows.
  xrayWindow = add<Sprite>("Tab_blnk_HAT.png").parked();
  ClippingNode* xrayClip = add<ClippingNode>(xrayWindow, 0.2f).z(10);
  // The texture is as big as the screen and stays still while the window moves over it, so the
  // bone is seen at its own place on the leg and does not travel with the tablet.
  xrayTexture = xrayClip->add<RenderTexture>(kScreenSize).at(kCentre);

  // Takes over from the wound drawn on the horse's skeleton when the X-ray starts. A separate
  // sprite can be faded out by sprayWound.
  injury = add<Sprite>("injury_HAT.png").at(527, 301).hidden();
  sprayParticle = add<Particles>("spray_left_Tovey.plist").at(618, 333).endless().hidden();
}

void Horse_Accident::buildCarriage() {
  carriageShadow = add<Sprite>("Carriage_Shadow_HAT.png").at(368, 234).hidden();
  flagBroken = add<Sprite>("Flag_Brocken_HAT.png").at(352, 885).hidden();
  carriageBase = add<Sprite>("Carriage_Base_HAT.png").at(384, 580).hidden();
  brokenPipe = add<Sprite>("Brocken_pipe_HAT.png").at(382, 396).hidden();
  veld = add<Sprite>("Veld_HAT.png").at(379, 343).hidden();
  tyre[1] = add<Sprite>("Tyre_1_HAT.png").at(149, 331).hidden();
  tyre[2] = add<Sprite>("Tyre_2_HAT.png").at(599, 320).hidden();
  for (int k = 1; k <= 3; ++k)
    waterDust[k] = add<Sprite>(numbered("Dust%d_Water_HAT.png", k)).at(kWaterDust[k]).hidden();
  for (int k = 1; k <= 4; ++k)
    brushDust[k] = add<Sprite>(numbered("brush_dust%d_HAT.png", k)).at(kBrushDust[k]).hidden();
  // The scale makes an easy target of the grip. It has to be dragged from x = 448 towards the
  // second ring at x = 726.
  wheelRing[1] = add<Sprite>(kRing).at(kWheelGrip).scale(3).hidden();
  wheelRing[2] = add<Sprite>(kRing).at(726, 321).scale(3).hidden();
}

void Horse_Accident::buildCartTools() {
  for (int k = 1; k <= 6; ++k) {
    const Point iconAt{k == kTyre ? 66 : 70, 60};
    // Two sets of three share the same places: tool 4 gives (4 - 1) % 3 + 1 = 1, the first slot
    // again. One set must therefore have left before the other comes up.
    cartSlot[k] = add<TraySlot>(numbered("tyre_thumb_Carriage_%d_HAT.png", k), iconAt).at(kSlots[(k - 1) % 3 + 1]);
  }
  for (int k = 1; k <= 6; ++k) cartUse[k] = add<Sprite>(numbered("tyreUseCarriage_%d_HAT.png", k)).parked();
  // The anchor is also the point about which a sprite turns. Near the top left corner, it lets
  // tightenBolt swing the wrench round the bolt and not round its own middle.
  cartUse[kWrench]->setAnchor({0.1, 0.85});
  cartUse[kHose]->setAnchor({0.2, 0.9});
  cartUse[kTorch]->setAnchor({0.14, 0.9});

  // Uses the same picture as the bolt in the hand, so driveBolt can swap one for the other
  // unnoticed and then shorten this one.
  boltBar = add<ProgressTimer>("tyreUseCarriage_2_HAT.png", ProgressTimer::Fill::Upwards).at(645, 292).hidden();
  boltBar->setPercentage(100);
  // A child of the hose, so it follows the hose and its position is counted from the hose's own
  // corner. The torch's flame works the same way.
  pipeWater = cartUse[kHose]->add<Particles>("waterPipeNew.plist").at(10, 1302).endless().hidden();
  // Belongs to the scene and not to the torch: the sparks stay on the crack while the torch moves
  // about.
  weldSparks = add<Particles>("welding_particle.plist").at(veld->position()).endless().hidden();
  weldFlame = cartUse[kTorch]->add<Particles>("Kestro_Flame_New.plist").at(-5, 616).endless().hidden();
}

void Horse_Accident::buildFlagPopup() {
  flagPopup = add<Layer>().parked().scale(0);
  flagPopup->add<Sprite>("popup_back_page_Tovey_C.png").at(kCentre);
  flagPopup->add<Sprite>("pop_bg_HAT.png").at(384, 470);
  flagPopupFlag = flagPopup->add<Sprite>("Flag_brocken_popup_HAT.png").at(382, 410);
  // The threads, dots and needle are added to the scene and not to the popup. They do not shrink
  // with it, so finishFlag and closeFlag have to take them away themselves.
  threadSewn = add<DrawNode>();
  threadLive = add<DrawNode>();
  for (int k = 1; k <= 6; ++k) stitchDot[k] = add<Sprite>("Dot_HAT.png").at(kStitches[k]).hidden();
  needle = add<Sprite>("Needle_HAT.png").at(384, -434).rotation(kNeedleRest);
}

// Touches and trays.

void Horse_Accident::touchBegan() {
  // A touch that does not fit the current step is dropped here. While a tool is held, a new touch
  // starts nothing, and the drag goes on through touchMoved.
  switch (step) {
    case Step::PickHorseTool: return pickHorseTool();
    case Step::TapCarriage: return tapCarriage();
    case Step::PickWheel: return pickWheel();
    case Step::PickCartTool: return pickCartTool();
    case Step::TapPipe: return setPipe();
    case Step::TapFlag: return openFlag();
    case Step::PickNeedle: return pickNeedle();
    default: return;
  }
}

void Horse_Accident::touchMoved() {
  switch (step) {
    case Step::HoldHorseTool: return moveHorseTool();
    case Step::HoldWheel: return moveWheel();
    case Step::HoldCartTool: return moveCartTool();
    case Step::HoldNeedle: return moveNeedle();
    default: return;
  }
}

// A job that succeeded during the drag has already changed step, so lifting the finger afterwards
// cannot send the tool home a second time.
void Horse_Accident::touchEnded() {
  switch (step) {
    case Step::HoldHorseTool: return releaseHorseTool();
    case Step::HoldWheel: return releaseWheel();
    case Step::HoldCartTool: return releaseCartTool();
    case Step::HoldNeedle: return releaseNeedle();
    default: return;
  }
}

// Sets the step when the delay is over, whatever it is by then. Call it while step is Watch and
// nothing else is due to change it.
void Horse_Accident::allow(Step next, float delay) {
  after(delay, [this, next] { step = next; });
}

void Horse_Accident::ToolCome(TraySet set) {
  constexpr float kReady = 1.7f;
  switch (set) {
    case TraySet::Horse:
      // The ring must be on the leg before pointAtHorse is called, because the end of the hint is
      // read from it at once and not after the delay.
      slideTray(thumbSlot.items, kTrayRise);
      ringMarker->setPosition(596, 267);
      after(kReady, [this] { offerHorseTool(kTablet); });
      return pointAtHorse(kTablet, kReady);
    case TraySet::Wheel:
      // Takes three neighbouring slots starting at the tyre, so the order of CartTool is part of
      // the logic: 1 to 3 mend the wheel and 4 to 6 the bodywork.
      slideTray({&cartSlot[kTyre], 3}, kTrayRise);
      ringMarker->setPosition(651, 438);
      after(kReady, [this] { offerCartTool(kTyre); });
      return pointAtCarriage(kTyre, kReady);
    case TraySet::Bodywork:
      slideTray({&cartSlot[kBrush], 3}, kTrayRise, 0.9f);
      after(kReady, [this] { offerCartTool(kBrush); });
      return pointAtCarriage(kBrush, kReady);
  }
}

// Sends a finished set down and starts what follows it: the horse leaves, the second carriage set
// comes up, or the flag can be tapped. The wait of 0.9 seconds gives the wheel tools time to clear
// the slots that the next set uses.
void Horse_Accident::ToolBack(TraySet set) {
  switch (set) {
    case TraySet::Horse: slideTray(thumbSlot.items, -kTrayRise); return leadHorseAway();
    case TraySet::Wheel:
      slideTray({&cartSlot[kTyre], 3}, -kTrayRise);
      return after(0.9f, [this] { ToolCome(TraySet::Bodywork); });
    case TraySet::Bodywork:
      slideTray({&cartSlot[kBrush], 3}, -kTrayRise, 0.9f);
      hints->TapEffect(flagBroken->position() + Point{30, 0}, 1.9f);
      return allow(Step::TapFlag, 2);
  }
}

// The horse.

void Horse_Accident::offerHorseTool(HorseTool tool) {
  thumbSlot[tool]->makeLive();
  step = Step::PickHorseTool;
}

// The tub has no line here. It is tapped and not dragged, and sprayWound shows a tap hint for it.
void Horse_Accident::pointAtHorse(HorseTool tool, float delay) {
  if (tool == kTablet) hints->OneWayMove(kFirstSlotHint, ringMarker->position(), delay);
  if (tool == kSpray) hints->OneWayMove(thumbSlot[kSpray]->position() + kSprayHint, injury->position(), delay);
}

void Horse_Accident::pickHorseTool() {
  for (const HorseTool tool : {kTablet, kSpray, kTub}) {
    if (!thumbSlot[tool]->pick(touchPoint)) continue;
    step = Step::HoldHorseTool;
    audio::play(kTapSound);
    pickedThumb = tool;
    // Remembered for the flight back. The tool's own position is lost as soon as the finger moves
    // it.
    toolHome = thumbSlot[tool]->position();
    showAt(thumbUse[tool], toolHome);
    if (tool == kTablet) prepareXray();
    if (tool == kSpray) hints->Arrow1Indi(injury->position() + Point{0, 80});
    // The tub needs no drag: waterHorse sets step to Watch again before this touch is over.
    if (tool == kTub) waterHorse();
    return;
  }
}

void Horse_Accident::moveHorseTool() {
  thumbUse[pickedThumb]->setPosition(touchPoint + kGrip);
  hints->HideHand();
  if (pickedThumb == kTablet) xrayWindow->setPosition(touchPoint + kGrip);
  // The spray works as soon as it reaches the wound. The tablet is judged on release, so that the
  // child can look around with it first.
  if (pickedThumb == kSpray && thumbUse[kSpray]->overlaps(ringMarker)) sprayWound();
}

// Step is closed before anything else, so no tool can be picked during the flight. That also keeps
// pickedThumb unchanged until the callback reads it to offer the same tool again.
void Horse_Accident::releaseHorseTool() {
  step = Step::Watch;
  if (pickedThumb == kTablet && xrayWindow->overlaps(ringMarker)) return xrayLeg();
  thumbUse[pickedThumb]->run(flyBack(toolHome, kBackSound), hide(), [this] {
    thumbSlot[pickedThumb]->showIcon();
    offerHorseTool(pickedThumb);
  });
  // The window flies beside the tablet but without a sound, or the return would be heard twice.
  if (pickedThumb == kTablet) xrayWindow->run(flyBack(toolHome), hide());
  pointAtHorse(pickedThumb, 0.5f);
}

void Horse_Accident::prepareXray() {
  showAt(xrayWindow, toolHome);
  // The exchange gives back the old value: false on the first pick, which makes the copy, and true
  // on later picks, which skip it.
  if (!std::exchange(xrayPrepared, true)) xrayTexture->capture(*boneScan);
}

// Reached from releaseHorseTool with step already at Watch. Scanning lasts two seconds, and the
// three sequences below share that wait so that the sound, the tablet and its window finish
// together.
void Horse_Accident::xrayLeg() {
  thumbUse[kTablet]->setPosition(kXrayPlace);
  xrayWindow->setPosition(kXrayPlace);
  injury->setVisible(true);
  horseSeat->hideSlots({"damage", "Injured Shadow"});
  loopSound.loop("X_RAY_Tovey.mp3");

  horseSeat->run(
      wait(2), [this] { loopSound.stop(); }, horsePlays("Normal"), wait(1), horsePlays("Sad"));
  thumbUse[kTablet]->run(wait(2), sound(kWhinny), flyBack(toolHome, kBackSound), hide(), [this] {
    thumbSlot[kTablet]->showIcon();
    offerHorseTool(kSpray);
    // Moves the target from the leg to the wound for the spray. Left at the old place, the spray
    // would be tested against the tablet's target.
    ringMarker->setPosition(531, 301);
    listCall();
  });
  xrayWindow->run(
      wait(2), [this] { hints->Appriciation(); }, flyBack(toolHome), hide());
  hints->Particle(kStars, kXrayPlace, 2);
  pointAtHorse(kSpray, 2.1f);
}

void Horse_Accident::sprayWound() {
  step = Step::Watch;
  hints->HideArrow1();
  thumbUse[kSpray]->setPosition(646, 287);
  sprayParticle->setVisible(true);
  loopSound.loop("Kestro_spray.mp3");

  // The wound takes four seconds to fade, and the particles, the whinny and the horse's change of
  // mood below wait the same four. The tub is offered only after the spray has flown home.
  injury->run(fadeOut(4), [this] {
    sprayParticle->setVisible(false);
    loopSound.stop();
    thumbUse[kSpray]->run(flyBack(toolHome, kBackSound), hide(), [this] {
      thumbSlot[kSpray]->showIcon();
      offerHorseTool(kTub);
      listCall();
    });
  });
  hints->Particle(kShine, injury->position(), 4);
  run(wait(4), sound(kWhinny), [this] { hints->Appriciation(); });
  after(4.5f, [this] { hints->TapEffect(thumbSlot[kTub]->position() - Point{10, 20}); });
  horseSeat->run(wait(4), horsePlays("Normal"), wait(1), horsePlays("Sad"));
}

void Horse_Accident::waterHorse() {
  step = Step::Watch;
  thumbUse[kTub]->setPosition(kTubPlace);
  showAll({tubBack, tubWater});
  hints->HideHand();
  // A quick child taps the tub before the horse has turned sad again after the spray; it must go on drinking.
  horseSeat->stopActions();
  horseSeat->run(horsePlays("Drink", 0));

  // The water sinks in three stages, through opacity 170 and 85 to nothing, and takes 0.5 + 2.5 +
  // 0.5 + 2.5 + 0.5 + 1 = 7.5 seconds.
  tubWater->run(wait(0.5f), fadeTo(2.5f, 170), wait(0.5f), fadeTo(2.5f, 85), wait(0.5f), fadeOut(1), sound(kWhinny),
                [this] { listCall(); });
  const Action gulp = sequence(sound("splash_on_water.mp3"), show(), wait(1), hide());
  // Splashes start at 0.5, 3.2 and 5.9 seconds and last one second each, so the horse stops
  // drinking at 6.9. The tray leaves half a second later, at 7.4.
  waterFlash->run(wait(0.5f), gulp, wait(1.7f), gulp, wait(1.7f), gulp, horsePlays("Normal"), [this] {
    thumbSlot[kTub]->showIcon();
    hideAll({thumbUse[kTub], tubBack});
  });
  after(7.4f, [this] { ToolBack(TraySet::Horse); });
}

Action Horse_Accident::horsePlays(const char* animation, int track) {
  // The animation starts when a sequence reaches this action, not when the action is built. The
  // wound is hidden again after every restart, since xrayLeg has handed it over to the injury
  // sprite.
  return [=, this] {
    horseSeat->restart(animation, track);
    horseSeat->hideSlots({"damage", "Injured Shadow"});
  };
}

void Horse_Accident::leadHorseAway() {
  after(1.7f, [this] {
    horseSeat->setVisible(false);
    horseStand->setVisible(true);
    hints->Particle(kWellDone, {487, 512});
  });
  after(3, [this] {
    horseStand->restart("Run_Alone");
    loopSound.loop("HorseRunning.mp3");
  });
  // The wait matches the three seconds above, so the horse begins to move just as its running
  // animation and sound start.
  horseStand->run(wait(3), moveBy(3, {1000, 0}), [this] {
    loopSound.stop();
    hints->TapEffect({64, 543});
    step = Step::TapCarriage;
  });
}

// The carriage.

void Horse_Accident::tapCarriage() {
  if (!isTouching(carriage)) return;
  step = Step::Watch;
  audio::play(kTapSound);
  hints->HideHand();
  // The screen is fully white from 0.5 to 0.7 seconds. The change of carriage at 0.6 falls inside
  // that time and is not seen.
  whiteScreen->run(fadeIn(0.5f), wait(0.2f), fadeOut(0.5f));
  carriage->run(wait(0.6f), hide(), [this] { CarriageShow(); });
  allow(Step::PickWheel, 2.1f);
  pointAtWheel(2);
}

void Horse_Accident::CarriageShow() {
  showAll({carriageShadow, flagBroken, carriageBase, brokenPipe, tyre[1], tyre[2]});
  for (Sprite* dust : waterDust) dust->setVisible(true);
  for (Sprite* dust : brushDust) dust->setVisible(true);
}

void Horse_Accident::pointAtWheel(float delay) {
  hints->OneWayMove(kWheelGrip - Point{20, 0}, wheelRing[2]->position() - Point{20, 0}, delay);
}

void Horse_Accident::pickWheel() {
  if (!isTouching(wheelRing[1])) return;
  step = Step::HoldWheel;
  audio::play(kTapSound);
}

void Horse_Accident::moveWheel() {
  wheelRing[1]->setPosition(touchPoint);
  hints->HideHand();
  // Until the rings meet, the wheel itself does not move. The child drags only the hidden grip.
  if (!wheelRing[1]->overlaps(wheelRing[2])) return;
  step = Step::Watch;
  // Both rings are finished with and are parked out of reach. The wheel then rolls away, and the
  // new tools come when it has gone.
  for (Sprite* ring : wheelRing) ring->setPosition(kParked);
  audio::play("WoodenWheel.mp3");
  tyre[2]->run(spawn(moveBy(1, {1000, 0}), rotateBy(1, 360)), [this] { ToolCome(TraySet::Wheel); });
}

// The grip is hidden, so it can jump back at once. No flight has to be waited for, and the next
// touch may pick it straight away.
void Horse_Accident::releaseWheel() {
  step = Step::PickWheel;
  wheelRing[1]->setPosition(kWheelGrip);
  pointAtWheel(0.5f);
}

void Horse_Accident::offerCartTool(CartTool tool) {
  cartSlot[tool]->makeLive();
  step = Step::PickCartTool;
}

void Horse_Accident::pointAtCarriage(CartTool tool, float delay) {
  // Read at once, so it holds only for a tray at rest. The tyre and the brush are hinted while
  // their tray is still rising, and use the fixed kFirstSlotHint instead.
  const Point slot = cartSlot[tool]->position() - Point{10, 20};
  switch (tool) {
    case kTyre: return hints->OneWayMove(kFirstSlotHint, ringMarker->position() - Point{120, 100}, delay);
    case kBolt:
    case kWrench: return hints->OneWayMove(slot, ringMarker->position(), delay);
    case kBrush: return hints->OneWayMove(kFirstSlotHint, {657, 485}, delay);
    case kHose: return hints->OneWayMove(slot, waterDust[3]->position(), delay);
    case kTorch: return hints->OneWayMove(slot, veld->position(), delay);
  }
}

void Horse_Accident::pickCartTool() {
  for (const CartTool tool : {kTyre, kBolt, kWrench, kBrush, kHose, kTorch}) {
    if (!cartSlot[tool]->pick(touchPoint)) continue;
    step = Step::HoldCartTool;
    audio::play(kTapSound);
    pickedCartTool = tool;
    toolHome = cartSlot[tool]->position();
    showAt(cartUse[tool], toolHome);
    return markTargets();
  }
}

/// Arrows jump over whatever the tool in hand has still to do.
void Horse_Accident::markTargets() {
  const auto markDust = [this](const auto& dust, int opacityWhenDone) {
    for (int i = 1; i <= dust.size(); ++i) {
      // The arrow has the same number as its heap or patch, so that brushOff and hoseDown can take
      // away just that one. What is already gone gets no arrow when the tool is picked again.
      if (dust[i]->opacity() > opacityWhenDone) hints->Arrow2Indi(i, dust[i]->position() + Point{-10, 20});
    }
  };
  if (pickedCartTool == kBrush) markDust(brushDust, kDone);
  if (pickedCartTool == kHose) markDust(waterDust, kFaint);
  if (pickedCartTool == kTorch) hints->Arrow1Indi(veld->position() + Point{0, 100});
}

void Horse_Accident::moveCartTool() {
  Sprite* tool = cartUse[pickedCartTool];
  tool->setPosition(touchPoint + kGrip);
  hints->HideHand();
  // The first three tools work on the hub and wait for the ring. The others have targets of their
  // own and go on to the switch with each move. This rests on the order of CartTool.
  if (pickedCartTool <= kWrench && !tool->overlaps(ringMarker)) return;
  switch (pickedCartTool) {
    case kTyre: return fitTyre();
    case kBolt: return driveBolt();
    case kWrench: return tightenBolt();
    case kHose: return hoseDown();
    case kTorch: return weldPipe();
    case kBrush:
      for (int i = 1; i <= brushDust.size(); ++i) {
        // Opacity doubles as the record of which heaps are left. The loop ends at the first one
        // found, so a brush that covers two heaps takes one.
        if (brushDust[i]->opacity() == kLive && tool->overlaps(brushDust[i])) return brushOff(i);
      }
  }
}

void Horse_Accident::releaseCartTool() {
  step = Step::Watch;
  cartUse[pickedCartTool]->run(putCartToolAway(), [this] { offerCartTool(pickedCartTool); });
  // A child who is part of the way through the dust knows what to do.
  if (dustCount > 0) return;
  hideAll({pipeWater, weldSparks, weldFlame});
  soundGate->silence();
  pointAtCarriage(pickedCartTool, 0.5f);
}

Action Horse_Accident::putCartToolAway() {
  // The slot is looked up when the action is built. The right icon comes back even if
  // pickedCartTool has changed by the time the flight ends.
  return sequence(flyBack(toolHome, kBackSound), hide(), [slot = cartSlot[pickedCartTool]] { slot->showIcon(); });
}

void Horse_Accident::fitTyre() {
  step = Step::Watch;
  audio::play("woodTyre.mp3");
  cartSlot[kTyre]->showIcon();
  // The tyre does not fly home: this sprite stays on the carriage as the new wheel, and its icon
  // returns to the tray separately.
  cartUse[kTyre]->setPosition(611, 331);
  hints->Appriciation();
  hints->Particle(kStars, {615, 330});
  // Comes before the hint, which reads the ring. The bolt and the wrench are both tested against
  // this new place on the hub.
  ringMarker->setPosition(616, 327);
  pointAtCarriage(kBolt, 1);
  after(1.5f, [this] {
    offerCartTool(kBolt);
    listCall();
  });
}

void Horse_Accident::driveBolt() {
  step = Step::Watch;
  Sprite* bolt = cartUse[kBolt];
  bolt->setVisible(false);
  bolt->setImage("Bolt_Use2_HAT.png");
  bolt->setPosition(614, 329);

  // The bolt shortens as it slides, and so seems to sink into the hub.
  boltBar->setVisible(true);
  // Over 0.7 seconds the bar slides to the hub while its fill drops from 100 to 45 percent. It
  // then hides and uncovers the bolt with its new picture.
  boltBar->run(spawn(moveTo(0.7f, {601, 359}), progressFromTo(0.5f, 100, 45)), hide(),
               [bolt] { bolt->setVisible(true); });
  hints->Particle(kShine, bolt->position(), 0.7f);
  hints->Particle(kShine, bolt->position());
  pointAtCarriage(kWrench, 2);
  after(2, [this] { hints->Appriciation(); });
  after(2.5f, [this] {
    cartSlot[kBolt]->showIcon();
    offerCartTool(kWrench);
    listCall();
  });
}

void Horse_Accident::tightenBolt() {
  step = Step::Watch;
  cartUse[kWrench]->setPosition(613, 327);
  loopSound.loop("wrench_Tovey.mp3");
  // Two turns of two seconds make four, the same wait as the shine below. The bolt and the wrench
  // run the same action, so they turn together.
  const Action twoTurns = repeat(2, rotateBy(2, 360));
  cartUse[kBolt]->run(twoTurns);
  hints->Particle(kShine, cartUse[kBolt]->position(), 4);
  const auto tight = [this] {
    loopSound.stop();
    hints->Appriciation();
  };
  cartUse[kWrench]->run(twoTurns, tight, putCartToolAway(), [this] { listCall(); });
  // One second after the turning ends, which leaves time for the wrench to fly back before its
  // tray goes down.
  after(5, [this] { ToolBack(TraySet::Wheel); });
}

/// One stroke takes one heap of dust, and the brush goes back to the tray.
void Horse_Accident::brushOff(int dust) {
  step = Step::Watch;
  // Marked at once, before the heap has flown off, so that neither moveCartTool nor markTargets
  // can choose it again.
  brushDust[dust]->setOpacity(kDone);
  hints->HideArrow2(dust);
  cartUse[kBrush]->setPosition(brushDust[dust]->position() + Point{60, 10});
  cartUse[kBrush]->run(rotateTo(0.5f, -20), rotateTo(0.5f, 20), sound("zarvo_dust_in.mp3"), rotateTo(0.5f, 0),
                       flyBack(toolHome), hide(), [this] { cartSlot[kBrush]->showIcon(); });
  brushDust[dust]->run(wait(1), sound("item_dust_tovey.mp3"), spawn(jumpBy(1, {-2000, 0}, 200), rotateBy(1, 360)));

  // After heaps one to three the brush is offered again two seconds later. The fourth ends the
  // job, and the count returns to 0 because hoseDown counts its patches with the same field.
  if (++dustCount < brushDust.size()) return after(2, [this] { offerCartTool(kBrush); });
  dustCount = 0;
  hints->Particle(kWellDone, {384, 524}, 2);
  pointAtCarriage(kHose, 2);
  after(2, [this] {
    offerCartTool(kHose);
    listCall();
  });
}

void Horse_Accident::hoseDown() {
  // The hose does not look for a fixed target. Here the ring is the jet itself, enlarged and
  // carried along with the finger.
  ringMarker->setScale(4);
  ringMarker->setPosition(touchPoint + kHoseJet);
  for (int i = 1; i <= waterDust.size(); ++i) {
    if (waterDust[i]->opacity() < kFaint || !waterDust[i]->overlaps(ringMarker)) continue;
    hints->HideArrow2(i);
    pipeWater->setVisible(true);
    soundGate->play("BV_pipe_water.mp3", 1.49f);
    if (rubAway(waterDust[i], 4, kFaint)) ++dustCount;
  }
  // Three patches must be gone. Patches washed before the hose was let go stay counted, since
  // dustCount is a field and not a local.
  if (dustCount < waterDust.size()) return;

  step = Step::Watch;
  dustCount = 0;
  hints->Appriciation();
  hints->Particle(kWellDone, {384, 524});
  pipeWater->setVisible(false);
  soundGate->silence();
  cartUse[kHose]->run(putCartToolAway(), [this] { listCall(); });
  allow(Step::TapPipe, 1);
  hints->TapEffect(brokenPipe->position() - Point{20, 100}, 1);
}

void Horse_Accident::setPipe() {
  if (!isTouching(brokenPipe)) return;
  step = Step::Watch;
  audio::play(kTapSound);
  hints->HideHand();
  brokenPipe->setImage("Brocken_pipe_Setted_HAT.png");
  // Pushing the pipe straight uncovers the crack, which is the torch's target and is rubbed out by
  // weldPipe.
  veld->setVisible(true);
  hints->Appriciation();
  hints->Particle(kStars, veld->position());
  after(1, [this] { offerCartTool(kTorch); });
  pointAtCarriage(kTorch, 1);
}

void Horse_Accident::weldPipe() {
  ringMarker->setScale(2);
  ringMarker->setPosition(touchPoint + kTorchFlame);
  // Away from the crack nothing is worn down. The crack keeps the opacity it has, so the child can
  // stop and go on later.
  if (!veld->overlaps(ringMarker)) return;
  hints->HideArrow1();
  showAll({weldFlame, weldSparks});
  soundGate->play("welding_Tovey.mp3", 5.45f);
  if (!rubAway(veld, 2, kFaint)) return;

  step = Step::Watch;
  hints->Appriciation();
  hints->Particle(kWellDone, {384, 346});
  hideAll({weldFlame, weldSparks});
  soundGate->silence();
  cartUse[kTorch]->run(putCartToolAway(), [this] { listCall(); });
  after(1, [this] { ToolBack(TraySet::Bodywork); });
}

// The flag.

void Horse_Accident::openFlag() {
  if (!isTouching(flagBroken)) return;
  step = Step::Watch;
  audio::play(kTapSound);
  hints->HideHand();
  flagPopup->setPosition(0, 0);
  // A jump by nothing with a height of 100 makes the popup hop on the spot while it grows.
  flagPopup->run(spawn(scaleTo(1, 1), jumpBy(1, {0, 0}, 100)));
  run(wait(0.6f), sound("pop_up_open.mp3"), wait(1.1f), [this] {
    step = Step::PickNeedle;
    // Changed while the popup covers the carriage, so that the flag is already mended when the
    // popup closes.
    flagBroken->setImage("Flag_SettedNEWStitch_HAT.png");
  });
  needle->run(wait(1), backInOut(moveBy(1, {0, 500})), [this] { hints->OneWayMove({383, 16}, kStitches[1]); });
}

void Horse_Accident::pickNeedle() {
  if (!isTouching(needle)) return;
  step = Step::HoldNeedle;
  audio::play(kTapSound);
  needle->setRotation(0);
  // A needle dropped before its first stitch comes through here again, when the dot may still be
  // pulsing from the last pick.
  settle(stitchDot[1]);
  stitchDot[1]->run(show(), pulse(0.5f, 1.2f, 0.9f));
}

void Horse_Accident::moveNeedle() {
  needle->setPosition(touchPoint + kGrip);
  ringMarker->setScale(0.5f);
  ringMarker->setPosition(touchPoint + kNeedlePoint);
  hints->HideHand();
  // This can move threadToDot on, so the tests below use the new value. After the sixth stitch it
  // is 7, and the return must come before anything uses it as an index.
  if (ringMarker->overlaps(stitchDot[threadToDot])) stitch();
  threadLive->clear();
  if (threadToDot > kStitches.size()) return finishFlag();
  // Before the first stitch there is no earlier point to draw from. Afterwards the loose thread is
  // drawn anew with each move, from the last stitch to the needle's point.
  if (threadToDot > 1)
    threadLive->drawSegment(kStitches[threadToDot - 1], ringMarker->position(), kThreadRadius, kThread);
}

void Horse_Accident::stitch() {
  audio::play("Button_Drop_Sound.mp3");
  settle(stitchDot[threadToDot]);
  // The first point only fixes the thread. Points 2 to 6 each add a piece from the one before,
  // five in all.
  if (threadToDot > 1)
    threadSewn->drawSegment(kStitches[threadToDot - 1], kStitches[threadToDot], kThreadRadius, kThread);
  if (++threadToDot <= kStitches.size()) stitchDot[threadToDot]->run(show(), pulse(0.5f, 1.3f, 0.9f));
}

void Horse_Accident::releaseNeedle() {
  // Once it is threaded through the flag the needle stays there, and the next touch carries on.
  if (threadToDot > 1) return;
  // Reached only before the first stitch, when the needle is still free and goes back to where it
  // was picked up.
  step = Step::Watch;
  needle->run(flyBack(kNeedleHome, kBackSound), rotateTo(0, kNeedleRest), [this] { step = Step::PickNeedle; });
  hints->OneWayMove({383, 16}, kStitches[1], 0.5f);
}

void Horse_Accident::finishFlag() {
  step = Step::Watch;
  // The new flag picture has the sewing in it, so the drawn thread and the dots are removed as it
  // appears.
  threadSewn->clear();
  for (Sprite* dot : stitchDot) dot->setScale(0);
  flagPopupFlag->setImage("Flag_Setted_HAT.png");
  hints->Appriciation();
  hints->Particle(kStars, {402, 490});
  needle->run(flyBack(kNeedleHome, kBackSound), rotateTo(0, kNeedleRest), [this] { listCall(); });
  after(1, [this] { closeFlag(); });
}

void Horse_Accident::closeFlag() {
  after(0.4f, sound("ToolCome.mp3"));
  after(1.6f, sound("pop_up_open.mp3"));
  needle->run(backInOut(moveBy(1, {0, -500})));
  // The needle leaves during the first second and the popup shrinks in the next. It is then
  // parked, so that it no longer lies over the stage, and the finale follows half a second later.
  flagPopup->run(wait(1), spawn(scaleTo(1, 0), jumpBy(1, {0, 0}, 100)), place(kParked), wait(0.5f),
                 [this] { ViewComplete(); });
}

void Horse_Accident::ViewComplete() { finale(with(kFinale, &Sparkle::duration, 2), kCentre); }

}  // namespace fw
