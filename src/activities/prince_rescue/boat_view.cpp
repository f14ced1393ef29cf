/*
 * Leads a child through mending a boat and then painting it, flying a flag and adding stickers.
 * The stage is the task in hand, and the step is what the finger may do at this moment. goOn sets
 * the stage and, after a delay, calls ToolCome or ToolOut, which bring things on or clear them
 * away. The touch methods branch on the step, and the method that finishes a repair calls goOn for
 * the next; from the painting on, the Done button does that. workCount, dragTip, cutTarget and
 * loopSound are shared, so a task cannot rely on what an earlier one left in them.
 */
#include "activities/prince_rescue/boat_view.h"

#include <fmt/format.h>

#include "activities/kit/star_finale.h"
#include "activities/prince_rescue/living_sea.h"
#include "engine/core/events.h"
#include "engine/core/random.h"
#include "engine/render/clipping_node.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

constexpr Point kBoat{400, 374};
constexpr Numbered<Point, 5> kFishHome{{{219, 425}, {416, 445}, {511, 452}, {578, 443}, {328, 409}}};
constexpr Numbered<Point, 5> kFishArrows{{{219, 482}, {411, 513}, {501, 508}, {575, 503}, {325, 461}}};
/// A fish that has been tapped leaps over the boat's side.
constexpr int kLeapingZ = 2;

constexpr Point kBelowScreen{0, -1000};
constexpr Point kBucketHome{256, 100};
// Where the full bucket waits between scooping and pouring. It has no icon in the tray, so it
// flies back here when let go.
constexpr Point kFullBucketHome{435, 457};
constexpr Point kHammerHome{472, 103};
constexpr Point kSawHome{523, 109};
constexpr Point kSawAway{1523, 109};
// Icons are placed one by one, while bringTray spaces their slots evenly, so a change to either
// has to be matched in the other.
constexpr Point kBrushPlaces[] = {{81, 92}, {230, 91}, {380, 91}, {527, 91}, {677, 92}};
constexpr Point kShapePlaces[] = {{87, 80}, {238, 79}, {383, 82}, {532, 80}, {688, 78}};
constexpr Point kColourPlaces[] = {{89, 85}, {238, 85}, {387, 85}, {537, 85}, {686, 85}};
constexpr Point kStickerPlaces[] = {{237, 83}, {389, 88}, {541, 87}};

// From the finger to each tool's working end.
constexpr Point kBucketMouth{0, 50};
constexpr Point kHammerFace{-80, 90};
constexpr Point kSawTeeth{-130, 90};
constexpr Point kBristles{-50, 70};

constexpr Rect kLooseBoard{657, 437, 50, 50};
constexpr Point kBailingPraise{383, 450};
constexpr int kSawnThrough = 10;

// In drawing order around the outline. After the twelfth the line goes back to the first.
constexpr Numbered<Point, 12> kDots{{{392, 690},
                                     {394, 543},
                                     {398, 399},
                                     {453, 308},
                                     {460, 199},
                                     {411, 160},
                                     {321, 155},
                                     {279, 201},
                                     {286, 307},
                                     {344, 399},
                                     {349, 541},
                                     {355, 684}}};
constexpr float kPenRadius = 3;
constexpr Colour kPenInk{0, 0, 0};
struct Leg {
  float seconds;
  Point to;
};
// The lap takes 3.2 seconds in all and has to fit into the 3.5 that cutOarOut allows before it
// swaps the pictures.
constexpr Leg kSparkPath[] = {{0.1f, {394, 669}}, {0.5f, {399, 400}}, {0.3f, {431, 367}}, {0.3f, {455, 286}},
                              {0.3f, {453, 175}}, {0.3f, {320, 162}}, {0.1f, {286, 177}}, {0.3f, {278, 265}},
                              {0.3f, {301, 356}}, {0.1f, {346, 404}}, {0.5f, {357, 685}}, {0.1f, {389, 694}}};

constexpr Numbered<Point, 50> kPaintChecks{
    {{74, 436},  {76, 387},  {88, 345},  {127, 305}, {128, 442}, {137, 386}, {172, 337}, {193, 285}, {188, 448},
     {194, 397}, {227, 345}, {251, 293}, {249, 450}, {249, 405}, {286, 359}, {315, 306}, {313, 273}, {305, 449},
     {321, 401}, {350, 355}, {373, 301}, {365, 456}, {382, 402}, {415, 351}, {430, 292}, {428, 463}, {436, 410},
     {472, 364}, {493, 304}, {491, 468}, {494, 420}, {527, 377}, {547, 320}, {603, 318}, {644, 348}, {681, 392},
     {709, 441}, {665, 469}, {607, 470}, {548, 472}, {559, 418}, {621, 423}, {589, 379}, {670, 434}, {638, 391},
     {572, 280}, {521, 274}, {363, 260}, {461, 264}, {418, 259}}};
// Two of the fifty checks may be missed, so a small gap does not hold the child up.
constexpr int kChecksToCover = 48;
constexpr float kBrushRadius = 30;
constexpr const char* kPaintedBoat = "Color_Boat_Use_%d_Story.png";

