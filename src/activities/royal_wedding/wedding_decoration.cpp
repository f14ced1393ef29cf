/*
 * Runs a touch-driven scene in which a hall is lit, swept and furnished in a fixed order of steps,
 * ending with a balloon to pop. Step_No decides what a touch means: touchBegan passes it to a tap
 * or a pick, touchMoved to the handler that carries the thing in hand, and touchEnded takes back a
 * pick that was not completed. A handler advances the step as soon as it accepts the touch, then
 * leaves animation, praise and the next hint to timed actions. Those timings are matched by hand
 * across several nodes, so durations have to be changed together.
 */
#include "activities/royal_wedding/wedding_decoration.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/events.h"
#include "engine/render/progress_timer.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

constexpr Numbered<Point, 4> kLamps{{{274, 921}, {322, 930}, {446, 931}, {492, 928}}};
constexpr Numbered<Point, 2> kSpots{{{623, 247}, {164, 225}}};
constexpr Numbered<Point, 2> kSpotPointers{{{623, 312}, {164, 300}}};
constexpr Numbered<Point, 3> kRailCurtainPlaces{{{102, 654}, {378, 648}, {658, 656}}};
constexpr Point kRailEnd{11, 684};
constexpr Point kThirdCurtain{660, 531};
constexpr Point kCarpetTop{384, 300};
constexpr Point kStandPlace{384, 488};
constexpr Point kBalloonPlace{384, 708};
/// Where the tools wait until they are first carried.
constexpr Point kWings{2000, 2000};

// Working ends, from the finger.
constexpr Point kTaperFlame{-31, 7};
constexpr Point kBroomHead{8, -117};

// Thumbs wait at y = -420, so this lifts them to y = 80; the same distance, negated, takes them
// out again.
constexpr float kTrayRise = 500;
/// A puddle swept down to this opacity is gone.
constexpr int kFaint = 9;
constexpr const char* kThumbs = "thumbs_btn_wd_%d.png";
constexpr Sparkle kMagicPraise{
    .particles = {"All_tool_final_pa_magic.plist"}, .voice = kPraise.voice, .chime = kPraise.chime};

// The numbers index the hints given to the base class in the constructor, counting from 1: kToRail
// is 3, and the third entry ends at {94, 640}. A hint added or moved in one list must be added or
// moved in the other.
enum HintNumber { kNoHint, kToLamps, kToPuddle, kToRail, kToWindow, kStandToDais, kFlowersToStand, kBalloonUp };
/// When its set arrives, and after a miss. The broom has the pointers over the puddles instead.
constexpr Numbered<HintNumber, 9> kHintOfTool{
    {kToLamps, kNoHint, kToRail, kToWindow, kNoHint, kNoHint, kStandToDais, kFlowersToStand, kBalloonUp}};
// These number the constructor's pointerSpots in the same way, so kAtRoll, which is 5, stands for
// {424, 324}.
enum PointerSpot {
  kAtRightCurtain = 1,
  kAtMiddleCurtain,
  kAtLeftCurtain,
  kAtCarpetThumb,
  kAtRoll,
  kAtHalfRoll,
  kAtTableThumb,
  kAtBalloon,
};

// Nine points, as many as the times finishTask runs on one way through the steps.
std::vector<Point> bookTicks() {
  return {{365, 733}, {367, 649}, {368, 566}, {368, 484}, {368, 400}, {367, 320}, {370, 239}, {370, 159}, {555, 729}};
}

Action flicker() { return forever(animate(numbered("Fire_%d_wd.png", 1, 5), 0.2f)); }

// Three legs of 1.5 s, 4.5 s in all. hangRailCurtains starts one curtain bar per leg, so the bars
// depend on these durations.
Action alongRail() { return sequence(moveTo(1.5f, {205, 656}), moveTo(1.5f, {539, 654}), moveTo(1.5f, {767, 673})); }

