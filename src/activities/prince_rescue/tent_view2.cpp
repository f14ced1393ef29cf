/*
 * Runs a chain of drag-and-drop tasks as one state machine. `step` names what is awaited, the
 * touch handlers dispatch on it, and each pick moves it to a holding step. The move function of
 * that step then finds the target and either calls `resume` for another go at the same task or
 * `beginTask` for the next. A pick shuts the lock and timers open it again, usually once the next
 * tray has arrived. `count`, `held`, `picked` and `pickPoint` are shared by all the tasks, so they
 * must be read before the next pick or `beginTask` overwrites them.
 */
#include "activities/prince_rescue/tent_view2.h"

#include "activities/kit/star_finale.h"
#include "engine/render/motion_streak.h"

namespace fw {
namespace {

// Every tray set waits one of these away from its place.
constexpr Point kRight{1000, 0};
constexpr Point kLeft{-1000, 0};
constexpr Point kUp{0, 1000};
constexpr Point kDown{0, -1000};

constexpr Point kSlot{645, 115};
constexpr Point kIconInSlot{67.167053f, 61.396019f};
constexpr Point kLog{399, 419};
constexpr Point kFirePlace{543, 382};
constexpr Point kStoneRing{555, 376};
constexpr Point kPlate{536, 161};
constexpr Numbered<Point, 4> kWoodPlaces{{{181, 100}, {314, 100}, {448, 100}, {576, 100}}};
// Places 4 to 6 repeat 1 to 3, because the second tray of stones comes up only after the first
// three stones have been laid.
constexpr Numbered<Point, 6> kStonePlaces{{{206, 100}, {393, 100}, {574, 100}, {206, 100}, {393, 100}, {574, 100}}};
constexpr Numbered<Point, 2> kRawOnLeaf{{{534, 178}, {501, 131}}};
constexpr Numbered<Point, 2> kOnFire{{{522, 447}, {522, 383}}};
constexpr Numbered<Point, 2> kCookedOnLeaf{{{535, 180}, {493, 129}}};
constexpr Point kMouthCorners[] = {{118, 373}, {152, 375}};

// `arrow` is where the hint arrow points while the saw is carried, and `saw` is where the saw
// snaps to once it touches the wood.
struct Cut {
  Point arrow;
  Point saw;
  /// In front of the log and behind the piece that comes off, so that the bar is seen to go in between them.
  int sawZ;
};
constexpr Numbered<Cut, 3> kCuts{
    {{{299, 569}, {271, 482}, 6}, {{399, 569}, {434, 505}, 4}, {{499, 569}, {575, 541}, 4}}};
// In the first cut piece 1 at 7 covers the saw at 6, and in the second piece 2 at 5 covers it at
// 4. Piece 3 starts below the saw and is raised by `cutLog`.
constexpr Numbered<int, 4> kPieceZ{{7, 5, 3, 1}};
constexpr Point kSawTip{-20, 40};
constexpr int kStonesPerTray = 3;
// The board picture is always one ahead of the cuts, so five cuts lead from picture 1 to picture
// 6.
constexpr int kKnifeCuts = 5;
constexpr int kPiecesServed = 4;
/// A thing that has been laid is never picked again.
constexpr int kUsedUp = 253;
/// The pause after a drop or a miss.
constexpr float kBreath = 0.6f;

constexpr const char* kRingImage = "Tent_Stone_Apply_%d.png";
constexpr const char* kPlateImage = "Tent_Surve_Fish_%d.png";
constexpr const char* kReturnSound = "return_tool.mp3";
constexpr const char* kZoomSound = "Kestro_zoom_in_sfx.mp3";
constexpr const char* kBuiltBurst = "ToolEndParticle_10.plist";
constexpr const char* kFishBurst = "okicon.plist";
constexpr const char* kDropChime = "magical_sound_4.mp3";

// The move is relative, so a thing built at its place plus `kRight` lands exactly on its place
// after one slide by `kLeft`. The slide lasts one second, and the delays between trays below count
// on that.
Action slide(Point by) { return spawn(sound("woosh.mp3"), backIn(moveBy(1, by))); }

void slideAll(std::initializer_list<Node*> nodes, Point by) {
  for (Node* node : nodes) node->run(slide(by));
}

}  // namespace

ScenePtr TentView2::createScene() { return std::make_unique<TentView2>(); }

// The stage.

TentView2::TentView2() : TentActivity(nullptr) {
  add<Sprite>("Tent_BG-New.png").at(kCentre);
  // Has to come before `buildFirePlace`, which hangs the fire stone's icon on the slot made here.
  buildLogAndSaw();
  buildFirePlace();
  buildFish();
  buildBoardAndMeal();
  addTentBook();
  // The fishing is done already.
  listCall();
  ToolCome(TraySet::Saw);
}

void TentView2::buildLogAndSaw() {
  log = add<Sprite>("Tent_Cut_Wood_1.png").at(kLog);
  // The pieces lie hidden on the log from the start. Besides being revealed by the cuts, they
  // serve `moveSaw` as targets.
  for (int k = 1; k <= logPiece.size(); ++k)
    logPiece[k] = add<Sprite>(numbered("Tent_Cut_Wood_A_%d.png", k)).at(kLog).z(kPieceZ[k]).hidden();
  sawSlot = add<Sprite>("thumb_button_Tovey_C.png").at(kSlot + kRight);
  fireStoneSlot = add<Sprite>("thumb_button_Tovey_C.png").at(kSlot + kRight);
  sawThumb = sawSlot->add<Sprite>("Tent_Chain_Saw_thumb.png").at(kIconInSlot);
  sawInHand = add<Sprite>("Tent_Chain_Saw_Use_1.png").parked().hidden();
  // A child of the saw, so the sawdust travels with the blade and needs no placing of its own.
  woodParticle = sawInHand->add<Particles>("Woodparticle.plist").at(59.871185f, 83.091431f).endless().hidden();
}

void TentView2::buildFirePlace() {
  // Shown as a shadow only while wood is carried, but it is also the drop target for the stones
  // and the fire stone, when it stays hidden. Moving it shifts the target of three tasks.
  fireSpot = add<Sprite>("Tent_Shadow.png").at(kFirePlace).hidden();
  stonePreview = add<Sprite>(numbered(kRingImage, 1)).at(kStoneRing).opacity(190).hidden();
  woodStack = add<Sprite>("Tent_Wood_S_1.png").at(kFirePlace).hidden();
  stoneRing = add<Sprite>(numbered(kRingImage, 1)).at(kStoneRing).hidden();
  toolPanel = add<Sprite>("Tent_Panal.png").at(Point{384, 97} + kDown);
  for (int k = 1; k <= woodThumb.size(); ++k)
    woodThumb[k] = add<Sprite>("Tent_Wood_Thumb_1.png").at(kWoodPlaces[k] + kDown);
  for (int k = 1; k <= stoneThumb.size(); ++k)
    stoneThumb[k] = add<Sprite>("Tent_Stone_Thumb.png").at(kStonePlaces[k] + kDown);
  fireStoneThumb = fireStoneSlot->add<Sprite>("Tent_Fire_Stone_Thumb.png").at(kIconInSlot);
  fireStoneInHand = add<Sprite>("Tent_Stone_A_1.png").parked();
  sparkParticle = add<Particles>("FireStoneParticle.plist").at(480, 465).endless().hidden();
  fireParticle = add<Particles>("FireOnWood.plist").at(522, 400).endless().stopped();
}

void TentView2::buildFish() {
  leafTray = add<Sprite>("Tent_Leaf-2.png").at(Point{530, 142} + kRight);
  for (int k = 1; k <= 2; ++k) rawFish[k] = add<Sprite>(numbered("Tent_FIsh_%d_.png", k)).at(kRawOnLeaf[k] + kRight);
  rawFish[2]->setFlippedX(true);
  for (int k = 1; k <= 2; ++k)
    fishOnFire[k] = add<Sprite>(numbered("Tent_Fire_inside_%d.png", k)).at(kOnFire[k]).hidden();
  // The cooked fish lie on the fire from the beginning at zero opacity, in the same places as the
  // raw ones, so that cooking is a plain cross-fade.
  for (int k = 1; k <= 2; ++k) cookedFish[k] = add<Sprite>(numbered("Tent_F_F_%d.png", k)).at(kOnFire[k]).opacity(0);
}

void TentView2::buildBoardAndMeal() {
  boardBG = add<Sprite>("Tent_BG.png").at(kCentre).hidden();
  // At scale 0 the board and its fish are out of sight until `openBoard` lets them grow.
  boardLayer = add<Layer>().scale(0);
  boardLayer->add<Sprite>("Tent_Leaf.png").at(kCentre);
  boardFish = boardLayer->add<Sprite>("Tent_C2_Fish_1.png").at(kCentre);
  mermaid = addMermaid(Point{138, -150} + kDown);
  servePlate = add<Sprite>(numbered(kPlateImage, 1)).at(kPlate + kRight);
  fishPiece = add<Sprite>("Tent_Fish_Cut.png").at(kPlate).hidden();
  dragTip = add<DragTip>().at(363, 533);
}

// Touches.

void TentView2::touchBegan() {
  // Only new touches are held back by the lock. Moves and releases go by `step` alone, since a
  // pick shuts the lock and the drag must still go on.
  if (isLocked()) return;
  switch (step) {
    case Step::PickSaw: return pickSaw();
    case Step::PickWood: return pickWood();
    case Step::PickStone: return pickStone();
    case Step::PickFireStone: return pickFireStone();
    case Step::PickRawFish: pickOneOf(rawFish.items, kRawOnLeaf.items, Step::HoldRawFish); return;
    case Step::PickCookedFish: pickOneOf(cookedFish.items, kOnFire.items, Step::HoldCookedFish); return;
    case Step::StartStroke: return startStroke();
    case Step::PickPiece: return pickPiece();
    default: return;
  }
}

// A move function that lands its load changes `step` at once, so further moves and the release of
// the same finger fall through to the default and cannot undo the drop.
void TentView2::touchMoved() {
  switch (step) {
    case Step::HoldSaw: return moveSaw();
    case Step::HoldWood: return moveWood();
    case Step::HoldStone: return moveStone();
    case Step::HoldFireStone: return moveFireStone();
    case Step::HoldRawFish: return moveRawFish();
    case Step::HoldCookedFish: return moveCookedFish();
    case Step::Stroke: return moveKnife();
    case Step::HoldPiece: return movePiece();
    default: return;
  }
}

/// A knife stroke that missed is not ended here: the next touch carries it on.
void TentView2::touchEnded() {
  switch (step) {
    case Step::HoldSaw: return releaseSaw();
    case Step::HoldWood: return releaseWood();
    case Step::HoldStone: return releaseStone();
    case Step::HoldFireStone: return returnTool(fireStoneInHand, fireStoneThumb, Step::PickFireStone, Hint::FireStone);
    case Step::HoldRawFish: return returnHeld(Step::PickRawFish, Hint::RawFish);
    case Step::HoldCookedFish: return returnHeld(Step::PickCookedFish, Hint::CookedFish);
    case Step::HoldPiece: return releasePiece();
    default: return;
  }
}

// Trays and hints.

void TentView2::ToolCome(TraySet set) {
  // The hand is shown first and the lock opens a tenth of a second later. The delay passed in
  // should cover the arrival of the things offered.
  const auto offer = [this](Hint hint, float delay) {
    hintAfter(delay, hint);
    unlockAfter(delay + 0.1f);
  };
  after(0.5f, sound("panel_come.mp3"));
  switch (set) {
    case TraySet::Saw: sawSlot->run(slide(kLeft)); return offer(Hint::Saw, 1);
    // The four logs start at 0.1, 0.2, 0.3 and 0.4 seconds and slide for one second, so the last
    // is home at 1.4, just ahead of the hint at 1.5.
    case TraySet::Wood: raisePanel(woodThumb.items, 0.1f); return offer(Hint::Wood, 1.5f);
    case TraySet::FirstStones: raisePanel({&stoneThumb[1], kStonesPerTray}, 0.1f); return offer(Hint::Stone, 1.4f);
    // No hint here, as three stones have been laid already. The last stone starts at 0.6 and is
    // home at 1.6.
    case TraySet::LastStones: raisePanel({&stoneThumb[4], kStonesPerTray}, 0.4f); return unlockAfter(1.5f);
    case TraySet::FireStone: fireStoneSlot->run(slide(kLeft)); return offer(Hint::FireStone, 1);
    case TraySet::RawFish: slideAll({leafTray, rawFish[1], rawFish[2]}, kLeft); return offer(Hint::RawFish, 1);
    case TraySet::Meal:
      slideAll({leafTray, servePlate}, kLeft);
      mermaid->run(slide(kUp));
      return offer(Hint::Meal, 1);
    default: return;
  }
}

void TentView2::ToolOut(TraySet set) {
  audio::play("ToolsBack.mp3");
  switch (set) {
    case TraySet::Saw:
      sawSlot->run(slide(kRight));
      // The pieces wait half a second and then cover the distance in the other half, so they are
      // gone at the same moment as the slot.
      for (Sprite* piece : logPiece) piece->run(wait(0.5f), moveBy(0.5f, kRight), hide());
      return;
    case TraySet::Wood:
    case TraySet::FirstStones:
    // The thumbs need no slide of their own: those that came with the panel have been used up and
    // hidden by now.
    case TraySet::LastStones: return toolPanel->run(slide(kDown));
    case TraySet::FireStone: return fireStoneSlot->run(slide(kRight));
    case TraySet::CookedFish: return slideAll({leafTray, cookedFish[1], cookedFish[2]}, kRight);
    // The raw fish have no departure, because their leaf stays to receive the cooked ones. The
    // leaf of the meal is sent off by `movePiece`.
    default: return;
  }
}

void TentView2::raisePanel(std::span<Sprite* const> thumbs, float firstDelay) {
  toolPanel->run(slide(kUp));
  float delay = firstDelay;
  for (Sprite* thumb : thumbs) {
    thumb->run(wait(delay), slide(kUp));
    delay += 0.1f;
  }
}

void TentView2::OneWayHand(Hint hint) {
  constexpr Point kOverTheFire = kStoneRing + Point{0, 50};
  const auto reachAcross = [this](Point from, Point to) {
    hints->Hand->setFlippedX(true);
    hints->OneWayMove(from, to, 0, 120);
  };
  switch (hint) {
    // The saw's hints come before those of the other tasks, so the hand has not been flipped yet
    // and nothing has to turn it back.
    case Hint::Saw: return hints->OneWayMove(kSlot, kLog);
    case Hint::Wood: return reachAcross(kWoodPlaces[1], kFirePlace);
    case Hint::Stone: return reachAcross(kStonePlaces[1], kFirePlace);
    case Hint::FireStone: return reachAcross(kSlot, kOverTheFire);
    case Hint::RawFish: return reachAcross(kRawOnLeaf[1], kOverTheFire);
    case Hint::CookedFish: return reachAcross(kOnFire[1], leafTray->position() - Point{0, 30});
    case Hint::Meal: return reachAcross(kPlate, {132, 360});
  }
}

void TentView2::hintAfter(float delay, Hint hint) {
  after(delay, [this, hint] { OneWayHand(hint); });
}

// Picking up and putting down.

void TentView2::acceptPick(Step holding, Point home) {
  audio::play("tapSd.mp3");
  hints->HideHand();
  // From here on every way out of the hold has to arrange an unlock, through `resume` or through
  // the tray of the next task. Otherwise no new touch would be taken.
  lock();
  step = holding;
  pickPoint = home;
}

/// Takes the first of the things that is still to be had and lies under the finger.
bool TentView2::pickOneOf(std::span<Sprite* const> things, std::span<const Point> homes, Step holding) {
  for (int i = 0; i < std::ssize(things); ++i) {
    if (!isLiveAt(things[i], touchPoint)) continue;
    // The home comes from the table and not from where the thing is now, so one snatched in
    // mid-slide still flies back to its proper place.
    acceptPick(holding, homes[i]);
    held = things[i];
    // The spans count from 0, but `picked` counts from 1 to match the numbered arrays, such as
    // `kOnFire[picked]`.
    picked = i + 1;
    // The last stones can be snatched while they are still sliding in.
    held->stopActions();
    // Opacity doubles as a state mark. `returnHeld` sets it back to `kLive`, and `useUpHeld`
    // changes it for good.
    held->setOpacity(kBusy);
    return true;
  }
  return false;
}

/// The thing in hand follows the finger. Returns whether it has reached the target.
bool TentView2::carryOnto(const Node* target) {
  held->setPosition(touchPoint);
  return held->overlaps(target);
}

void TentView2::useUpHeld() {
  held->setOpacity(kUsedUp);
  held->setVisible(false);
}

void TentView2::praiseDrop(const char* particles, Point at) {
  hints->Appriciation();
  hints->Particle(particles, at);
  audio::play(kDropChime);
}

/// A fish laid down is praised the other way round: the chime comes first.
void TentView2::praiseFish(Point at) {
  audio::play(kDropChime);
  hints->Appriciation();
  hints->Particle(kFishBurst, at);
}

/// The same task goes on.
void TentView2::resume(Step next, float delay) {
  // The step changes at once and only the lock waits, so the finger still on the screen can do
  // nothing more with what it has just dropped.
  step = next;
  unlockAfter(delay);
}

/// The lock stays shut until the new task's things have arrived.
void TentView2::beginTask(Step first) {
  step = first;
  // Callers must be done with `count` before this. The tests for the last cut, log or stone stand
  // ahead of the call for that reason.
  count = 0;
}

void TentView2::returnHeld(Step next, Hint hint) {
  held->setOpacity(kLive);
  // With nothing done yet, the first thing of the set is still in its place, and that is where the
  // hint's hand starts from.
  held->run(flyBack(pickPoint, kReturnSound));
  // A child who has managed one knows what to do.
  if (count == 0) hintAfter(0.5f, hint);
  resume(next, kBreath);
}

// For tools that have an icon in a slot. The tool flies home and hides while the icon reappears at
// 0.5 seconds, and the lock opens at 0.6.
void TentView2::returnTool(Sprite* tool, Sprite* thumb, Step next, Hint hint) {
  tool->run(flyBack(pickPoint, kReturnSound), hide());
  thumb->after(0.5f, show());
  hintAfter(0.5f, hint);
  resume(next, kBreath);
}

// The fire.

void TentView2::pickSaw() {
  if (!isTouching(sawSlot)) return;
  acceptPick(Step::HoldSaw, kSlot);
  hints->Arrow1Indi(kCuts[count + 1].arrow);
  sawThumb->setVisible(false);
  showAt(sawInHand, pickPoint);
  // Clears the blade's endless animation and any movement left from the last use, which would
  // otherwise run alongside the new ones.
  sawInHand->stopActions();
  sawInHand->run(forever(animate(numbered("Tent_Chain_Saw_Use_%d.png", 1, 2), 0.1f)));
  loopSound.loop("cuttingTreeSound.mp3");
}

void TentView2::moveSaw() {
  dragTip->setPosition(touchPoint + kSawTip);
  sawInHand->setPosition(touchPoint);
  sawInHand->setZ(kCuts[count + 1].sawZ);
  // The blade's tip, 20 left of the finger and 40 above it, is tested against the next piece while
  // that is still hidden.
  if (dragTip->overlaps(logPiece[count + 1])) cutLog();
}

void TentView2::cutLog() {
  hints->HideArrow1();
  // From here `count` includes this cut, so `kCuts[count]` is the present cut, whereas `moveSaw`
  // had to ask for `count + 1`.
  logPiece[++count]->setVisible(true);
  woodParticle->run(show(), wait(1.8f), hide(), [this] { hints->Appriciation(); });
  sawInHand->setPosition(kCuts[count].saw);
  // Three strokes down and back take 3 × 0.6 = 1.8 seconds and cancel out, so the saw ends where
  // it began. The run below takes it home from 2 to 2.5, when the icon returns.
  sawInHand->run(repeat(3, moveBy(0.3f, {36, -126}), moveBy(0.3f, {-36, 126})));
  sawInHand->run(wait(2), moveTo(0.5f, pickPoint), hide());
  sawThumb->after(2.5f, show());
  after(2, [this] { loopSound.stop(); });

  if (count < kCuts.size()) {
    log->setImage(numbered("Tent_Cut_Wood_%d.png", count + 1));
    hintAfter(2.5f, Hint::Saw);
    return resume(Step::PickSaw, 2.6f);
  }
  // What is left of the log is the fourth piece, and the saw goes in behind the other three.
  logPiece[3]->setZ(5);
  // With the saw still at 4, the three sawn pieces at 5, 7 and 10 lie in front of it and the
  // fourth, at 1, behind.
  logPiece[2]->setZ(7);
  logPiece[1]->setZ(10);
  logPiece[4]->setVisible(true);
  log->setVisible(false);
  // The step is set now, but the lock stays shut until the wood has been offered: 4 seconds to its
  // arrival and 1.6 more to the unlock.
  beginTask(Step::PickWood);
  after(3, [this] {
    listCall();
    ToolOut(TraySet::Saw);
  });
  after(4, [this] { ToolCome(TraySet::Wood); });
}

void TentView2::releaseSaw() {
  hints->HideArrow1();
  loopSound.stop();
  returnTool(sawInHand, sawThumb, Step::PickSaw, Hint::Saw);
}

void TentView2::pickWood() {
  if (pickOneOf(woodThumb.items, kWoodPlaces.items, Step::HoldWood)) fireSpot->setVisible(true);
}

void TentView2::moveWood() {
  if (!carryOnto(fireSpot)) return;
  useUpHeld();
  fireSpot->setVisible(false);
  woodStack->setVisible(true);
  woodStack->setImage(numbered("Tent_Wood_S_%d.png", ++count));
  praiseDrop(kBuiltBurst, kFirePlace);
  if (count < woodThumb.size()) return resume(Step::PickWood, kBreath);

  beginTask(Step::PickStone);
  ToolOut(TraySet::Wood);
  listCall();
  // The same panel carries the wood and the stones. Its slide down takes one second, so 1.1 keeps
  // the slide up from starting before it has ended.
  after(1.1f, [this] { ToolCome(TraySet::FirstStones); });
}

void TentView2::releaseWood() {
  fireSpot->setVisible(false);
  returnHeld(Step::PickWood, Hint::Wood);
}

void TentView2::pickStone() {
  if (!pickOneOf(stoneThumb.items, kStonePlaces.items, Step::HoldStone)) return;
  // Shows the ring as it will look with the stone in hand: with two laid, the preview is picture
  // 3, which `moveStone` then gives to the real ring.
  stonePreview->setImage(numbered(kRingImage, count + 1));
  stonePreview->setVisible(true);
}

void TentView2::moveStone() {
  if (!carryOnto(fireSpot)) return;
  useUpHeld();
  // The ring's pictures show the wood too.
  hideAll({woodStack, stonePreview});
  stoneRing->setVisible(true);
  stoneRing->setImage(numbered(kRingImage, ++count));
  praiseDrop(kBuiltBurst, kFirePlace);
  if (count == kStonesPerTray) {
    ToolOut(TraySet::FirstStones);
    after(1.1f, [this] { ToolCome(TraySet::LastStones); });
  }
  // The third stone passes here too, so the lock opens after 0.6 seconds, before the second tray
  // has even come up. That is how a stone can be caught while still sliding.
  if (count < stoneThumb.size()) return resume(Step::PickStone, kBreath);

  listCall();
  beginTask(Step::PickFireStone);
  ToolOut(TraySet::LastStones);
  after(1.1f, [this] { ToolCome(TraySet::FireStone); });
}

void TentView2::releaseStone() {
  stonePreview->setVisible(false);
  returnHeld(Step::PickStone, Hint::Stone);
}

void TentView2::pickFireStone() {
  if (!isTouching(fireStoneSlot)) return;
  acceptPick(Step::HoldFireStone, kSlot);
  // `carryOnto` moves whatever `held` points to, and this pick does not go through `pickOneOf`,
  // which would have set it.
  held = fireStoneInHand;
  showAt(fireStoneInHand, pickPoint);
  fireStoneThumb->setVisible(false);
}

void TentView2::moveFireStone() {
  if (!carryOnto(fireSpot)) return;
  beginTask(Step::PickRawFish);
  loopSound.loop("StoneFire.mp3");
  fireStoneInHand->setPosition(498, 519);
  fireStoneInHand->run(repeat(3, animate(numbered("Tent_Stone_A_%d.png", 1, 4), 0.2f)));
  fireStoneInHand->run(wait(2.5f), flyBack(pickPoint), hide());
  fireStoneThumb->after(3, show());
  // Each spark takes 0.2 + 0.6 seconds, so three end at 2.4, the moment when the fire catches.
  sparkParticle->run(repeat(3, wait(0.2f), show(), wait(0.6f), hide()));

  after(2.4f, [this] {
    loopSound.stop();
    fireSound.loop("FireSD.mp3");
    hints->Appriciation();
    fireParticle->restart();
  });
  after(3.5f, [this] {
    listCall();
    ToolOut(TraySet::FireStone);
  });
  // The slot begins to leave at 3.5 and is gone at 4.5, when the fish come in. Their offer is what
  // opens the lock.
  after(4.5f, [this] { ToolCome(TraySet::RawFish); });
}

// The meal.

/// Each fish has its own place on the fire.
void TentView2::moveRawFish() {
  if (!carryOnto(fishOnFire[picked])) return;
  praiseFish(kOnFire[picked]);
  useUpHeld();
  fishOnFire[picked]->setVisible(true);
  if (++count < rawFish.size()) return resume(Step::PickRawFish, kBreath);

  constexpr float kCooking = 4;
  beginTask(Step::PickCookedFish);
  // Raw and cooked fish fade through each other for four seconds. The hint and then the unlock
  // wait until the cooked ones are fully there.
  for (Sprite* fish : fishOnFire) fish->run(fadeOut(kCooking));
  for (Sprite* fish : cookedFish) fish->run(fadeIn(kCooking));
  hintAfter(kCooking, Hint::CookedFish);
  unlockAfter(kCooking + 0.1f);
}

void TentView2::moveCookedFish() {
  if (!carryOnto(leafTray)) return;
  // The fish stays in view, so `useUpHeld` is not called. Its opacity remains at the `kBusy` set
  // when it was picked.
  held->setPosition(kCookedOnLeaf[picked]);
  praiseFish(held->position());
  if (++count < cookedFish.size()) return resume(Step::PickCookedFish, kBreath);

  fireParticle->setVisible(false);
  fireSound.stop();
  beginTask(Step::StartStroke);
  ToolOut(TraySet::CookedFish);
  listCall();
  openBoard();
}

void TentView2::openBoard() {
  boardBG->after(0.5f, show());
  // The board grows between 0.5 and 1 second. The arrow comes only after that, and the unlock at
  // 1.1.
  boardLayer->run(wait(0.5f), sound(kZoomSound), backOut(scaleTo(0.5f, 1)), [this] { hints->Arrow1Indi({162, 585}); });
  unlockAfter(1.1f);
}

void TentView2::startStroke() {
  // After a cut the lock opens at 0.2 seconds but this flag holds until 0.4. A touch in between is
  // dropped, and the child has to touch again.
  if (cutCooldown) return;
  resetMotionStreak();
  lock();
  step = Step::Stroke;
}

/// The knife is never seen, only the gleam that it leaves.
void TentView2::resetMotionStreak() {
  if (streak) streak->remove();
  // A new streak for each stroke, starting at the finger, so that no gleam is drawn across from
  // where the last stroke ended.
  streak = add<MotionStreak>(0.5f, 1, 10, "line.png").at(touchPoint).z(100);
}

/// A cut ends the stroke, so that each takes a touch of its own.
void TentView2::moveKnife() {
  streak->setPosition(touchPoint);
  dragTip->setPosition(touchPoint);
  if (!dragTip->overlaps(boardFish)) return;
  hints->HideArrow1();
  audio::play("maker_knife_cut.mp3");
  boardFish->setImage(numbered("Tent_C2_Fish_%d.png", ++count + 1));
  // The last cut leaves without `resume`, so the lock stays shut until the meal has been offered.
  if (count == kKnifeCuts) return closeBoard();

  cutCooldown = true;
  after(0.4f, [this] { cutCooldown = false; });
  resume(Step::StartStroke, 0.2f);
}

void TentView2::closeBoard() {
  beginTask(Step::PickPiece);
  boardBG->after(0.5f, hide());
  boardLayer->run(wait(0.5f), sound(kZoomSound), backIn(scaleTo(0.5f, 0)));
  after(1, [this] {
    ToolCome(TraySet::Meal);
    listCall();
    book->button()->setOpacity(kLive);
  });
}

void TentView2::pickPiece() {
  if (!isTouching(servePlate)) return;
  // The home is where the finger touched the plate, so a piece that misses the mouth flies back to
  // the spot it was taken from.
  acceptPick(Step::HoldPiece, touchPoint);
  // Counts the piece in hand, while `count` goes up only when it is eaten. Taking the first turns
  // the plate to picture 2, and taking the fourth hides it.
  const int taken = count + 1;
  if (taken < kPiecesServed) servePlate->setImage(numbered(kPlateImage, taken + 1));
  servePlate->setVisible(taken < kPiecesServed);
  // The last piece eaten was shrunk to nothing.
  fishPiece->setScale(1);
  showAt(fishPiece, touchPoint);
}

void TentView2::movePiece() {
  fishPiece->setPosition(touchPoint);
  // One corner of the mouth inside the piece is enough.
  if (!fishPiece->contains(kMouthCorners[0]) && !fishPiece->contains(kMouthCorners[1])) return;

  constexpr float kChewing = 1.5f;
  loopSound.loop("eating.mp3");
  after(kChewing, [this] {
    loopSound.stop();
    hints->Appriciation();
  });
  fishPiece->setPosition(133, 374);
  fishPiece->run(scaleTo(kChewing, 0));
  if (++count < kPiecesServed) return resume(Step::PickPiece, kChewing + 0.1f);

  // Nothing opens the lock again after this, and no touch handler has a case for this step.
  step = Step::Finished;
  leafTray->run(slide(kRight));
  scheduleOnce(&TentView2::end_particle, kChewing);
}

void TentView2::releasePiece() {
  // Undoes what `pickPiece` did to the plate, but only once the piece is back. With one eaten,
  // `count + 1` restores picture 2.
  fishPiece->run(flyBack(pickPoint, kReturnSound), hide(), [this] {
    servePlate->setVisible(true);
    servePlate->setImage(numbered(kPlateImage, count + 1));
    if (count == 0) OneWayHand(Hint::Meal);
  });
  resume(Step::PickPiece, kBreath);
}

void TentView2::end_particle() {
  starFinale(*this);
  finale({}, kCentre);
}

}  // namespace fw