struct FlagImages {
  const char* white;
  const char* coloured;
};
// Indexed by shape number. The white files count down from 5 and the letters run B, A, C, D, E, so
// shape 2 pairs white flag 4 with letter A. Keep each pair together when reordering.
constexpr Numbered<FlagImages, 5> kFlags{{{"Thumb_Flag_W_5_Story.png", "Flag_B_Use_%d_Story.png"},
                                          {"Thumb_Flag_W_4_Story.png", "Flag_A_Use_%d_Story.png"},
                                          {"Thumb_Flag_W_3_Story.png", "Flag_C_Use_%d_Story.png"},
                                          {"Thumb_Flag_W_2_Story.png", "Flag_D_Use_%d_Story.png"},
                                          {"Thumb_Flag_W_1_Story.png", "Flag_E_Use_%d_Story.png"}}};
/// A sticker that touches the boat sticks this far above where it touched.
constexpr Point kStickerLift{0, 100};

constexpr const char* kTraySound = "ToolCome.mp3";
constexpr const char* kBackSound = "ToolsBack.mp3";
constexpr const char* kDotSound = "put_sfx.mp3";

// One tick for each task that calls listCall: fish, water, hammer, plank, oar, paint, flag and
// stickers. Choosing the flag's shape has none of its own.
std::vector<Point> bookTicks() {
  std::vector<Point> ticks;
  for (const int y : {733, 649, 566, 484, 400, 320, 239, 159}) ticks.emplace_back(538, y);
  return ticks;
}

// The random steps are drawn once and then repeated for good. They rarely cancel out: right 5, up
// 2, left 3 and down 4 leaves a fish 2 to the right and 2 below. Without the last move home that
// error would grow with each round.
Action wiggle(Point home) {
  std::vector<Action> moves;
  for (const Point way : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}}) {
    const int seconds = randomInt(1, 2);
    moves.push_back(moveBy(seconds, way * randomInt(2, 5)));
  }
  moves.push_back(moveTo(randomInt(1, 2), home));
  return forever(sequence(std::move(moves)));
}

Action popIn() { return backOut(scaleTo(0.3f, 1)); }
Action popOut() { return backOut(scaleTo(0.3f, 0)); }

void riseIntoTray(Node* item, Point to) {
  // Starts 1000 below its goal wherever the item was before, so a slot from an earlier tray can be
  // raised again.
  showAt(item, to + kBelowScreen);
  item->run(backOut(moveTo(0.5f, to)));
}

/// Whatever has found its target snaps to `at` and hops for joy.
Action hopAt(Node* item, Point at) {
  // The placing and both sounds happen at the call and not when the action runs, so call this at
  // the moment of landing. The action itself is only a hop in place of 0.5 seconds.
  item->setPosition(at);
  audio::play("bubble_pop.mp3");
  audio::play("jumping.mp3");
  return jumpBy(0.5f, {}, 100);
}

/// Shows an arrow over what is to be tapped, and tells where it points.
void showArrow(Sprite* arrow) {
  arrow->setVisible(true);
  hint_report::arrow(*arrow);
}

void pulseDot(Node* dot) {
  // Called again and again while the pen moves, so a dot that is still pulsing is left alone and
  // the pulses do not pile up.
  if (!dot->isBusy()) dot->run(pulse(0.2f, 1.5f));
}

}  // namespace

ScenePtr Boat_View::createScene() { return std::make_unique<Boat_View>(); }

// The stage.

Boat_View::Boat_View() : Activity({.screen = "BoatView"}) {
  buildBoat();
  buildRepairTools();
  buildPopups();
  buildPainting();
  buildDecorations();
  addTaskBook({.page = "BOat_View_Book.png", .ticks = bookTicks(), .replaySparkle = kPraise});
  book->onClosed = [this] {
    // Closing the book makes the first dot pulse again as long as it is live; the pen takes it off
    // kLive on reaching it.
    if (dot[1]->opacity() == kLive) pulseDot(dot[1]);
  };
  buildMarkers();
  goOn(Stage::Fish, 0.1f);
}

void Boat_View::buildBoat() {
  add<Sprite>("BG_Boat.png").at(kCentre);
  addSeaWater(*this);
  flagStick = add<Sprite>("Flag_Stick.png").at(722, 535).hidden();
  // Back, water, fish and front are added in this order, which keeps the fish inside the boat
  // until a tap raises them to kLeapingZ.
  boatBack = add<Sprite>("Boat_Use_2_ani_Boat.png").at(kBoat);
  boatWater = add<Sprite>("Water_In_Boat_Boat.png").at(409, 423);
  for (int k = 1; k <= 5; ++k) {
    fish[k] = add<Sprite>(numbered(kSeaFishImage, k)).at(kFishHome[k]).run(wiggle(kFishHome[k]));
  }
  boatFront = add<Sprite>("Boat_Use_1_Boat.png").at(400, 372);
  add<SeaLife>();
  add<Sprite>("Floor_Boat.png").at(385, 396);
  crackStick = add<Sprite>("Crack_Stick_Boat.png").at(478, 216);
  boatUpShape = add<Sprite>("Boat_Up_Shape_Boat.png").at(599, 432);
  plank[1] = add<Sprite>("Wood_Use_1_Boat.png").at(275, 436).hidden();
  plank[2] = add<Sprite>("Wood_Use_2_Boat.png").at(325, 455);
}