// The sound is looped because it has no length of its own to match; the closing callback is what
// ends it, so the wrapped action must itself come to an end.
Action withCurtainSound(Action action) {
  return sequence([] { audio::loop("Curtain.mp3"); }, std::move(action), [] { audio::stopEffects(); });
}

// The node is first put exactly at the spot, since carrying leaves it wherever the finger was. The
// jump has no offset, so it rises 50 and lands where it began.
Action hopAt(Point at) { return sequence(place(at), jumpBy(0.5f, {}, 50)); }

void playArrival() {
  audio::play("bubble_pop.mp3");
  audio::play("jumping.mp3");
}

}  // namespace

ScenePtr Wedding_Decoration::createScene() { return std::make_unique<Wedding_Decoration>(); }

// The stage.

Wedding_Decoration::Wedding_Decoration()
    : StepLockActivity(
          {.screen = "WeddingDecorationView",
           .hints = {{{165, 50}, {389, 842}},
                     // The broom's hand ends with the broom's head on the puddle.
                     {{395, 50}, kSpots[2] - kBroomHead},
                     {{615, 50}, {94, 640}},
                     {{165, 50}, {690, 490}},
                     {{165, 50}, {384, 450}},
                     {{395, 50}, {384, 450}},
                     {{615, 50}, {384, 700}}},
           .pointerSpots = {
               {660, 575}, {370, 575}, {90, 575}, {382, 150}, {424, 324}, {450, 200}, {605, 150}, {384, 795}}}) {
  // Two buttons make way for the chandelier.
  coinPanel->PlayArea_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  coinPanel->Youtube_Btn->setPosition(coinPanel->More_Btn->position() - Point{0, 105});
  // The node pointers have no initial values in the class. The builders fill them all before the
  // delayed ToolCome can lead to a touch that uses them.
  buildHall();
  buildCurtains();
  buildFurniture();
  buildTools();
  buildCouple();
  buildBalloonAndZones();
  addTaskBook(stepLockBook("Wedding_View_Note_wd.png", bookTicks()));
  after(0.5f, [this] { ToolCome(1); });
}

void Wedding_Decoration::buildHall() {
  add<Sprite>("BG_wd.png").at(kCentre);
  Chandelier = add<Sprite>("Jummer_wd.png").at(384, 868);
  // The flames flicker from the start but unseen, so lighting one only means showing it.
  // Visibility is also the record of which lamps are lit.
  for (int k = 1; k <= 4; ++k) Lamp_Flame[k] = add<Sprite>("Fire_1_wd.png").at(kLamps[k]).z(1).hidden().run(flicker());
  for (int k = 1; k <= 2; ++k) Water_Spot[k] = add<Sprite>(numbered("Water_%d_wd.png", k)).at(kSpots[k]);
  for (int k = 1; k <= 2; ++k) {
    Spot_Pointer[k] = add<Sprite>("common_pointer.png").at(kSpotPointers[k]).hidden().run(pulse(0.5f, 0.9f));
  }
}

void Wedding_Decoration::buildCurtains() {
  using enum ProgressTimer::Fill;
  Stage_Curtain[1] = add<Sprite>("close_curtain_1_wd.png").at(102, 525);
  Stage_Curtain[2] = add<Sprite>("close_curtain_2_wd.png").at(380, 532);
  // It has the same picture as the bar made next, so that the two can be swapped unnoticed in
  // hangStageCurtain.
  Stage_Curtain[3] = add<Sprite>("close_curtain_3_wd.png").at(kWings).hidden();
  Stage_Curtain_Bar = add<ProgressTimer>("close_curtain_3_wd.png", Downwards).at(kThirdCurtain);
  for (int k = 1; k <= 3; ++k) {
    Curtain_Bar[k] = add<ProgressTimer>(numbered("curtain_%d_wd.png", k), Rightwards).at(kRailCurtainPlaces[k]);
  }
  Stage_Sparkle = add<Particles>("HD_Use_Particle_curtain_wd.plist").at(666, 680).hidden();
  add<Sprite>("BG2_wd.png").at(375, 688);
}

