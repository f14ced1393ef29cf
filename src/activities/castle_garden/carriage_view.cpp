/*
 * Runs a play scene in which a carriage is brushed, soaped and hosed, then mended with a hammer, a
 * crown, two lamps, a wheel and a window. The touch handlers look at `step` and pass the touch to
 * the one method that fits it. `tool` holds the sprite that is due, its slot, its hints and its
 * work function, which `moveTool` calls after each move to test for the target. On a hit the work
 * function ends the task and leads to the next tool, the next tray set or a close-up. Close-ups
 * share the piece methods and hand control back through their `close` pointer.
 */
#include "activities/castle_garden/carriage_view.h"

#include <algorithm>
#include <span>

namespace fw {
namespace {

// There are 85 spots, so with `kEnoughFoam` at 80 as many as five may still be thin when the
// soaping ends. Change the two together: with fewer than 80 spots the soaping could not finish.
constexpr Point kFoamSpots[] = {
    {263, 858}, {190, 867}, {156, 795}, {519, 849}, {636, 812}, {582, 870}, {286, 787}, {220, 743}, {315, 744},
    {409, 733}, {487, 777}, {496, 730}, {568, 749}, {601, 710}, {629, 668}, {515, 683}, {539, 642}, {642, 618},
    {553, 594}, {545, 551}, {654, 574}, {689, 536}, {609, 537}, {548, 502}, {644, 485}, {698, 473}, {559, 450},
    {660, 433}, {557, 396}, {698, 392}, {622, 386}, {722, 347}, {728, 297}, {719, 245}, {680, 200}, {599, 211},
    {567, 251}, {553, 302}, {536, 347}, {628, 345}, {635, 308}, {635, 264}, {172, 696}, {259, 696}, {229, 646},
    {144, 649}, {127, 606}, {230, 601}, {82, 564},  {176, 547}, {224, 512}, {230, 553}, {80, 515},  {144, 511},
    {81, 465},  {165, 469}, {243, 471}, {317, 440}, {414, 439}, {485, 447}, {280, 398}, {378, 396}, {474, 396},
    {326, 357}, {423, 355}, {364, 320}, {467, 320}, {192, 421}, {91, 419},  {59, 373},  {58, 322},  {55, 278},
    {66, 229},  {137, 194}, {204, 239}, {231, 294}, {234, 346}, {188, 382}, {138, 345}, {136, 289}, {126, 245},
    {232, 822}, {553, 810}, {506, 874}, {116, 380}};
/// The last few spots fill by themselves, so that the child need not hunt for them.
constexpr int kEnoughFoam = 80;
constexpr int kFoamFull = 225;
// The hose passes over foam that is thinner than this. From 255 in steps of 20, a spot gets there
// after about eleven moves under the jet.
constexpr int kFoamRinsed = 50;
/// Dust rubbed down to this opacity is gone.
constexpr int kFaint = 15;

// Both points are in the pop-up's coordinates. An open pop-up stands at {0, 0} in full size, so
// they hold for the scene as well, and the piece methods give them to `use` unchanged.
struct PiecePlaces {
  Point thumb;
  Point shadow;
};
constexpr Numbered<PiecePlaces, 5> kDiamonds{{{{189, 83}, {387, 633}},
                                              {{306, 83}, {383, 533}},
                                              {{399, 83}, {315, 396}},
                                              {{493, 83}, {386, 396}},
                                              {{590, 83}, {454, 396}}}};
constexpr Numbered<PiecePlaces, 6> kPanes{{{{172, 85}, {310, 649}},
                                           {{269, 85}, {412, 653}},
                                           {{359, 86}, {306, 523}},
                                           {{438, 86}, {408, 526}},
                                           {{515, 82}, {324, 370}},
                                           {{590, 80}, {418, 369}}}};
constexpr Point kPopupTray{384, 85};

constexpr Point kSlots[] = {{175, -425}, {385, -425}, {585, -425}};
// Slots wait at y -425, and this shift brings them to 75. Each rise needs an equal fall before the
// tray is filled again, or the slots drift from the places that the hint constants assume.
constexpr float kTrayRise = 500;
/// From the old set's leaving to the new one's first pick.
constexpr float kTrayChange = 3.5f;

constexpr Point kSpongeRest{94, 261};
constexpr Point kSpongeGrip{0, 80};
/// Small things are held well above the finger, so that the child can see them.
constexpr Point kHighGrip{0, 100};
constexpr Point kHoseJet{-190, 234};

// The ends of the hints. The hands that start on a slot start on its ring.
constexpr float kOnSlot = TraySlot::kHandFromMiddle;
constexpr Point kBrushHint{180, kSlots[0].y + kTrayRise - kOnSlot};
constexpr Point kFirstSlotHint{160, kSlots[0].y + kTrayRise - kOnSlot};
/// The spares' tray has only two slots, and the first stands further right: the hand starts on it.
constexpr Point kSparesSlotHint{260, kSlots[0].y + kTrayRise - kOnSlot};
constexpr Point kSpongeHint{80, 200};
constexpr Point kCleaningHint{396, 690};
constexpr Numbered<Point, 2> kLampHints{{{60, 515}, {699, 515}}};

constexpr const char* kTapSound = "tapSd.mp3";
constexpr const char* kBackSound = "ToolsBack.mp3";
constexpr const char* kPopupSound = "pop_up_open.mp3";
constexpr const char* kStars = "All_tool_final_pa.plist";
constexpr const char* kShine = "buttonShine.plist";

// Reads where the slot is at the time of the call, so it suits a tray that is already up. Hints
// that are prepared while the tray is still moving use the constants, which add `kTrayRise`
// themselves.
Point above(const TraySlot* slot) { return slot->position() + Point{0, kOnSlot}; }

void changeIcon(TraySlot* slot, const char* image, Point at) {
  slot->icon()->setImage(image);
  slot->icon()->setPosition(at);
}

// The jump has no sideways or upward shift of its own, so the node lands where it started, at the
// new scale.
Action hopToScale(float scale) { return spawn(scaleTo(0.5f, scale), jumpBy(0.5f, {0, 0}, 100)); }

}  // namespace

ScenePtr Carriage_View::createScene() { return std::make_unique<Carriage_View>(); }

// The stage.

Carriage_View::Carriage_View() : Activity({.screen = "CarriageView"}) {
  // The video button makes room for the crown.
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  add<Sprite>("carriage_bg_Tovey.png").at(kCentre);
  Hit_Ring = add<Sprite>("Ring_Indicator_Tovey_Black.png").parked().hidden().z(20);
  Sound_Gate = add<SoundGate>();
  buildCarriage();
  buildCleaningTools();
  Hammer_Sparks = add<Particles>("hammer.plist").at(477, 452).endless().hidden();
  Hammer_Use = add<Sprite>("Hammer_use_01_Tovey_C.png").parked().anchor(0.55f, 0.2f);
  Crown_Use = add<Sprite>("Crown_Tovey_C.png").parked();
  buildCrownPopup();
  buildSpares();
  buildWindowPopup();
  // The eight ticks match the eight calls of `listCall` in one play-through: brush, soap, hose,
  // hammer, crown, lamps, wheel and window. A new task needs both a tick and a call.
  addTaskBook({.page = "Carriage_Book_CT.png",
               .ticks = tickColumn(8),
               .binding = kFancyBinding,
               .longWobble = true,
               .tickSparkle = kNoteBookSparkle,
               .squashOnTick = false});
  // The sprite pointers have no initial value in the header, so all the build methods must have
  // run before the first tray set uses them.
  after(1, [this] { ToolCome(TraySet::Cleaning); });
}

void Carriage_View::buildCarriage() {
  add<Sprite>("shadow_Tovey_C.png").at(383, 242);
  add<Sprite>("back_carriage_Tovey_C.png").at(384, 605);
  add<Sprite>("carriage_up_Tovey_C.png").at(381, 561);
  Door_Crack = add<Sprite>("crack_dor_Tovey_C.png").at(392, 502);
  add<Sprite>("tyre_1_Tovey_C.png").at(138, 317);
  Tyre_Right = add<Sprite>("tyre_2_Tovey_C.png").at(627, 317).hidden();
  Tyre_Damage = add<Sprite>("carriage_tire_damge_Tovey_C.png").at(627, 317);
  Window_Left = add<Sprite>("1_window_Tovey_C.png").at(176, 594);
  add<Sprite>("2_window_Tovey_C.png").at(593, 594);
  Glass_Crack = add<Sprite>("crack_glass_Tovey_C.png").at(178, 586);
  Lamp_Slot[1] = add<Sprite>("lamp_Tovey_C.png").at(59, 551);
  Lamp_Slot[2] = add<Sprite>("lamp_Tovey_C.png").at(700, 551);
  add<Sprite>("glod_Tovey_C.png").at(384, 780);
  Crown_Damage = add<Sprite>("damage_crown_ctovey.png").at(393, 835);
  Dust_Front = add<Sprite>("dust_Tovey_C.png").at(384, 521);
  // Lies in the same place as `Dust_Front`. The brush wears this one down and leaves the visible
  // dust at full strength for the hose.
  Dust_Back = add<Sprite>("dust_Tovey_C.png").at(384, 521).hidden();
  for (Point spot : kFoamSpots) Foam.push_back(add<Sprite>("bubble_Tovey_C.png").at(spot).opacity(0));
}

void Carriage_View::buildCleaningTools() {
  Bucket_Use = add<Sprite>("bucket_use_Tovey_C.png").parked();
  for (int i = 0; i < 3; ++i) {
    Tool_Slot[i] = add<TraySlot>(numbered("thumb_%d_Tovey_C.png", i + 1), Point{66, 58}).at(kSlots[i]);
  }
  Brush_Use = add<Sprite>("paint_brush_use_01_Tovey_C.png").parked();
  Brush_Dust = Brush_Use->add<Particles>("broomDust_Tovey.plist").at(26, 42).endless().hidden();
  Sponge_Use = add<Sprite>("Spounge_Tovey_C.png").parked();
  Soap_Bubbles = Sponge_Use->add<Particles>("bubbleSoapTovey.plist").at(66, 44).endless().hidden();
  Water_Splash = add<Particles>("plimbe_waterFlash.plist").at(91, 234).endless().hidden();
  // The hose is dragged with an empty grip, so this anchor alone decides which part of it sits
  // under the finger.
  Pipe_Use = add<Sprite>("Pipe_Use_ToveyC.png").parked().anchor(0.05f, 0.93f);
  Pipe_Water = Pipe_Use->add<Particles>("waterPipeNew.plist").at(2, 1165).endless().hidden();
}

// Gives the shared background of a close-up, off the screen and at scale 0. `openPuzzle` must both
// place it and scale it up before it can be seen.
Layer* Carriage_View::addPopup() {
  Layer* popup = add<Layer>().parked().scale(0);
  popup->add<Sprite>("popup_back_page_Tovey_C.png").at(kCentre);
  popup->add<Sprite>("popup_Tovey_C.png").at(384, 530);
  popup->add<Sprite>("penal_Tovey_C.png").at(kPopupTray);
  return popup;
}

void Carriage_View::buildCrownPopup() {
  Layer* popup = addPopup();
  popup->add<Sprite>("popup_crown_Tovey_C.png").at(kCentre);
  Crown_Popup = {.popup = popup, .pieces = {}, .close = &Carriage_View::closeCrown};
  // Counts from 1, as the image names do. Thumb and shadow belong to the pop-up, but `use` belongs
  // to the scene, so it does not shrink with the pop-up and `closePuzzle` has to clear it away.
  for (int k = 1; k <= kDiamonds.size(); ++k) {
    Crown_Popup.pieces.push_back(
        {.thumb = popup->add<Sprite>(numbered("diamond_thumb_0%d_Tovey_C.png", k)).at(kDiamonds[k].thumb),
         .use = add<Sprite>(numbered("diamond_use_0%d_Tovey_C.png", k)).parked(),
         .shadow = popup->add<Sprite>(numbered("diamond_shadow_0%d_Tovey_C.png", k)).at(kDiamonds[k].shadow).hidden()});
  }
}

void Carriage_View::buildSpares() {
  // Each lamp needs its own sprite, since the first stays hanging on the carriage while the second
  // is dragged.
  for (Sprite*& lamp : Lamp_Use) lamp = add<Sprite>("lamp_use_Tovey_C.png").parked();
  Tyre_Use = add<Sprite>("right_tire_UseToveyC.png").parked();
  Window_Use = add<Sprite>("1_window_Tovey_C.png").parked();
}

void Carriage_View::buildWindowPopup() {
  Layer* popup = addPopup();
  const Sprite* frame = popup->add<Sprite>("window_popup_Tovey_C.png").at(364, 495).z(2);
  // Taken from the frame's z of 2: a pane in hand gets 3 and one that is set gets 1, so the held
  // pane is drawn over those already placed.
  Window_Popup = {.popup = popup,
                  .pieces = {},
                  .heldZ = frame->z() + 1,
                  .setZ = frame->z() - 1,
                  .close = &Carriage_View::closeWindow};
  for (int k = 1; k <= kPanes.size(); ++k) {
    Window_Popup.pieces.push_back(
        {.thumb = popup->add<Sprite>(numbered("window_glass_thumb_0%d_Tovey_C.png", k)).at(kPanes[k].thumb),
         .use = add<Sprite>(numbered("window_glass_use_0%d_Tovey_C.png", k)).parked(),
         .shadow =
             popup->add<Sprite>(numbered("window_glass_shadow_0%d_Tovey_C.png", k)).at(kPanes[k].shadow).hidden()});
  }
}

// Touches.

void Carriage_View::touchBegan() {
  switch (step) {
    case Step::PickTool: return pickTool();
    case Step::TapBucket: return tapBucket();
    case Step::PickSponge: return pickSponge();
    case Step::PickPiece: return pickPiece();
    default: return;
  }
}

void Carriage_View::touchMoved() {
  switch (step) {
    case Step::HoldTool: return moveTool();
    case Step::HoldSponge: return soapCarriage();
    case Step::HoldPiece: return movePiece();
    default: return;
  }
}

void Carriage_View::touchEnded() {
  // A task that succeeds in the middle of a drag has already set `Watch`. Lifting the finger then
  // falls through to the default, and the finished tool is not sent back a second time.
  switch (step) {
    case Step::HoldTool: return releaseTool();
    case Step::HoldSponge: return releaseSponge();
    case Step::HoldPiece: return releasePiece();
    default: return;
  }
}

// The step is set when the time is up, whatever it is by then. Callers therefore set `Watch`
// first, so that no touch can change the step in between.
void Carriage_View::allow(Step next, float delay) {
  after(delay, [this, next] { step = next; });
}

// Opens the step but does not make the slot live, as `offerTool` would. The caller must see to
// that before the delay ends, or the pick finds nothing.
void Carriage_View::tickAndAllowPick(float delay) {
  allow(Step::PickTool, delay);
  after(delay, [this] { listCall(); });
}

void Carriage_View::pointTheWay(Point from, Point to, float delay) {
  // A tap without a move has left the last hint running.
  hints->HideHand();
  hints->OneWayMove(from, to, delay);
}

// The tray and its tools.

void Carriage_View::ToolCome(TraySet set) {
  if (set == TraySet::Spares || set == TraySet::None) after(0.6f, sound("ToolCome.mp3"));
  switch (set) {
    case TraySet::Cleaning: return bringCleaning();
    case TraySet::Repairs: return bringRepairs();
    case TraySet::Spares: return bringSpares();
    case TraySet::None: return finish();
  }
}

void Carriage_View::bringCleaning() {
  constexpr float kReady = 1.7f;
  slideTray(Tool_Slot, kTrayRise);
  prepare({Tool_Slot[0], Brush_Use, {0, -80}, kBrushHint, kCleaningHint, &Carriage_View::brushDust}, kReady);
  after(kReady, [this] { offerTool(); });
}

void Carriage_View::bringRepairs() {
  slideTray(Tool_Slot, -kTrayRise);
  // The icons change at 1.7 seconds, when the old set has gone down and just before the slots
  // start up again at 1.8.
  after(1.7f, [this] {
    changeIcon(Tool_Slot[0], "Hammer_thumb_Tovey_C.png", {70, 60});
    changeIcon(Tool_Slot[1], "Crown_thumb_Tovey_C.png", {72, 58});
    changeIcon(Tool_Slot[2], "lamp_thumb_Tovey_C.png", {75, 70});
  });
  slideTray(Tool_Slot, kTrayRise, 1.8f);
  prepare({Tool_Slot[0], Hammer_Use, {}, kFirstSlotHint, {396, 355}, &Carriage_View::hammerDoor}, kTrayChange);
  after(kTrayChange, [this] { offerTool(); });
}

void Carriage_View::bringSpares() {
  slideTray(Tool_Slot, -kTrayRise);
  after(1.7f, [this] {
    // Two slots are spread over the width that three had. They may move sideways only while they
    // are down, and y goes back to the resting height so that the next rise ends at 75.
    Tool_Slot[0]->setPosition(275, kSlots[0].y);
    Tool_Slot[1]->setPosition(485, kSlots[1].y);
    changeIcon(Tool_Slot[0], "carriage_tire_thumb_Tovey_C.png", {70, 60});
    changeIcon(Tool_Slot[1], "window_thumb_Tovey_C.png", {72, 58});
  });
  slideTray(std::span(Tool_Slot).first(2), kTrayRise, 1.8f);
  // The hose left the ring at double size and wherever its jet last fell, so both are set anew
  // before the ring serves as the wheel's target.
  Hit_Ring->setScale(1);
  Hit_Ring->setPosition(637, 429);
  prepare({Tool_Slot[0], Tyre_Use, {}, kSparesSlotHint, {636, 305}, &Carriage_View::fitTyre}, kTrayChange);
  after(kTrayChange, [this] { offerTool(); });
}

void Carriage_View::finish() {
  // The third slot stayed down when the spares came, so only the first two have to leave.
  slideTray(std::span(Tool_Slot).first(2), -kTrayRise);
  hints->Full_Screen_Particle("View_End.plist", kCentre, 1);
  after(1, [this] { book->putAway(); });
  after(3, [this] { complete(); });
}

// Replaces `tool` at once, although the hint comes later. Whatever still needs the old tool, such
// as `putToolAway`, must be called before this.
void Carriage_View::prepare(const Tool& next, float hintDelay) {
  tool = next;
  pointTheWay(tool.hintFrom, tool.hintTo, hintDelay);
}

void Carriage_View::offerTool() {
  tool.slot->makeLive();
  step = Step::PickTool;
}

void Carriage_View::pickTool() {
  // Only the slot of the tool that is due is asked, so a tap on another slot does nothing.
  if (!tool.slot->pick(touchPoint)) return;
  step = Step::HoldTool;
  audio::play(kTapSound);
  showAt(tool.inHand, tool.slot->position());
  // There are two lamps, so their icon stays.
  if (tool.inHand == Lamp_Use[Lamp_No]) tool.slot->showIcon();
}

void Carriage_View::moveTool() {
  // The sprite moves first, because the work function tests for overlap at the new place. Nothing
  // may use `tool` after that call, as it may have been replaced by the next one.
  tool.inHand->setPosition(touchPoint + tool.grip);
  hints->HideHand();
  (this->*tool.work)();
}

void Carriage_View::releaseTool() {
  step = Step::Watch;
  stopRubbing();
  // The slot is offered again only after the flight home, so the tool cannot be picked while it is
  // still in the air.
  tool.inHand->run(putToolAway(), [this] { offerTool(); });
  pointTheWay(tool.hintFrom, tool.hintTo, 0.5f);
}

// The slot is copied into the callback because `tool` may be another by the time it runs. The
// hammer goes home five seconds after the crown was prepared, and must still restore its own icon.
Action Carriage_View::putToolAway() const {
  return sequence(flyBack(tool.slot->position(), kBackSound), hide(), [slot = tool.slot] { slot->showIcon(); });
}

// Cleaning.

void Carriage_View::brushDust() {
  if (!Brush_Use->overlaps(Dust_Back)) return;
  Brush_Dust->setVisible(true);
  // The strokes loop without end, so they are started only when the brush is idle. Restarting them
  // at each move would hold them on the first picture.
  if (!Brush_Use->isBusy()) Brush_Use->run(forever(animate(numbered("paint_brush_use_0%d_Tovey_C.png", 1, 2), 0.3f)));
  Sound_Gate->play("brush_brushing_hair.mp3", 0.39f);
  // Dust wears off only at every second move over it, 2 at a time. From 255 to 15 that is 120
  // steps, or about 240 moves.
  if (++Brush_Count % 2 != 0 || !rubAway(Dust_Back, 2, kFaint)) return;

  finishCleaning();
  Brush_Use->run(putToolAway(), [this] {
    Tool_Slot[1]->makeLive();
    step = Step::TapBucket;
    listCall();
  });
  hints->Arrow1Indi(Tool_Slot[1]->position() + Point{0, 100}, 1);
}

void Carriage_View::tapBucket() {
  if (!Tool_Slot[1]->pick(touchPoint)) return;
  step = Step::Watch;
  audio::play(kTapSound);
  hints->HideArrow1();
  Bucket_Use->setPosition(92, 169);
  Sponge_Use->setPosition(kSpongeRest);
  pointTheWay(kSpongeHint, kCleaningHint, 0);
  allow(Step::PickSponge, 0.5f);
}

void Carriage_View::pickSponge() {
  if (!isTouching(Sponge_Use)) return;
  step = Step::HoldSponge;
  audio::play(kTapSound);
}

void Carriage_View::soapCarriage() {
  Sponge_Use->setPosition(touchPoint + kSpongeGrip);
  hints->HideHand();
  for (Sprite* spot : Foam) {
    // A spot that is already past the mark is skipped before the bubbles and the sound, so rubbing
    // finished places has no effect.
    if (spot->opacity() > kFoamFull || !Sponge_Use->overlaps(spot)) continue;
    Soap_Bubbles->setVisible(true);
    Sound_Gate->play("Kestro_soap_rubbing.mp3", 0.42f);
    if (rubOn(spot, 5, kFoamFull)) ++fullFoam;
  }
  if (fullFoam >= kEnoughFoam) finishSoaping();
}

void Carriage_View::releaseSponge() {
  step = Step::Watch;
  stopRubbing();
  dunkSponge();
  allow(Step::PickSponge, 1.1f);
  pointTheWay(kSpongeHint, kCleaningHint, 0.5f);
}

void Carriage_View::finishSoaping() {
  // Fills the spots that were left over, so the hose starts on an even cover of foam.
  for (Sprite* spot : Foam) spot->setOpacity(255);
  finishCleaning();
  dunkSponge();
  prepare({Tool_Slot[2], Pipe_Use, {}, above(Tool_Slot[2]), kCleaningHint, &Carriage_View::hoseDown}, 1.1f);
  // Bucket and sponge leave after the last dunk, which takes 1.1 seconds. The hose's slot goes
  // live here, a second before `tickAndAllowPick` lets it be picked.
  after(1.6f, [this] {
    Bucket_Use->setPosition(kParked);
    Sponge_Use->setPosition(kParked);
    Tool_Slot[1]->showIcon();
    Tool_Slot[2]->makeLive();
  });
  tickAndAllowPick(2.6f);
}

// The sponge flies to 80 above its rest, at (94, 341), and then drops to (94, 261) with a splash.
// The splash is over after 0.6 + 0.5 = 1.1 seconds, which is when `releaseSponge` allows the next
// pick.
void Carriage_View::dunkSponge() {
  Sponge_Use->run(flyBack(kSpongeRest + kSpongeGrip, kBackSound), sound("water_splash_Tovey.mp3"),
                  moveTo(0.1f, kSpongeRest));
  Water_Splash->run(wait(0.6f), show(), wait(0.5f), hide());
}

void Carriage_View::hoseDown() {
  Hit_Ring->setScale(2);
  // The jet lands up and to the left of the finger: a touch at (500, 300) puts the ring at (310,
  // 534).
  Hit_Ring->setPosition(touchPoint + kHoseJet);
  // Foam too thin to see much of is left for the end of the wash.
  for (Sprite* spot : Foam) {
    if (spot->opacity() >= kFoamRinsed && Hit_Ring->overlaps(spot)) rubAway(spot, 20, kFoamRinsed);
  }
  if (!Hit_Ring->overlaps(Dust_Front)) return;
  Pipe_Water->setVisible(true);
  Sound_Gate->play("BV_pipe_water.mp3", 1.49f);
  // The wash ends with the dust and not with the foam. Dust loses 1 a move against 20 for foam, so
  // it takes some 240 moves, and any foam still left is then cleared at once.
  if (!rubAway(Dust_Front, 1, kFaint)) return;

  for (Sprite* spot : Foam) spot->setOpacity(0);
  finishCleaning();
  Pipe_Use->run(
      putToolAway(), [this] { listCall(); }, wait(0.5f), [this] { ToolCome(TraySet::Repairs); });
}

void Carriage_View::stopRubbing() {
  // The three emitters are endless and would run on by themselves. All are hidden, so callers need
  // not know which tool was in use.
  hideAll({Brush_Dust, Soap_Bubbles, Pipe_Water});
  Sound_Gate->silence();
}

void Carriage_View::finishCleaning() {
  // Ends the drag of brush, sponge or hose. Since lifting the finger no longer sends the tool
  // back, each caller has to do so itself.
  step = Step::Watch;
  stopRubbing();
  hints->Appriciation();
  hints->Particle(kStars, {385, 558}, 0, 2);
}

// Repairs.

void Carriage_View::hammerDoor() {
  if (!Hammer_Use->overlaps(Door_Crack)) return;
  constexpr int kBlows = 5;  // one a second
  step = Step::Watch;
  Hammer_Use->setPosition(534, 388);
  // `tool` is still the hammer here, so `putToolAway` must stay ahead of `prepare` below. Five
  // rounds of two half-second pictures last 5 seconds, as long as the sparks do.
  Hammer_Use->run(repeat(kBlows, animate(numbered("Hammer_use_0%d_Tovey_C.png", 1, 2), 0.5f)), putToolAway(),
                  [this] { Tool_Slot[1]->makeLive(); });
  Hammer_Sparks->run(repeat(kBlows, wait(0.5f), sound("hammersound.mp3"), show(), wait(0.5f), hide()), [this] {
    Door_Crack->setImage("dor_Tovey_C.png");
    Door_Crack->setPosition(382, 545);
    hints->Appriciation();
  });
  hints->Particle(kStars, {388, 548}, kBlows);
  prepare({Tool_Slot[1], Crown_Use, {0, 50}, above(Tool_Slot[1]), {396, 815}, &Carriage_View::fitCrown}, 6);
  tickAndAllowPick(6.5f);
}

void Carriage_View::fitCrown() {
  if (!Crown_Use->overlaps(Crown_Damage)) return;
  // The crown stays here for good. `openPuzzle` restores the icon in its slot, since the crown
  // never flies back.
  Crown_Use->setPosition(386, 878);
  Crown_Damage->run(sound("item_dust_tovey.mp3"), spawn(rotateBy(1, 360), scaleTo(1, 0)));
  openPuzzle(Crown_Popup, 1);
}

void Carriage_View::closeCrown() {
  Crown_Popup.popup->after(1, hopToScale(0));
  prepareLamp(1.5f);
  // The close-up waits 1 second and shrinks for 0.5, so the lamp is offered just after it has
  // gone.
  after(1.6f, [this] {
    offerTool();
    listCall();
  });
}

void Carriage_View::prepareLamp(float hintDelay) {
  prepare(
      {Tool_Slot[2], Lamp_Use[Lamp_No], kHighGrip, above(Tool_Slot[2]), kLampHints[Lamp_No], &Carriage_View::hangLamp},
      hintDelay);
}

void Carriage_View::hangLamp() {
  // `Lamp_No` starts at 1 and picks the lamp in hand, its place and its hint. It must go up before
  // `prepareLamp`, or the lamp just hung would be prepared again.
  Sprite* lamp = Lamp_Use[Lamp_No];
  if (!lamp->overlaps(Lamp_Slot[Lamp_No])) return;
  step = Step::Watch;
  lamp->setPosition(Lamp_Slot[Lamp_No]->position());
  lamp->setImage("light_Tovey_C.png");
  hints->Appriciation();
  hints->Particle(kShine, lamp->position());
  // After the second lamp the number stays at 2, so it never points past the end of the lamp
  // arrays.
  if (Lamp_No == Lamp_Use.size()) {
    return after(1, [this] {
      ToolCome(TraySet::Spares);
      listCall();
    });
  }
  ++Lamp_No;
  prepareLamp(0.9f);
  after(1, [this] { offerTool(); });
}

void Carriage_View::fitTyre() {
  if (!Tyre_Use->overlaps(Hit_Ring)) return;
  step = Step::Watch;
  audio::play("woodTyre.mp3");
  audio::play("WoodenWheel.mp3");
  // The dragged wheel stands in for one second, while the damaged one rolls 500 to the right with
  // a full turn. Then `Tyre_Right` takes over at its exact place.
  Tyre_Use->setPosition(638, 317);
  Tyre_Damage->run(spawn(moveBy(1, {500, 0}), rotateBy(1, 360)), [this] {
    hints->Appriciation();
    Tyre_Right->setVisible(true);
    Tyre_Use->setVisible(false);
  });
  hints->Particle(kStars, Tyre_Right->position(), 1);
  Tool_Slot[0]->showIcon();
  prepare({Tool_Slot[1], Window_Use, {}, above(Tool_Slot[1]), {176, 575}, &Carriage_View::fitWindow}, 2);
  after(2, [this] {
    offerTool();
    listCall();
  });
}

void Carriage_View::fitWindow() {
  if (!Window_Use->overlaps(Glass_Crack)) return;
  hideAll({Window_Use, Glass_Crack});
  const auto sway = [](float stretch, float degrees) {
    return spawn(scaleTo(0.2f, 1, stretch), rotateTo(0.2f, degrees));
  };
  // Four sways of 0.2 seconds end upright and at normal size after 0.8, before the close-up
  // appears at 1 second.
  Window_Left->run(sway(1.1f, -2), sway(1.2f, 0), sway(1.1f, 2), sway(1, 0));
  openPuzzle(Window_Popup, 1.8f);
}

void Carriage_View::closeWindow() {
  Window_Popup.popup->run(wait(1), backOut(scaleTo(0.5f, 0)));
  after(1.6f, [this] {
    ToolCome(TraySet::None);
    listCall();
  });
}

// The close-ups.

void Carriage_View::openPuzzle(Puzzle& next, float readyAfter) {
  // Ends the drag that led here. Otherwise the next move would still overlap the target and open
  // the close-up again.
  step = Step::Watch;
  // Both puzzles are members and their pieces are not added to after the build, so this pointer
  // and `piece` stay valid.
  puzzle = &next;
  piecesSet = 0;
  tool.slot->showIcon();
  puzzle->popup->run(wait(1), place({0, 0}), hopToScale(1));
  after(1.3f, sound(kPopupSound));
  allow(Step::PickPiece, readyAfter);
}

void Carriage_View::pickPiece() {
  const Point at = puzzle->popup->toLocal(toScreen() * touchPoint);
  const auto found = std::ranges::find_if(puzzle->pieces, [at](const Piece& p) { return isLiveAt(p.thumb, at); });
  if (found == puzzle->pieces.end()) return;
  step = Step::HoldPiece;
  audio::play(kTapSound);
  piece = &*found;
  // A piece that is set keeps its thumb busy and hidden, and only `releasePiece` makes it live
  // again.
  piece->thumb->setOpacity(kBusy);
  piece->thumb->setVisible(false);
  piece->shadow->setVisible(true);
  piece->use->setZ(puzzle->heldZ);
  showAt(piece->use, piece->thumb->position());
}

void Carriage_View::movePiece() {
  piece->use->setPosition(touchPoint + kHighGrip);
  // Only the piece's own outline counts, so no piece can be set in the place of another. Any
  // overlap is enough, and the piece then snaps into place.
  if (!piece->use->overlaps(piece->shadow)) return;
  step = Step::Watch;
  piece->use->setPosition(piece->shadow->position());
  piece->use->setZ(puzzle->setZ);
  piece->shadow->setVisible(false);
  hints->Appriciation();
  hints->Particle(kShine, piece->use->position());
  if (++piecesSet < std::ssize(puzzle->pieces)) return allow(Step::PickPiece, 1);
  closePuzzle();
}

void Carriage_View::releasePiece() {
  step = Step::Watch;
  piece->shadow->setVisible(false);
  // The callback reads `piece` on landing. That is still the same piece, because `Watch` lets no
  // other be picked during the flight.
  piece->use->run(flyBack(piece->thumb->position(), kBackSound), hide(), [this] {
    piece->thumb->setOpacity(kLive);
    piece->thumb->setVisible(true);
    step = Step::PickPiece;
  });
}

void Carriage_View::closePuzzle() {
  for (const Piece& set : puzzle->pieces) {
    // Waits and shrinks in the same 1 and 0.5 seconds as the pop-up does in both `close` methods,
    // so pieces and pop-up vanish together.
    set.use->run(wait(1), backOut(spawn(scaleTo(0.5f, 0), moveTo(0.5f, {0, 0}))), place(kParked));
  }
  after(1.3f, sound(kPopupSound));
  (this->*puzzle->close)();
}

}  // namespace fw