void Boat_View::buildRepairTools() {
  for (Sprite*& slot : traySlot) slot = add<Sprite>("Button_Boat.png").parked();
  bucketIcon = add<Sprite>("Bucket_Thumb_Boat.png").at(kBucketHome + kBelowScreen);
  bucket = add<Sprite>("Bucket_Use_1_Boat.png").parked();
  bucketWater = bucket->add<Sprite>("Bucket_Use_2_Boat.png").at(62.9f, 58.7f).hidden();
  pourParticle = add<Particles>("water_particle.plist").at(451, 622).scale(1, 0.55f).endless().hidden();
  hammerIcon = add<Sprite>("Hammer_Thumb_Boat.png").at(kHammerHome + kBelowScreen);
  hammer = add<Sprite>("Hammer_Use_1_Boat.png").anchor(0.5f, 0.2f).parked();
}

void Boat_View::buildPopups() {
  dimBg = add<Sprite>("BG_Black_Boat.png").at(kCentre).scale(0);
  plankPopup = add<Sprite>("Wood_In_Boat_Use_1.png").at(401, 558).scale(0);
  cutPiece[1] = add<Sprite>("Wood_In_Boat_Use_1cutpart_Boat.png").at(398, 557).hidden();
  cutPiece[2] = add<Sprite>("Wood_In_Boat_Use_2cutpart_Boat.png").at(401, 558).hidden();
  saw = add<Sprite>("Saw_use_Boat.png").anchor(0.8f, 0.2f).at(kSawAway);
  sawdustParticle = saw->add<Particles>("Varakh_Particle.plist").at(94.4f, 94.5f).endless().hidden();

  stickPopup = add<Sprite>("Popup_Use_Stick_Boat.png").at(386, 459).scale(0);
  stick = add<Sprite>("Wood_Stick_Boat.png").at(377, 421).scale(0);
  for (Sprite*& each : dot) each = add<Sprite>("Dote_Boat.png").hidden();
  penTip = add<Sprite>("CloseSelected.png").parked().hidden();
  cutLineMark = add<Sprite>("Line_Mark_Stick_Boat.png").at(370, 425).opacity(0);
  // Finished segments stay in this node. The other is wiped on each move of the pen and holds only
  // the piece that follows the finger.
  lineDrawn = add<DrawNode>();
  lineLive = add<DrawNode>();
  wireParticle = add<Particles>("Blue_Wire.plist").at(411, 542).scale(0.5f, 1).endless().hidden();
}

void Boat_View::buildPainting() {
  // The coat shows only where the brush has drawn into the stencil, so it seems to appear under
  // the bristles. A separate sprite holds the whole coat that takes over once enough is covered.
  ClippingNode* paintClip = add<ClippingNode>();
  paintMask = paintClip->stencil();
  paintLayer = paintClip->add<Sprite>(numbered(kPaintedBoat, 1)).at(kBoat);
  paintedBoat = add<Sprite>(numbered(kPaintedBoat, 1)).at(kBoat).hidden();
  for (int k = 1; k <= paintCheck.size(); ++k) paintCheck[k] = add<DragTip>().at(kPaintChecks[k]).scale(2);
}

void Boat_View::buildDecorations() {
  finalStick = add<Sprite>("W_Stick_D_Final_Use_Boat.png").at(579, 368).hidden();
  boatFlag = add<Sprite>(kFlags[1].white).at(649, 576).hidden();
  for (int k = 1; k <= 5; ++k) {
    brushIcon[k] = add<Sprite>(numbered("Brush_Thumb_%d_Story.png", k)).hidden();
    brush[k] = add<Sprite>(numbered("Brush_Use_%d_Story.png", k)).anchor(0.8f, 0.1f).hidden();
    flagShapeIcon[k] = add<Sprite>(numbered("Flag_%d_Story.png", k)).hidden();
    flagColourIcon[k] = add<Sprite>(numbered("color_Thumb_%d_Story.png", k)).hidden();
  }
  for (int k = 1; k <= 3; ++k) {
    stickerIcon[k] = add<Sprite>(numbered("Sticker_Thumb_%d_story.png", k)).hidden();
    sticker[k] = add<Sprite>(numbered("Sticker_Use_%d_story.png", k)).hidden();
  }
}

void Boat_View::buildMarkers() {
  // Folded flat, with a height of 0. bringDoneIn opens it, and touchBegan accepts it only at full
  // height.
  doneBtn = add<Sprite>("Done_Button_Story.png").anchor(0.5f, 1).at(547, 1223).scale(1, 0).z(10);
  for (int k = 1; k <= 5; ++k) fishArrow[k] = addHoppingArrow(*this, kFishArrows[k]);
  // Marks the place to pour the water out, and later the cut in the plank. scoop and
  // openPlankPopup move it there before it is tested.
  cutTarget = add<DragTip>().at(523, 563);
  dragTip = add<DragTip>().at(523, 563).scale(2);
}

// Touches.