void Wedding_Decoration::buildFurniture() {
  add<Sprite>("Stage_wd.png").at(384, 333);
  Dark_Overlay = add<Sprite>("BG1_wd.png").at(kCentre);
  Carpet = add<Sprite>("Certen_5_wd.png").at(384, 150).hidden();
  Table_Sprite = add<Sprite>("Date_Table_Use_wd.png").at(384, 200).opacity(0);
}

void Wedding_Decoration::buildTools() {
  // Three sets share the same three columns: thumbs 1, 4 and 7 stand at x = 160, the next ones at
  // 384 and 608. Only one set may be up at a time.
  for (int k = 1; k <= 9; ++k) Thumb[k] = add<Sprite>(numbered(kThumbs, k)).at(160 + 224 * ((k - 1) % 3), -420);
  Fire_Use = add<Sprite>("Fire_wd.png").at(kWings).hidden();
  Fire_Use->add<Sprite>("Fire_1_wd.png").at(9, 24).run(flicker());
  Broom_Use = add<Sprite>("Broom_Use_1_wd.png").at(kWings).hidden();
  Broom_Use->run(forever(animate(numbered("Broom_Use_%d_wd.png", 1, 2), 0.5f)));
  Rail_Sparkle = add<Particles>("HD_Use_Particle_wd.plist").at(kRailEnd).hidden();
  Curtain_Use = add<Sprite>("Curtain_Use_wd.png").at(kWings).hidden();
  Stand_Shadow = add<Sprite>("Shadow_wd.png").at(384, 372).hidden();
  Stand_Guide = add<Sprite>("F_S_2_wd.png").at(kStandPlace).hidden();
  Stand_Use = add<Sprite>("F_S_1_wd.png").at(kWings).hidden();
  Flower_Use = add<Sprite>("Flower_Use_wd.png").at(kWings).hidden();
}

void Wedding_Decoration::buildCouple() {
  Princess = add<Skeleton>("date_Princess.json").at(456, 318).scale(0.3f).timeScale(0.5f).opacity(0);
  Princess->play("Girl_Normal");
  logAnimations(*Princess);
  logSlots(*Princess);
  Prince = add<Skeleton>("prince_Date.json").at(431, 357).scale(0.15f).timeScale(0.5f).opacity(0);
  Prince->play("Normal");
  // Half a turn about the y axis mirrors him, so that he faces the other way.
  Prince->setTilt({0, 180});
  logAnimations(*Prince);
  logSlots(*Prince);
  Prince->hideSlots(
      {"sitting_shadow", "sitting_leg_left", "sitting_leg_right", "prince_stone", "prince_durt", "Face_Dust"});
}

void Wedding_Decoration::buildBalloonAndZones() {
  for (int k = 1; k <= 3; ++k) {
    Balloon_Burst[k] = add<Particles>(numbered("ballon_%d_wd.plist", k)).at(kBalloonPlace).hidden();
  }
  Balloon_Use = add<Sprite>("Ballon_Use_1_wd.png").at(kWings).hidden();
  Tip_Sprite = add<DragTip>().parked();
  // The zones lie where the things come to rest, and the larger scales make a drop easier to hit.
  // The stand and the flowers share kDais.
  Drop_Zone[kRailStart] = add<DragTip>().at(91, 683);
  Drop_Zone[kRightWindow] = add<DragTip>().at(kThirdCurtain).scale(3);
  Drop_Zone[kDais] = add<DragTip>().at(kStandPlace).scale(3);
  Drop_Zone[kAboveDais] = add<DragTip>().at(kBalloonPlace).scale(2);
  Sound_Gate = add<SoundGate>();
}

// Touches.