void Boat_View::touchBegan() {
  // Tested before the step, because Done has to work while the tray still offers another choice.
  if (doneLive && doneBtn->scaleY() == 1 && isTouching(doneBtn)) return pressDone();
  switch (step) {
    case Step::TapFish: return tapFish();
    case Step::PickBucket: return pickBucket();
    case Step::PickFullBucket: return pickFullBucket();
    case Step::PickHammer: return pickHammer();
    case Step::TapPlank: return tapMarked(plank[2], Stage::Saw);
    case Step::PickSaw: return pickSaw();
    case Step::TapOar: return tapMarked(crackStick, Stage::CutLine);
    case Step::PutPenDown: return putPenDown();
    case Step::PickBrush: return pickBrush();
    case Step::ChooseShape: return chooseShape();
    case Step::ChooseColour: return chooseColour();
    case Step::PickSticker: return pickSticker();
    default: return;
  }
}

void Boat_View::touchMoved() {
  switch (step) {
    case Step::HoldBucket: return scoop();
    case Step::HoldFullBucket: return pour();
    case Step::HoldHammer: return hammerBow();
    case Step::HoldSaw: return sawPlank();
    case Step::HoldPen: return Tool1_Action();
    case Step::HoldBrush: return paint();
    case Step::HoldSticker: return placeSticker();
    default: return;
  }
}

// A sticker that is let go stays in hand, and comes to the next finger.
void Boat_View::touchEnded() {
  // These cases are for a tool let go short of its target. On arrival the step has already
  // changed, so lifting the finger then does nothing.
  switch (step) {
    case Step::HoldBucket: returnTool(bucketIcon, bucket, Step::PickBucket); return hint(kScoopHint, 0.6f);
    case Step::HoldFullBucket: return releaseFullBucket();
    case Step::HoldHammer: returnTool(hammerIcon, hammer, Step::PickHammer); return hint(kHammerHint, 0.6f);
    case Step::HoldSaw: return releaseSaw();
    case Step::HoldPen: return liftPen();
    case Step::HoldBrush: return returnTool(brushIcon[choiceIndex], brush[choiceIndex], Step::PickBrush);
    default: return;
  }
}

/// It lapses if the stage has moved on by then, as it has when Done was pressed meanwhile.
Action Boat_View::allow(Step next) {
  // The stage is noted when this is called, so a caller that also changes the stage has to mind
  // which comes first.
  return [this, next, from = stage] {
    if (stage == from) step = next;
  };
}

void Boat_View::hint(const Hint& path, float delay) { hints->OneWayMove(path.from, path.to, delay, 180); }

void Boat_View::accept(Step next) {
  step = next;
  audio::play("touch_.mp3");
  hints->HideHand();
}

void Boat_View::takeTool(Sprite* icon, Sprite* tool, Step holding) {
  accept(holding);
  icon->setVisible(false);
  showAt(tool, touchPoint);
}

void Boat_View::carry(Sprite* tool, Point tipOffset) {
  tool->setPosition(touchPoint);
  // The targets are tested against this tip, so it follows the tool's working end and not the
  // finger.
  dragTip->setPosition(touchPoint + tipOffset);
}

void Boat_View::returnTool(Sprite* icon, Sprite* tool, Step pickAgain) {
  // Keeps touches out until the icon is back after 0.5 seconds, so the tool cannot be picked while
  // it is still flying.
  step = Step::Watch;
  loopSound.stop();
  tool->run(flyBack(icon->position()), sound(kBackSound), hide());
  icon->run(wait(0.5f), show(), allow(pickAgain));
}

// What comes and goes between the tasks.

void Boat_View::goOn(Stage next, float delay) {
  // Changes at once and not after the delay, so a permission from allow that is still waiting in
  // the old stage lapses.
  stage = next;
  workCount = 0;
  // These three clear things away in ToolOut, which then calls goOn again for the stage that
  // brings the next things.
  const bool takesAway = next == Stage::TrayAway || next == Stage::PlankAway || next == Stage::OarAway;
  scheduleOnce(takesAway ? &Boat_View::ToolOut : &Boat_View::ToolCome, delay);
}

void Boat_View::ToolCome() {
  switch (stage) {
    case Stage::Fish: return showFishArrows();
    case Stage::Bucket: return bringRepairTray();
    // The hammer came up together with the bucket and still stands in the tray, so only the
    // permission and the hint are needed.
    case Stage::Hammer: after(0.6f, allow(Step::PickHammer)); return hint(kHammerHint, 0.6f);
    case Stage::PlankMarker: return showMarker({317, 508}, Step::TapPlank);
    case Stage::Saw: return openPlankPopup();
    case Stage::OarMarker: return showMarker({391, 300}, Step::TapOar);
    case Stage::CutLine: return openOarPopup();
    case Stage::Paint: return bringTray(brushIcon.items, kBrushPlaces, Step::PickBrush);
    case Stage::FlagShape: return bringTray(flagShapeIcon.items, kShapePlaces, Step::ChooseShape);
    case Stage::FlagColour: return bringTray(flagColourIcon.items, kColourPlaces, Step::ChooseColour);
    case Stage::Stickers: return bringTray(stickerIcon.items, kStickerPlaces, Step::PickSticker);
    default: return;
  }
}

void Boat_View::ToolOut() {
  switch (stage) {
    case Stage::TrayAway:
      for (Node* item : {traySlot[1], traySlot[2], bucketIcon, hammerIcon}) item->run(backIn(moveBy(1, kBelowScreen)));
      after(1, sound(kTraySound));
      return goOn(Stage::PlankMarker, 1.5f);
    case Stage::PlankAway: closePopup({plankPopup, cutPiece[1], cutPiece[2]}); return goOn(Stage::OarMarker, 0.5f);
    case Stage::OarAway:
      closePopup({stick, stickPopup, cutLineMark});
      // The pop-up takes 0.3 seconds to fold, so the new oar appears in the boat as it vanishes.
      finalStick->after(0.3f, show());
      return goOn(Stage::Paint, 0.5f);
    default: return;
  }
}

void Boat_View::showFishArrows() {
  after(0.5f, [this] {
    audio::play(kTraySound);
    // A quick child may have tapped one already.
    for (int k = 1; k <= 5; ++k) {
      // A fish keeps its raised z after the leap, so this also tells whether it was tapped.
      if (fish[k]->z() != kLeapingZ) showArrow(fishArrow[k]);
    }
  });
}

void Boat_View::bringRepairTray() {
  riseIntoTray(traySlot[1], {254, 113});
  riseIntoTray(traySlot[2], {473, 113});
  riseIntoTray(bucketIcon, kBucketHome);
  riseIntoTray(hammerIcon, kHammerHome);
  after(0.5f, sound(kTraySound));
  after(0.6f, allow(Step::PickBucket));
  hint(kScoopHint, 0.6f);
}

void Boat_View::showMarker(Point at, Step tap) {
  // Tapping the fish stopped this arrow's hopping, so it is started afresh. The second run goes on
  // beside it and moves the arrow to its new place after 0.5 seconds.
  fishArrow[1]->run(forever(jumpBy(0.5f, {}, 6)));
  fishArrow[1]->run(
      wait(0.5f), sound("jumping.mp3"), place(at), [this] { showArrow(fishArrow[1]); }, allow(tap));
}

void Boat_View::tapMarked(const Sprite* thing, Stage next) {
  if (!isTouching(thing)) return;
  accept(Step::Watch);
  fishArrow[1]->stopActions();
  fishArrow[1]->setVisible(false);
  goOn(next, 0.3f);
}

void Boat_View::openPlankPopup() {
  audio::play("popup_open.mp3");
  for (Node* part : {dimBg, plankPopup}) part->run(popIn());
  // The saw arrives at 1.5 seconds and can be taken from then on; the hint starts a little
  // earlier, at 1.1.
  saw->run(wait(0.5f), backOut(moveTo(1, kSawHome)), allow(Step::PickSaw));
  cutTarget->run(spawn(moveTo(0.1f, {410, 562}), scaleTo(0.1f, 2)));
  hint(kSawHint, 1.1f);
}

void Boat_View::openOarPopup() {
  audio::play("popup_open.mp3");
  for (Node* part : {dimBg, stick, stickPopup}) part->run(popIn());
  Dot_Position();
  pulseDot(dot[1]);
  // The dots do not grow with the pop-up, so they stay hidden until it stands open. The pen may
  // come down from that same moment.
  after(0.8f, [this] {
    for (Sprite* each : dot) each->setVisible(true);
    step = Step::PutPenDown;
  });
}

void Boat_View::closePopup(std::initializer_list<Node*> parts) {
  dimBg->run(popOut(), sound("popup_close.mp3"));
  for (Node* part : parts) part->run(popOut(), place(kParked));
}

void Boat_View::bringTray(std::span<Sprite* const> icons, std::span<const Point> places, Step choose) {
  constexpr float kPitch = 149;
  const int count = std::ssize(icons);
  // The middle slot stands at 385 for either kind of tray. Five icons give slots at 87, 236, 385,
  // 534 and 683; three give 236, 385 and 534 and use only the first three slots.
  const int middle = count / 2;
  for (int i = 0; i < count; ++i) {
    riseIntoTray(traySlot[i + 1], {385 + kPitch * (i - middle), 94});
    riseIntoTray(icons[i], places[i]);
  }
  run(wait(0.5f), sound(kTraySound), allow(choose));
}

void Boat_View::takeTrayAway(std::span<Sprite* const> icons) {
  for (int i = 0; i < std::ssize(icons); ++i) {
    // An icon is hidden while its tool is out, so it is shown first and leaves together with its
    // slot.
    for (Node* item : {traySlot[i + 1], icons[i]}) item->run(show(), backOut(moveBy(0.5f, kBelowScreen)));
  }
}

// The repairs.

void Boat_View::tapFish() {
  // One touch over two fish takes both.
  for (int k = 1; k <= 5; ++k) {
    if (!fish[k]->isVisible() || !isTouching(fish[k])) continue;
    accept(Step::Watch);
    audio::play("slide.mp3");
    fishArrow[k]->stopActions();
    fishArrow[k]->setVisible(false);
    fish[k]->stopActions();
    fish[k]->setZ(kLeapingZ);
    // The last fish makes this permission while the stage is still Fish. goOn below then changes
    // the stage, so it lapses and no more taps are taken.
    fish[k]->run(jumpTo(0.5f, {404, 557}, 100), wait(0.5f), hide(), allow(Step::TapFish));
    if (++workCount < fish.size()) continue;
    after(1, [this] {
      praise(boatWater->position());
      listCall();
    });
    goOn(Stage::Bucket, 1.5f);
  }
}