void Wedding_Decoration::touchBegan() {
  if (isLocked()) return;
  switch (Step_No) {
    case Step::PickFire: return pick(kFire, Fire_Use);
    case Step::PickBroom: return pick(kBroom, Broom_Use);
    case Step::PickRailCurtains: return pick(kRailCurtains, Curtain_Use);
    case Step::PickStageCurtain: return pick(kStageCurtain, Stage_Curtain[3]);
    case Step::OpenRightCurtain: return openCurtain(3, kAtMiddleCurtain);
    case Step::OpenMiddleCurtain: return openCurtain(2, kAtLeftCurtain);
    case Step::OpenLeftCurtain: return openCurtain(1, kAtCarpetThumb);
    case Step::TapCarpetThumb: return bringCarpet();
    case Step::UnrollCarpet: return unrollCarpet(4);
    case Step::FinishCarpet: return unrollCarpet(2);
    case Step::TapTableThumb: return bringTable();
    case Step::PickStand: return pick(kStand, Stand_Use);
    case Step::PickFlowers: return pick(kFlowers, Flower_Use);
    case Step::PickBalloon: return pick(kBalloon, Balloon_Use);
    case Step::PopBalloon: return popBalloon();
    // While something is being carried a new touch does nothing, and neither does one after the
    // balloon has popped.
    default: return;
  }
}

void Wedding_Decoration::touchMoved() {
  // No lock is checked here: the carrying steps are entered only through pick, which has already
  // passed that check in touchBegan.
  switch (Step_No) {
    case Step::LightLamps: return lightLamps();
    case Step::Sweep: return sweep();
    case Step::CarryRailCurtains: return hangRailCurtains();
    case Step::CarryStageCurtain: return hangStageCurtain();
    case Step::CarryStand: return placeStand();
    case Step::CarryFlowers: return placeFlowers();
    case Step::CarryBalloon: return placeBalloon();
    default: return;
  }
}

void Wedding_Decoration::touchEnded() {
  // changeStep empties the hand on a successful drop, so lifting the finger afterwards ends here
  // and does not undo the step.
  if (!inHand) return;
  // refillThumb and the hint are built now, from the current pickedTool, so a later pick can't
  // change what this flight does when it ends.
  inHand->run(flyHome(), hide(), refillThumb(), offerHint(kHintOfTool[pickedTool]));
  // Each carrying step directly follows its picking step in the enum, so one back means the same
  // tool can be picked again.
  changeStep(-1);
  if (pickedTool == kBroom) {
    // The mop stops, but its gate keeps its time.
    Sound_Gate->stopSound();
    showSpotPointers(false);
  }
}

/// Whichever way the step goes, the finger is empty afterwards.
void Wedding_Decoration::changeStep(int by) {
  Step_No = static_cast<Step>(static_cast<int>(Step_No) + by);
  inHand = nullptr;
}

bool Wedding_Decoration::acceptTap(const Node* target) {
  // A touch that misses the target changes nothing, so the child can simply try again at the same
  // step.
  if (!isTouching(target)) return false;
  acceptPick();
  changeStep(1);
  return true;
}

void Wedding_Decoration::pick(Tool tool, Sprite* sprite) {
  if (!acceptTap(Thumb[tool])) return;
  pickedTool = tool;
  // This must come after acceptTap, whose changeStep clears inHand. The carrying handlers use
  // inHand without a test, relying on it being set here.
  inHand = sprite;
  inHand->setVisible(true);
  // The thumb shows an empty button while its tool is out; refillThumb puts the picture back.
  Thumb[tool]->setImage("thumb_button_wd.png");
  Pick_Home = Thumb[tool]->position();
  if (tool == kBroom) showSpotPointers(true);
  // It hangs behind the columns, but is carried in front of everything.
  if (tool == kStageCurtain) inHand->setGlobalZ(1);
}

void Wedding_Decoration::carry(Point tipOffset) {
  inHand->setPosition(touchPoint);
  // The tip is the point tested against targets. For the broom it lies 117 below the finger, so
  // the head sweeps and not the hand.
  Tip_Sprite->setPosition(touchPoint + tipOffset);
}

/// Carries the thing in hand, and lets go of it once `part` has reached the zone.
bool Wedding_Decoration::dropsOn(Zone zone, const Node* part) {
  carry();
  // Most callers pass the tip, so the finger itself has to reach the zone; the rail curtains pass
  // their whole sprite, so any edge of the bundle will do.
  if (!part->overlaps(Drop_Zone[zone])) return false;
  changeStep(1);
  playArrival();
  return true;
}

// The tray, and the end of a task.

Action Wedding_Decoration::refillThumb() const {
  // The thumb and its picture are captured by value, so the action can run on any node and at any
  // later time, whatever has been picked since.
  return [thumb = Thumb[pickedTool], image = numbered(kThumbs, pickedTool)] { thumb->setImage(image); };
}

void Wedding_Decoration::slideSet(int set, float rise) {
  for (int i = 0; i < 3; ++i) {
    // Set 2 gives thumbs 4, 5 and 6. They start after 0.1, 0.4 and 0.7 s and take 0.3 s each, so
    // the last one stops at 1.0 s.
    Thumb[3 * set - 2 + i]->run(wait(0.1f + 0.3f * i), sound("ToolCome.mp3"), backOut(moveBy(0.3f, {0, rise})));
  }
}

void Wedding_Decoration::ToolCome(int set) {
  slideSet(set, kTrayRise);
  // Just after the last thumb has stopped at 1.0 s. The hint belongs to the first tool of the set:
  // tool 1, 4 or 7.
  after(1.05f, [this, set] {
    if (set == 3) Stand_Guide->setVisible(true);
    OneWayHand(kHintOfTool[3 * set - 2]);
  });
  unlockAfter(1.1f);
}

void Wedding_Decoration::ToolOut(int set) {
  slideSet(set, -kTrayRise);
  // The next set waits until this one has gone, as both use the same columns. After set 3 there is
  // none, and the balloon is what remains to be tapped.
  after(1.1f, set == 3 ? offerPointer(kAtBalloon) : Action([this, set] { ToolCome(set + 1); }));
}

Action Wedding_Decoration::ToolEndAt(Point at) {
  return [this, at] { ToolEnd(at); };
}

Action Wedding_Decoration::tool_end_particle(Point at) {
  return [this, at] { sparkle(kMagicPraise, at); };
}

void Wedding_Decoration::finishTask(float delay, Action praise, Action next) {
  // With a delay of 0.5 and praise that takes no time, the book is called at 1.0 s and the next
  // thing offered at 1.3 s. The step itself has moved on long before, in the caller.
  run(
      wait(delay), std::move(praise), wait(0.5f), [this] { listCall(); }, wait(0.3f), std::move(next));
}

// Lamps and floor.

void Wedding_Decoration::lightLamps() {
  carry(kTaperFlame);
  for (Sprite* flame : Lamp_Flame) {
    // Lit flames are passed over, so holding the taper on one doesn't start its sound again.
    if (flame->isVisible() || !Tip_Sprite->overlaps(flame)) continue;
    flame->setVisible(true);
    audio::play("fire_start.mp3");
    // One move lights at most one lamp, so the task is completed by the first move after the
    // fourth is lit. If the finger lifts before that, the lamps stay lit, and picking the taper
    // again and moving it is enough.
    return;
  }
  if (!std::ranges::all_of(Lamp_Flame, &Node::isVisible)) return;
  changeStep(1);
  Dark_Overlay->run(fadeOut(0.2f));
  Fire_Use->run(flyBack(Pick_Home), hide(), refillThumb());
  finishTask(0.5f, praiseAt(Chandelier), offerHint(kToPuddle));
}

void Wedding_Decoration::sweep() {
  carry(kBroomHead);
  for (int spot = 1; spot <= 2; ++spot) wipe(spot);
  // Unlike the lamps, this is tested in the same move that clears the last puddle. The hidden
  // state set by wipe is what counts, not the opacity.
  if (std::ranges::any_of(Water_Spot, &Node::isVisible)) return;
  changeStep(1);
  showSpotPointers(false);
  Broom_Use->run(flyBack(Pick_Home), hide(), refillThumb());
  finishTask(0.5f, ToolEndAt(kCentre), offerHint(kToRail));
}