void Boat_View::pickBucket() {
  if (isTouching(bucketIcon)) takeTool(bucketIcon, bucket, Step::HoldBucket);
}

void Boat_View::scoop() {
  carry(bucket, kBucketMouth);
  if (!dragTip->overlaps(boatWater)) return;
  step = Step::Watch;
  const auto fill = [this] {
    bucketWater->setVisible(true);
    audio::play("wateradd 2.mp3");
    // The first bucketful lowers the water to 0.8 of its size and the second takes it away. The
    // count rises only in finishPour, so it is still 0 throughout the first trip.
    boatWater->setScale(workCount == 0 ? 0.8f : 0);
  };
  const auto offer = [this] {
    praise(kBailingPraise);
    cutTarget->run(spawn(moveTo(0.1f, {404, 650}), scaleTo(0.1f, 2)));
  };
  // The moves add up to 1.6 seconds: 0.5, 0.3, 0.5 and 0.3. The pouring hint waits just as long.
  bucket->run(hopAt(bucket, {529, 470}), rotateTo(0.3f, -70), moveTo(0.5f, kFullBucketHome), fill, rotateTo(0.3f, 0),
              offer, allow(Step::PickFullBucket));
  hint(kPourHint, 1.6f);
}

void Boat_View::pickFullBucket() {
  if (!isTouching(bucket)) return;
  accept(Step::HoldFullBucket);
  bucket->setPosition(touchPoint);
}

void Boat_View::pour() {
  carry(bucket, kBucketMouth);
  if (!dragTip->overlaps(cutTarget)) return;
  step = Step::Watch;
  // Hopping, tilting and moving take 1.3 seconds, pouring 2, and straightening and going home 0.8.
  // That makes 4.1, which is when the hint for the second scoop comes.
  bucket->run(
      hopAt(bucket, {476, 630}), rotateTo(0.3f, -70), sound("water_splash_window.mp3"),
      [this] { pourParticle->setVisible(true); }, moveTo(0.5f, {507, 645}), wait(2),
      [this] {
        hideAll({bucketWater, pourParticle});
      },
      rotateTo(0.3f, 0), moveTo(0.5f, kBucketHome), hide(), [this] { finishPour(); });
  if (workCount == 0) hint(kScoopHint, 4.1f);
}

void Boat_View::finishPour() {
  bucketIcon->setVisible(true);
  praise(kBailingPraise);
  // Two bucketfuls empty the boat. After the first the bucket is offered again, and the second
  // ends the task.
  if (++workCount < 2) {
    step = Step::PickBucket;
    return;
  }
  listCall();
  goOn(Stage::Hammer, 1);
}

void Boat_View::releaseFullBucket() {
  step = Step::Watch;
  bucket->run(flyBack(kFullBucketHome), sound(kBackSound), allow(Step::PickFullBucket));
  hint(kPourHint, 1.6f);
}

void Boat_View::pickHammer() {
  if (!isTouching(hammerIcon)) return;
  takeTool(hammerIcon, hammer, Step::HoldHammer);
  // Started silent, so nothing is heard while the hammer is carried; the blows resume it.
  loopSound.loopPaused("hammer_on_wood.mp3");
}

void Boat_View::hammerBow() {
  carry(hammer, kHammerFace);
  if (!dragTip->box().overlaps(kLooseBoard)) return;
  step = Step::Watch;
  // A hop of 0.5 and three blows of 1 second end at 3.5, when the icon returns and the task is
  // ticked. The way home ends at 4, just as the tray is due to leave.
  hammer->run(
      hopAt(hammer, {763, 360}), [this] { loopSound.resume(); }, repeat(3, rotateTo(0.5f, -15), rotateTo(0.5f, 0)),
      moveTo(0.5f, kHammerHome), [this] { loopSound.stop(); }, hide());
  hammerIcon->run(wait(3.5f), show(), [this] {
    praise(boatBack->position());
    listCall();
  });
  boatBack->after(1.5f, animate({"Boat_Use_01_ani_Boat.png", "Boat_Use_2_ani_Boat.png"}, 1));
  boatFront->after(3, hide());
  goOn(Stage::TrayAway, 4);
}

void Boat_View::pickSaw() {
  if (!isTouching(saw)) return;
  accept(Step::HoldSaw);
  loopSound.loopPaused("zarvo_hand-saw-2.mp3");
  saw->setPosition(touchPoint);
}

void Boat_View::sawPlank() {
  carry(saw, kSawTeeth);
  const bool biting = dragTip->overlaps(cutTarget);
  // Dust shows only while the teeth are on the cut. The sound, once resumed, runs on until the saw
  // is let go or the plank is through.
  sawdustParticle->setVisible(biting);
  if (!biting) return;
  loopSound.resume();
  if (rubAway(cutTarget, 1, kSawnThrough)) finishPlank();
}