void Wedding_Decoration::wipe(int spot) {
  Sprite* water = Water_Spot[spot];
  // A puddle already gone is skipped, so its sparkle and the hiding of its pointer happen once.
  if (!water->isVisible() || !Tip_Sprite->overlaps(water)) return;
  Sound_Gate->play("mop2.mp3", 0.68f);
  if (!rubAway(water, 2, kFaint)) return;
  water->setVisible(false);
  // Transparent, so that it stays away when the broom is picked again.
  Spot_Pointer[spot]->setOpacity(0);
  sparkle(kMagicPraise, water->position());
}

void Wedding_Decoration::showSpotPointers(bool shown) {
  for (Sprite* pointer : Spot_Pointer) {
    pointer->setVisible(shown);
    // A puddle swept away keeps its pointer, but clear.
    if (shown && pointer->opacity() > 0) hint_report::arrow(*pointer);
  }
}

// Curtains.

void Wedding_Decoration::hangRailCurtains() {
  if (!dropsOn(kRailStart, Curtain_Use)) return;
  // Each curtain is drawn in while the bundle passes over it.
  Curtain_Use->run(jumpTo(0.4f, kRailEnd, 50), wait(0.1f), alongRail(), wait(0.1f), flyHome(), hide(), refillThumb());
  // The sparkle sets off at 0.6 s, a tenth of a second behind the bundle, and reaches the rail's
  // end at 5.1 s, when the praise begins.
  Rail_Sparkle->run(wait(0.6f), show(), withCurtainSound(alongRail()), moveTo(0.5f, {850, 673}), hide());
  // The bars start at 0.5, 2.0 and 3.5 s, each as the bundle enters the leg of alongRail that it
  // fills.
  for (int k = 1; k <= 3; ++k) Curtain_Bar[k]->after(0.5f + 1.5f * (k - 1), progressTo(1.5f, 100));
  finishTask(5.1f, tool_end_particle(kCentre), [this] { ToolOut(1); });
}

void Wedding_Decoration::hangStageCurtain() {
  if (!dropsOn(kRightWindow, Tip_Sprite)) return;
  // Undoes the raise made in pick, so that the hung curtain goes behind the columns again.
  Stage_Curtain[3]->setGlobalZ(0);
  // Refilled at once, because this curtain stays on the stage and never flies home.
  Thumb[kStageCurtain]->setImage(numbered(kThumbs, kStageCurtain));
  // The bar stands in for the curtain while it is let down.
  Stage_Curtain[3]->run(jumpTo(0.5f, kThirdCurtain, 50), hide(), wait(3), show());
  Stage_Curtain_Bar->run(wait(0.5f), progressTo(3, 100), hide());
  Stage_Sparkle->run(wait(0.5f), show(), withCurtainSound(moveTo(3, {666, 390})), hide());
  finishTask(3.5f, ToolEndAt(kThirdCurtain), offerPointer(kAtRightCurtain));
}

// The curtains open from right to left, 3 to 1. This calls run and not finishTask, so opening them
// doesn't call the book.
void Wedding_Decoration::openCurtain(int curtain, int nextPointer) {
  if (!acceptTap(Stage_Curtain[curtain])) return;
  Stage_Curtain[curtain]->setImage(numbered("Open_Curtain_%d_wd.png", curtain));
  audio::play("curtain_open_wd.mp3");
  run(wait(0.1f), praiseAt(Stage_Curtain[curtain]), wait(0.8f), offerPointer(nextPointer));
}

// Furniture.

void Wedding_Decoration::bringCarpet() {
  if (!acceptTap(Thumb[kCarpet])) return;
  playArrival();
  Carpet->run(show(), jumpBy(0.5f, {}, 5), scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1));
  // The wait covers the hop of 0.5 s and the two scalings of 0.25 s.
  run(wait(1), tool_end_particle(kCarpetTop), wait(0.8f), offerPointer(kAtRoll));
}

/// The carpet's pictures count down from 5, rolled up, to 1, flat. A tap shows the next two.
void Wedding_Decoration::unrollCarpet(int nextPicture) {
  if (!acceptTap(Carpet)) return;
  audio::play("jumping.mp3");
  audio::play("carpet_roll_wd.mp3");
  const auto showPicture = [this](int picture) {
    return [this, picture] { Carpet->setImage(numbered("Certen_%d_wd.png", picture)); };
  };
  // A first tap passes 4 and shows pictures 4 and 3; the second passes 2 and shows 2 and 1.
  Carpet->run(wait(0.24f), showPicture(nextPicture), wait(0.24f), showPicture(nextPicture - 1));
  // acceptTap has already advanced the step, so FinishCarpet here means that the first tap was
  // just taken.
  if (Step_No == Step::FinishCarpet) {
    run(wait(0.5f), tool_end_particle(kCarpetTop), wait(0.8f), offerPointer(kAtHalfRoll));
  } else {
    finishTask(0.5f, tool_end_particle(kCarpetTop), offerPointer(kAtTableThumb));
  }
}

void Wedding_Decoration::bringTable() {
  if (!acceptTap(Thumb[kTable])) return;
  playArrival();
  // The table swells to 1.2 while half clear, then settles at full size as it turns solid. Both
  // halves together match the 0.5 s given to finishTask.
  Table_Sprite->run(spawn(fadeTo(0.25f, 128), scaleTo(0.25f, 1.2f)), spawn(fadeTo(0.25f, 255), scaleTo(0.25f, 1)));
  finishTask(0.5f, tool_end_particle(Table_Sprite->position()), [this] { ToolOut(2); });
}

void Wedding_Decoration::placeStand() {
  if (!dropsOn(kDais, Tip_Sprite)) return;
  Stand_Use->run(hopAt(kStandPlace));
  // The shadow appears when the hop of 0.5 s has landed. The thumb is refilled from here too, as
  // the action isn't tied to the node that runs it.
  Stand_Shadow->run(wait(0.5f), show(), refillThumb());
  finishTask(0.5f, tool_end_particle(kStandPlace), offerHint(kFlowersToStand));
}

void Wedding_Decoration::placeFlowers() {
  // The same zone as for the stand, as the flowers are put at the very same point.
  if (!dropsOn(kDais, Tip_Sprite)) return;
  Flower_Use->run(hopAt(kStandPlace), refillThumb());
  finishTask(0.5f, tool_end_particle(kStandPlace), offerHint(kBalloonUp));
}

// The balloon and the couple.

void Wedding_Decoration::placeBalloon() {
  if (!dropsOn(kAboveDais, Tip_Sprite)) return;
  Balloon_Use->run(hopAt(kBalloonPlace), refillThumb());
  finishTask(0.5f, tool_end_particle(kBalloonPlace), [this] { ToolOut(3); });
}

void Wedding_Decoration::popBalloon() {
  if (!acceptTap(Balloon_Use)) return;
  audio::play("ballon_blast.mp3");
  audio::play("ballon_blast_wd.mp3");
  Balloon_Use->run(scaleTo(0.2f, 0));
  Prince->run(fadeIn(1));
  Princess->run(fadeIn(1));
  // The bursts begin once the balloon has shrunk away at 0.2 s and end at 2.0 s, when the last
  // sparkle starts; the celebration follows a second later.
  for (Particles* burst : Balloon_Burst) burst->run(wait(0.2f), show(), wait(1.8f), hide());
  run(wait(2), tool_end_particle(kCentre), wait(1), [this] { celebrate(); });
}

void Wedding_Decoration::celebrate() {
  // Here the book's button only turns clear, so a child who is still reading gets it back on closing the page.
  const Point corner = book->button()->position();
  ViewCompleteParticle();
  // The corner was read before ViewCompleteParticle, so whatever that call does to the button's
  // place is undone here.
  book->button()->setPosition(corner);
  book->button()->setOpacity(0);
}

}  // namespace fw