void Boat_View::finishPlank() {
  step = Step::Watch;
  loopSound.stop();
  // In the pop-up the whole plank gives way to its two halves, and in the boat the plank that was
  // tapped gives way to the sawn one. Both swaps happen together, so no gap is seen.
  hideAll({sawdustParticle, plankPopup, plank[2]});
  showAll({cutPiece[1], cutPiece[2], plank[1]});
  cutPiece[1]->run(rotateTo(0.3f, -7));
  cutPiece[2]->run(rotateTo(0.3f, 7));
  const auto wellDone = [this] {
    praise(plankPopup->position());
    listCall();
  };
  saw->run(wait(0.5f), wellDone, backOut(moveTo(0.5f, kSawHome)), backOut(moveTo(1, kSawAway)));
  goOn(Stage::PlankAway, 1.5f);
}

void Boat_View::releaseSaw() {
  step = Step::Watch;
  loopSound.stop();
  sawdustParticle->setVisible(false);
  saw->run(flyBack(kSawHome), sound(kBackSound), allow(Step::PickSaw));
  hint(kSawHint, 0.6f);
}

// The new oar, drawn from dot to dot.

void Boat_View::Dot_Position() {
  for (int k = 1; k <= dot.size(); ++k) dot[k]->setPosition(kDots[k]);
}

void Boat_View::putPenDown() {
  // The pen may come down anywhere, but it draws only after it has touched the dot where the line
  // ended.
  step = Step::HoldPen;
  penTip->setPosition(touchPoint);
}

void Boat_View::Tool1_Action() {
  penTip->setPosition(touchPoint);
  // currentDot is the dot the line has reached, and the one after it is wanted next. From 3 that
  // is 4, and from 12 the remainder brings it round to 1.
  Sprite* reached = dot[currentDot];
  Sprite* next = dot[currentDot % dot.size() + 1];
  // The pen has to take the line up at this dot before it can reach the next, so a dot cannot be
  // skipped.
  if (!penEngaged && penTip->overlaps(reached)) {
    penEngaged = true;
    settle(reached);
    reached->setOpacity(kBusy);
    pulseDot(next);
  }
  lineLive->clear();
  if (penEngaged && currentDot < dot.size() && penTip->overlaps(next)) {
    // The line is released for one move. On the next one the pen is found on the new dot and takes
    // the line up from there.
    penEngaged = false;
    audio::play(kDotSound);
    lineDrawn->drawSegment(reached->position(), next->position(), kPenRadius, kPenInk);
    ++currentDot;
    debugLine(fmt::format("no1 {}", currentDot));
  }
  if (penEngaged) lineLive->drawSegment(reached->position(), touchPoint, kPenRadius, kPenInk);
  if (currentDot < dot.size()) return;
  pulseDot(dot[1]);
  // The last stretch is not kept as a segment, because touching the first dot ends the drawing and
  // wipes the lines.
  if (penTip->overlaps(dot[1])) cutOarOut();
}

void Boat_View::liftPen() {
  // The finished segments and currentDot are kept, so after a lift the child goes on from the last
  // dot reached.
  step = Step::PutPenDown;
  penEngaged = false;
  lineLive->clear();
  for (Sprite* each : dot) settle(each);
}

void Boat_View::cutOarOut() {
  step = Step::Watch;
  audio::play(kDotSound);
  audio::play("magic.mp3");
  for (Sprite* each : dot) {
    each->stopActions();
    each->run(fadeOut(0.2f), hide());
  }
  lineLive->clear();
  lineDrawn->clear();
  // The old oar is swapped out at 3.5 seconds, after the spark's lap of 3.2 and before the pop-up
  // starts to close at 4.
  cutLineMark->run(fadeIn(0.2f), wait(3.3f), [this] {
    hideAll({stick, crackStick, boatUpShape});
    cutLineMark->setImage("Wood_Stick_Stick_Boat.png");
    praise({370, 456});
    listCall();
  });
  std::vector<Action> lap;
  for (const Leg& leg : kSparkPath) lap.push_back(moveTo(leg.seconds, leg.to));
  showAt(wireParticle, {394, 688});
  wireParticle->run(sequence(std::move(lap)), hide());
  goOn(Stage::OarAway, 4);
}

// The decorations.

/// The number of the icon under the finger, or 0.
int Boat_View::touchedIcon(std::span<Sprite* const> icons) const {
  for (int i = 0; i < std::ssize(icons); ++i) {
    // A hidden icon is passed over because its tool is out. A sticker's icon is not shown again
    // during its stage, so each sticker is picked once.
    if (icons[i]->isVisible() && isTouching(icons[i])) return i + 1;
  }
  return 0;
}

void Boat_View::pickBrush() {
  const int colour = touchedIcon(brushIcon.items);
  if (colour == 0) return;
  choiceIndex = colour;
  takeTool(brushIcon[colour], brush[colour], Step::HoldBrush);
  loopSound.loopPaused("paint_sound.mp3");

  // Every stroke starts from the bare boat.
  workCount = 0;
  paintMask->clear();
  // Checks covered by an earlier colour have to count again, or the new one could fall short of
  // the 48 it needs.
  for (Sprite* check : paintCheck) check->setOpacity(kLive);
  for (Sprite* coat : {paintLayer, paintedBoat}) coat->setImage(numbered(kPaintedBoat, colour));
  paintLayer->setVisible(true);
  paintedBoat->setVisible(false);
}

void Boat_View::paint() {
  carry(brush[choiceIndex], kBristles);
  // A segment from the last touch, and not a dot, so that a quick finger leaves no gaps. Both ends
  // are shifted to where the bristles are.
  paintMask->drawSegment(previousTouchPoint + kBristles, touchPoint + kBristles, kBrushRadius);
  for (Sprite* check : paintCheck) {
    // A check leaves kLive at the first contact, so going over the same place again adds nothing.
    if (check->opacity() != kLive || !dragTip->overlaps(check)) continue;
    loopSound.resume();
    ++workCount;
    check->setOpacity(kBusy);
    check->setScale(1);
  }
  if (workCount >= kChecksToCover) finishPainting();
}

void Boat_View::finishPainting() {
  step = Step::Watch;
  loopSound.stop();
  paintMask->clear();
  paintLayer->setVisible(false);
  // The whole coat also fills in what the brush missed.
  paintedBoat->setVisible(true);
  Sprite* icon = brushIcon[choiceIndex];
  brush[choiceIndex]->run(flyBack(icon->position()), hide());
  icon->run(
      wait(0.5f), show(),
      [this] {
        praise({388, 389});
      },
      allow(Step::PickBrush));
  doneLive = true;
  bringDoneIn();
}

void Boat_View::chooseShape() {
  const int shape = touchedIcon(flagShapeIcon.items);
  if (shape == 0) return;
  // Kept for the next stage, where each colour is a picture of this same shape.
  flagShape = shape;
  showAll({boatFlag, flagStick});
  hoistFlag(kFlags[shape].white, Step::ChooseShape);
}

void Boat_View::chooseColour() {
  const int colour = touchedIcon(flagColourIcon.items);
  // Shape 2 with colour 3, for example, gives Flag_A_Use_3_Story.png.
  if (colour != 0) hoistFlag(numbered(kFlags[flagShape].coloured, colour), Step::ChooseColour);
}

void Boat_View::hoistFlag(const std::string& image, Step chooseAgain) {
  accept(Step::Watch);
  boatFlag->setImage(image);
  boatFlag->run(jellySquash());
  praise(boatFlag->position());
  // The button is open after 0.5 seconds, but on a first choice it is accepted only from 1 second
  // on, when doneLive is set.
  bringDoneIn();
  after(1, [this, chooseAgain, from = stage] {
    // After a second choice Done is live already, and may have been pressed.
    if (stage != from) return;
    step = chooseAgain;
    doneLive = true;
  });
}

void Boat_View::pickSticker() {
  const int picked = touchedIcon(stickerIcon.items);
  if (picked == 0) return;
  choiceIndex = picked;
  takeTool(stickerIcon[picked], sticker[picked], Step::HoldSticker);
}

void Boat_View::placeSticker() {
  Sprite* held = sticker[choiceIndex];
  held->setPosition(touchPoint);
  // The sticker itself is tested here and not dragTip, which still lies where the last tool left
  // it.
  if (!held->overlaps(boatBack)) return;
  step = Step::Watch;
  held->run(hopAt(held, held->position() + kStickerLift), [this, held] {
    praise(held->position());
    // After the third sticker the step stays at Watch, as none is left to pick, and only Done
    // remains.
    if (++workCount < sticker.size()) {
      step = Step::PickSticker;
      return;
    }
    listCall();
    doneLive = true;
    bringDoneIn();
  });
}

// A button that is already open goes from full size to full size, so a second choice does not make
// it unusable meanwhile.
void Boat_View::bringDoneIn() { doneBtn->run(backOut(scaleTo(0.5f, 1))); }

void Boat_View::pressDone() {
  step = Step::Watch;
  // Cleared at once, so that a second tap while the button folds away does not end the next stage
  // as well.
  doneLive = false;
  doneBtn->stopActions();
  doneBtn->run(backIn(scaleTo(0.5f, 0)));
  switch (stage) {
    case Stage::Paint:
      // Done can be pressed when another colour has only been begun, so the whole coat is put on
      // here.
      paintLayer->setVisible(false);
      paintedBoat->setVisible(true);
      takeTrayAway(brushIcon.items);
      listCall();
      return goOn(Stage::FlagShape, 1);
    // There is no tick here, because shape and colour are one task in the book and the colour
    // completes it.
    case Stage::FlagShape: takeTrayAway(flagShapeIcon.items); return goOn(Stage::FlagColour, 1);
    case Stage::FlagColour:
      takeTrayAway(flagColourIcon.items);
      listCall();
      return goOn(Stage::Stickers, 1);
    // The stickers are the last stage, so the finale follows in place of another goOn.
    default: takeTrayAway(stickerIcon.items); return ViewCompleteParticle();
  }
}

void Boat_View::ViewCompleteParticle() {
  starFinale(*this);
  finale({}, kCentre);
}

}  // namespace fw
