#include "activities/baby_princess/baby_care.h"

#include <utility>

#include "engine/core/random.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

constexpr Numbered<Point, 3> kBackDiaper{{{124, 272}, {650, 271}, {389, 297}}};
constexpr Numbered<Point, 2> kDiaperPieces{{{389, 310}, {397, 314}}};
constexpr Numbered<Point, 5> kTowelPieces{{{389, 361}, {392, 358}, {391, 357}, {403, 341}, {398, 339}}};
constexpr Numbered<Point, 2> kTears{{{316, 612}, {461, 600}}};
constexpr Numbered<Point, 2> kBalmSpots{{{388, 422}, {391, 731}}};
constexpr Numbered<Point, 5> kOilSpots{{{385, 407}, {250, 420}, {283, 251}, {493, 258}, {520, 418}}};
constexpr Numbered<const char*, 5> kOilGiggles{{"babyhappysound2.mp3", "Baby_S.mp3", nullptr, "Baby_S.mp3", nullptr}};
constexpr Numbered<Point, 3> kBowlPieces{{{391, 467}, {391, 502}, {389, 501}}};
constexpr Numbered<Point, 3> kIngredientRow{{{285, 691}, {394, 695}, {497, 690}}};

// Both sets of tools wait below the screen.
constexpr Numbered<float, 8> kSlotXs{{133, 312, 491, 656, 133, 317, 496, 656}};
constexpr Numbered<Point, 8> kIcons{
    {{137, -930}, {317, -939}, {497, -934}, {659, -931}, {135, -933}, {316, -933}, {496, -933}, {659, -931}}};
constexpr int kToolsInSet = 4;

// The opacity of an icon before and after its turn.
constexpr int kWaiting = 150;
constexpr int kUsed = 180;
// Every move of the finger adds one to the opacity of a spot of balm or oil.
constexpr int kTickles = 20;
constexpr int kRubbedIn = 245;

constexpr int kMoodTrack = 1;
/// What lies in front of what, in and about the bowl.
enum BowlDepth { kHerbDepth = 1, kFrontDepth, kTrivetDepth };

Action glideTo(Point home) { return backOut(moveTo(0.5f, home)); }
Action popUp() { return backOut(scaleTo(0.2f, 1)); }
Action foldAway() { return backIn(scaleTo(0.2f, 0)); }
Action slideSideways(float distance) { return backInOut(moveBy(1, {distance, 1})); }

Action silence() {
  return [] { audio::stopEffects(); };
}

/// Ends an icon's sway.
void still(Sprite* icon) {
  settle(icon);
  icon->setRotation(0);
}

/// Arrows hop over the spots that have not been rubbed yet.
template <int N>
void pointAtBareSpots(const Numbered<Sprite*, N>& spots, const Numbered<Sprite*, N>& arrows) {
  for (int i = 1; i <= N; ++i) {
    if (spots[i]->opacity() != 0 || arrows[i]->isBusy()) continue;
    hint_report::arrow(*arrows[i]);
    arrows[i]->run(forever(show(), jumpBy(0.5f, {0, 0}, 10, 2)));
  }
}

void dismiss(Sprite* arrow) {
  arrow->stopActions();
  arrow->setVisible(false);
}

/// One move over a spot. Returns whether that has finished it.
bool rubIn(Sprite* spot) {
  spot->setOpacity(spot->opacity() + 1);
  return spot->opacity() >= kRubbedIn;
}

}  // namespace

ScenePtr BabyCare::createScene() { return std::make_unique<BabyCare>(); }

// The stage.

BabyCare::BabyCare() : StepActivity("BabyCareView", kPraise) {
  buildCradle();
  buildTray();
  buildCare();
  buildHerbPopUp();
  buildEffects();
  addBook("care_book.png", tickColumn(8));
  crySound.loop("baby_cry.mp3");
  after(1, [this] { ToolCome(Arrival::FirstTools); });
}

void BabyCare::buildCradle() {
  add<Sprite>("baby_princess_care_bg.png").at(kCentre);
  for (int i = 1; i <= backDiaper.size(); ++i)
    backDiaper[i] = add<Sprite>(numbered("back_daiper_%d.png", i)).at(kBackDiaper[i]).scale(0);
  // The towel's last two pieces fold over her.
  for (int i = 1; i <= towelPieces.size(); ++i)
    towelPieces[i] = add<Sprite>(numbered("back_towel_%d.png", i)).at(kTowelPieces[i]).scale(0).z(i >= 4 ? 1 : 0);

  baby = add<Skeleton>("baby_care_b.json").at(394, 164).timeScale(2).playing("cry", kMoodTrack);
  baby->hideSlots({"towel_1", "towel_2", "chest_balm", "had_balm", "milk_lip", "potli", "pecifire", "dayper"});
  for (const std::string& slot : numbered("use_oil_%d", 1, oilSpots.size())) baby->hideSlots({slot});

  for (int i = 1; i <= tearDrops.size(); ++i) {
    tearDrops[i] = add<Sprite>("water_drop.png").at(kTears[i]);
    tearDrops[i]->run(forever(show(), moveTo(0.8f, kTears[i] - Point{0, 30}), hide(), moveTo(0.2f, kTears[i])));
  }
}

void BabyCare::buildTray() {
  for (int i = 1; i <= traySlots.size(); ++i) traySlots[i] = add<Sprite>("thumb_buttons.png").at(kSlotXs[i], -922);
  for (int i = 1; i <= icons.size(); ++i)
    icons[i] = add<Sprite>(numbered("baby_panel_item%d.png", i)).at(kIcons[i]).opacity(kWaiting);
}

void BabyCare::buildCare() {
  const auto arrowAt = [this](Point at) { return add<Sprite>("common_pointer.png").at(at).scale(0.7f).hidden(); };
  dirtyDiaper = add<Sprite>("daiper_durty.png").at(387, 309);
  runnyNose = add<Sprite>("nosy_baby_lurvel.png").at(388, 557).opacity(0);
  for (int i = 1; i <= balmSpots.size(); ++i)
    balmSpots[i] = add<Sprite>(numbered("pink_balm%d_lurvel.png", i)).at(kBalmSpots[i]).opacity(0);
  for (int i = 1; i <= balmSpots.size(); ++i) balmPointers[i] = arrowAt(kBalmSpots[i]);
  for (int i = 1; i <= oilSpots.size(); ++i)
    oilSpots[i] = add<Sprite>(numbered("use_oil_%d_lurvels.png", i)).at(kOilSpots[i]).opacity(0);
  for (int i = 1; i <= oilSpots.size(); ++i) oilPointers[i] = arrowAt(kOilSpots[i]);

  hand = add<Sprite>("hand1.png").at(1669, 309);
  for (int i = 1; i <= inHand.size(); ++i) inHand[i] = add<Sprite>(numbered("baby_use_item%d.png", i)).hidden();
  showAt(tube(), {1535, 319});
  for (int i = 1; i <= diaperPieces.size(); ++i)
    diaperPieces[i] = add<Sprite>(numbered("daiper_p_%d.png", i)).at(kDiaperPieces[i]).scale(0);
}

void BabyCare::buildHerbPopUp() {
  herbPopUp = add<Layer>().scale(0);
  herbPopUp->add<Sprite>("popap_1_lurvel.png").at(383, 512);
  herbPopUp->add<Sprite>("popap_2_lurvel.png").at(397, 524);
  for (int i = 1; i <= ingredientIcons.size(); ++i)
    ingredientIcons[i] = herbPopUp->add<Sprite>(numbered("popup_Panelitem%d.png", i)).scale(0);
  herbPopUp->add<Sprite>("fire_1.png").at(391, 409);
  flame = herbPopUp->add<Sprite>("fire_2.png").at(388, 441).hidden();
  for (int i = 1; i <= bowl.size(); ++i)
    bowl[i] = herbPopUp->add<Sprite>(numbered("Bbowl_%d_lurvel.png", i)).at(kBowlPieces[i]);
  bowl[kBowlFront]->setZ(kFrontDepth);
  bowl[kTrivet]->setZ(kTrivetDepth);
  for (int i = 1; i <= ingredients.size(); ++i)
    ingredients[i] = herbPopUp->add<Sprite>(numbered("popup_useitem%d.png", i)).hidden().z(kHerbDepth);
  powderParticle = ingredients[kPowder]->add<Particles>("R7V1paper.plist").at(17, 16).scale(1, 0.6f).endless().hidden();
  pouch = add<Sprite>("potli_open.png").at(-738, 402);
}

void BabyCare::buildEffects() {
  pourParticle = add<Particles>("hing_pl.plist").at(271, 526).hidden();
  pourParticle->setColours({223, 109, 105, 255});
  steamParticle = add<Particles>("steam_PL.plist").at(389, 523).scale(1, 0.8f).hidden();
  dropZone = add<DragTip>().parked();
  pointer = add<ScenePointer>().scale(0.8f).z(20).hidden();
  pointer->setImage("common_pointer.png");
  circleParticle = add<Particles>("rounds.plist").at(397, 417).scale(1, 0.8f).hidden();
}

// Touches.

void BabyCare::touchBegan() {
  const auto tap = [this](const Node* target, void (BabyCare::*work)()) {
    if (isTouching(target)) (this->*work)();
  };
  switch (step) {
    case Step::PickTool: return pickTool();
    case Step::TakeDiaperOff: return tap(dirtyDiaper, &BabyCare::takeDiaperOff);
    case Step::CloseRightSide: return tap(backDiaper[2], &BabyCare::closeRightSide);
    case Step::CloseLeftSide: return tap(backDiaper[1], &BabyCare::closeLeftSide);
    case Step::OpenHerbs: return tap(icons[kPouch], &BabyCare::openHerbs);
    case Step::PickIngredient: return pickIngredient();
    case Step::LightStove: return tap(dropZone, &BabyCare::lightStove);
    case Step::PutStoveOut: return tap(dropZone, &BabyCare::putStoveOut);
    case Step::PickBowl: return tap(bowl[kBowl], &BabyCare::pickBowl);
    case Step::TiePouch: return tap(pouch, &BabyCare::tiePouch);
    case Step::BringHand: return tap(icons[kCream], &BabyCare::bringHand);
    case Step::PickTube: return tap(tube(), &BabyCare::pickTube);
    case Step::PickHand: return tap(hand, &BabyCare::pickHand);
    case Step::LayTowel: return tap(icons[kTowel], &BabyCare::layTowel);
    case Step::FoldRight: return tap(dropZone, &BabyCare::foldRight);
    case Step::FoldLeft: return tap(dropZone, &BabyCare::foldLeft);
    default: return;
  }
}

void BabyCare::touchMoved() {
  switch (step) {
    case Step::HoldTool: return dragTool();
    case Step::HoldIngredient: return dragIngredient();
    case Step::HoldBowl: return dragBowl();
    case Step::HoldTube: return dragTube();
    case Step::Massage: return massage();
    default: return;
  }
}

void BabyCare::touchEnded() {
  switch (step) {
    case Step::HoldTool: return missTool();
    case Step::HoldIngredient:
      ingredients[pickedIngredient]->after(0.5f, hide());
      return flyHome(ingredients[pickedIngredient], Step::PickIngredient);
    case Step::HoldBowl: return missBowl();
    case Step::HoldTube: tube()->setRotation(0); return flyHome(tube(), Step::PickTube);
    case Step::Massage: return flyHome(hand, Step::PickHand);
    default: return;
  }
}

// Trays and hints.

void BabyCare::ToolCome(Arrival what) {
  switch (what) {
    case Arrival::FirstTools:
    case Arrival::SecondTools: {
      const Tool first = what == Arrival::FirstTools ? kPacifier : kBalm;
      after(0.4f, sound(kTraySound));
      moveTray(first, backOut(moveBy(1, {1, 1000})));
      return offer(first, 1);
    }
    case Arrival::Pouch: after(0.4f, sound("woosh.mp3")); return pouch->run(slideSideways(1001));
    case Arrival::HandAndTube:
      after(0.6f, sound("woosh.mp3"));
      hand->run(slideSideways(-999));
      // Snatched on its way in, the tube would take that place for its home.
      return tube()->run(slideSideways(-999), goOnTo(Step::PickTube));
  }
}

void BabyCare::ToolBack(Departure what) {
  after(0.4f, sound("woosh.mp3"));
  switch (what) {
    case Departure::FirstTools:
      moveTray(kPacifier, backInOut(moveBy(1, {1, -999})));
      return after(1.4f, [this] { ToolCome(Arrival::SecondTools); });
    case Departure::Pouch: return pouch->run(sound(kTraySound), slideSideways(-999));
    case Departure::Tube: return tube()->run(sound(kTraySound), slideSideways(1001), [this] { step = Step::PickHand; });
  }
}

void BabyCare::moveTray(Tool first, const Action& motion) {
  for (int i = first; i < first + kToolsInSet; ++i) {
    traySlots[i]->run(motion);
    icons[i]->run(motion);
  }
}

void BabyCare::offer(Tool tool, float delay) {
  icons[tool]->run(wait(delay), fadeTo(0.1f, kLive), [this, tool] { makeLive(tool); });
}

void BabyCare::makeLive(Tool tool) {
  icons[tool]->run(forever(scaleTo(0.4f, 1.1f), rotateTo(0.5f, -10), scaleTo(0.3f, 1), rotateTo(0.4f, 10)));
  step = Step::PickTool;
  switch (tool) {
    case kPacifier: return HandOneWay({50, {178, 136}, {436, 536}});
    case kDiaper: return;
    case kMilk: return HandOneWay({50, {545, 126}, {436, 540}});
    case kTissue: runnyNose->setOpacity(255); return HandOneWay({50, {689, 137}, {436, 583}});
    case kBalm: return HandOneWay({50, {177, 128}, {410, 441}});
    case kPouch: step = Step::OpenHerbs; return HandOneWay(step);
    case kCream: step = Step::BringHand; return;
    case kTowel: step = Step::LayTowel; return HandOneWay(step);
  }
}

/// A tool that has done its work is back on its plate, paler.
void BabyCare::retire(Tool tool, float delay) { icons[tool]->run(wait(delay), show(), fadeTo(0.1f, kUsed)); }

void BabyCare::HandOneWay(Step hinted) {
  const auto pointAt = [this](float rotation, Point at) { HandOneWay({rotation, at, at}); };
  switch (hinted) {
    case Step::TakeDiaperOff: return pointAt(0, {391, 351});
    case Step::CloseRightSide: return pointAt(0, {535, 356});
    case Step::CloseLeftSide: return pointAt(0, {241, 374});
    case Step::OpenHerbs: return pointAt(50, {350, 135});
    case Step::LightStove:
    case Step::PutStoveOut: return pointAt(50, {411, 440});
    // The pointer's tip rests on the bowl's rim, 16 units inside its top, so that a finger a little above it still
    // takes the bowl.
    case Step::PickBowl: return HandOneWay({50, {407, 556}, {277, 475}});
    case Step::TiePouch: return pointAt(50, {277, 490});
    case Step::PickTube: return HandOneWay({50, {586, 355}, {667, 326}});
    case Step::PickHand: return HandOneWay({50, {692, 360}, {415, 428}});
    case Step::LayTowel: return pointAt(0, {677, 126});
    // The right fold answers from x 498: the hand points 16 units inside it, so that a finger landing a little left
    // of the fingertip still folds the towel.
    case Step::FoldRight: return pointAt(50, {539, 365});
    case Step::FoldLeft: return pointAt(50, {190, 358});
    default: return;
  }
}

void BabyCare::HandOneWay(const Hint& hint) {
  pointer->setRotation(hint.rotation);
  pointer->HandOneWayRun(hint.from, hint.to);
}

/// Opens the next step, with its hint if it has one.
Action BabyCare::goOnTo(Step next) {
  return [this, next] {
    step = next;
    HandOneWay(next);
  };
}

void BabyCare::acceptTap(Step next) {
  pointer->HandHide();
  audio::play(kTapSound);
  step = next;
}

void BabyCare::setMood(const char* animation) { baby->play(animation, kMoodTrack); }

// A tool's turn.

void BabyCare::pickTool() {
  for (const Tool tool : {kPacifier, kDiaper, kMilk, kTissue, kBalm}) {
    if (!isLiveAt(icons[tool], touchPoint)) continue;
    acceptTap(Step::HoldTool);
    pickedTool = tool;
    pickPoint = icons[tool]->position();
    showAt(inHand[tool], pickPoint);
    still(icons[tool]);
    icons[tool]->setOpacity(kBusy);
    icons[tool]->setVisible(false);

    switch (tool) {
      case kPacifier: return loopSound.loopPaused("BabySuckingPacifier.mp3");
      case kMilk: return loopSound.loopPaused("baby_suck_milk.mp3");
      case kTissue:
        setMood("sad");
        loopSound.loopPaused("tissue_blow_nose.mp3");
        return crySound.loopPaused("baby_cry.mp3");
      case kBalm: loopSound.loopPaused("rubbing_cream.mp3"); return pointAtBareSpots(balmSpots, balmPointers);
      default: return;
    }
  }
}

void BabyCare::dragTool() {
  inHand[pickedTool]->setPosition(touchPoint);
  const auto dropAt = [this](Point target, void (BabyCare::*work)()) {
    if (!reaches(inHand[pickedTool], target)) return;
    step = Step::Watch;
    (this->*work)();
  };
  switch (pickedTool) {
    case kPacifier: return dropAt({388, 518}, &BabyCare::givePacifier);
    case kDiaper: return dropAt({387, 297}, &BabyCare::putDiaperOn);
    case kMilk: return dropAt({391, 527}, &BabyCare::giveMilk);
    case kTissue: return wipeNose();
    case kBalm: return rubBalm();
    default: return;
  }
}

void BabyCare::missTool() {
  step = Step::Watch;
  loopSound.stop();
  audio::play(kBackSound);
  inHand[pickedTool]->run(glideTo(pickPoint), hide(), [this] {
    icons[pickedTool]->setVisible(true);
    icons[pickedTool]->setOpacity(kLive);
    moodSet = false;
    step = Step::PickTool;
  });

  setMood(pickedTool == kPacifier ? "cry" : pickedTool == kTissue ? "sad" : "normal");
  if (pickedTool == kTissue) {
    setTears(false);
    crySound.stop();
  }
}

bool BabyCare::reaches(const Node* thing, Point target) {
  dropZone->setPosition(target);
  return thing->overlaps(dropZone);
}

/// A miss with something that has no plate on the tray.
void BabyCare::flyHome(Sprite* thing, Step retry) {
  step = Step::Watch;
  audio::stopEffects();
  audio::play(kBackSound);
  thing->run(glideTo(pickPoint), [this, retry] { step = retry; });
}

// The first tray.

void BabyCare::givePacifier() {
  const Point mouth = dropZone->position();
  setTears(false);
  crySound.stop();
  inHand[kPacifier]->setPosition(mouth - Point{0, 60});
  inHand[kPacifier]->run(glideTo(mouth - Point{0, 3}), hide(), wait(4.5f), show(), glideTo(pickPoint), hide());
  after(0.5f, [this] {
    loopSound.resume();
    baby->showSlots({"pecifire"});
    setMood("normal");
  });
  after(5, [this, mouth] {
    loopSound.stop();
    ToolEnd(mouth);
    listCall();
    baby->hideSlots({"pecifire"});
    setMood("normal");
    audio::play("baby_happy.mp3");
  });
  icons[kPacifier]->run(wait(5.5f), show(), wait(0.1f), fadeTo(0.1f, kUsed), goOnTo(Step::TakeDiaperOff));
}

void BabyCare::takeDiaperOff() {
  audio::play("close.mp3");
  acceptTap(Step::Watch);
  setMood("sad");
  baby->hideSlots({"durty_daiper"});
  dirtyDiaper->setScale(0.9f);
  dirtyDiaper->run(backIn(moveTo(0.5f, {-613, 309})), sound("woosh.mp3"), praiseAt({385, 292}), sound("Sad2.mp3"));
  offer(kDiaper, 0.6f);
}

void BabyCare::putDiaperOn() {
  const Action bounce = sequence(backIn(scaleTo(0.2f, 0.9f)), popUp());
  inHand[kDiaper]->setPosition(387, 309);
  inHand[kDiaper]->run(bounce, praiseAt(dropZone->position()), goOnTo(Step::CloseRightSide));
  for (Sprite* piece : backDiaper) piece->run(bounce);
}

void BabyCare::closeRightSide() {
  acceptTap(Step::Watch);
  backDiaper[2]->run(foldAway());
  diaperPieces[1]->after(0.2f, popUp());
  run(wait(0.5f), praiseAt({531, 328}), goOnTo(Step::CloseLeftSide));
}

void BabyCare::closeLeftSide() {
  acceptTap(Step::Watch);
  for (Sprite* piece : {backDiaper[1], backDiaper[3]}) piece->run(foldAway());
  for (Sprite* piece : {diaperPieces[1], inHand[kDiaper]}) piece->run(scaleTo(0.1f, 0));
  diaperPieces[2]->run(wait(0.2f), popUp(), wait(0.3f), scaleTo(0.1f, 0));
  after(0.5f, [this] {
    baby->showSlots({"dayper"});
    ToolEnd({531, 328});
    listCall();
  });
  retire(kDiaper, 0.6f);
  offer(kMilk, 0.6f);
}

void BabyCare::giveMilk() {
  baby->hideSlots({"eyebrow"});
  inHand[kMilk]->setPosition(392, 395);
  inHand[kMilk]->run(glideTo({392, 445}), hide(), wait(7.5f), show(), glideTo(pickPoint), hide());
  after(0.5f, [this] {
    loopSound.resume();
    baby->showSlots({"milk_lip"});
    setMood("milk");
  });
  after(8, [this] {
    loopSound.stop();
    ToolEnd(dropZone->position());
    listCall();
    baby->hideSlots({"milk_lip"});
    baby->showSlots({"eyebrow"});
    setMood("normal");
    audio::play("babyhappysound2.mp3");
  });
  retire(kMilk, 8.5f);
  offer(kTissue, 8.6f);
}

void BabyCare::wipeNose() {
  if (!inHand[kTissue]->overlaps(runnyNose)) return;
  // The drip on her face gives way to its twin, which can fade.
  baby->hideSlots({"nosi"});
  if (!std::exchange(moodSet, true)) setMood("cry");
  setTears(true);
  loopSound.resume();
  crySound.resume();
  if (!rubAway(runnyNose, 5, 14)) return;

  step = Step::Watch;
  setTears(false);
  moodSet = false;
  setMood("normal");
  ToolEnd({387, 561});
  loopSound.stop();
  crySound.stop();
  inHand[kTissue]->run(glideTo(pickPoint), hide());
  retire(kTissue, 0.5f);
  listCall();
  after(0.7f, [this] { ToolBack(Departure::FirstTools); });
}

void BabyCare::setTears(bool falling) {
  for (Sprite* tear : tearDrops) tear->setOpacity(falling ? 255 : 0);
}

// The balm and the herb pouch.

void BabyCare::rubBalm() {
  for (int i = 1; i <= balmSpots.size(); ++i) {
    Sprite* spot = balmSpots[i];
    if (spot->opacity() >= kRubbedIn || !inHand[kBalm]->overlaps(spot)) continue;
    dismiss(balmPointers[i]);
    if (!std::exchange(moodSet, true)) setMood("normal");
    if (spot->opacity() == kTickles) audio::play("Baby_S.mp3");
    loopSound.resume();
    if (!rubIn(spot)) continue;
    ToolEnd(spot->position());
    if (++balmCount == balmSpots.size()) return finishBalm();
  }
}

void BabyCare::finishBalm() {
  step = Step::Watch;
  audio::stopEffects();
  audio::play("babyhappysound2.mp3");
  setMood("normal");
  moodSet = false;
  for (Sprite* spot : balmSpots) spot->setOpacity(0);
  baby->showSlots({"chest_balm", "had_balm"});
  inHand[kBalm]->run(glideTo(pickPoint), hide());
  retire(kBalm, 0.5f);
  offer(kPouch, 0.6f);
  listCall();
}

void BabyCare::openHerbs() {
  acceptTap(Step::Watch);
  still(icons[kPouch]);
  icons[kPouch]->setVisible(false);
  audio::play("popup_open.mp3");
  herbPopUp->run(spawn(scaleTo(0.5f, 1), jumpBy(0.5f, {0, 0}, 100)), [this] {
    baby->hideSlots({"chest_balm", "had_balm"});
  });
  scheduleOnce(&BabyCare::MoveRandomItem, 1.1f);
}

/// The ingredients pop up on the shelf, from the left or from the right, and a pulse runs along them.
void BabyCare::MoveRandomItem() {
  const bool reversed = randomInt(0, 1) == 1;
  for (int i = 1; i <= ingredientIcons.size(); ++i) {
    ingredientIcons[i]->setPosition(kIngredientRow[reversed ? kIngredientRow.size() + 1 - i : i]);
    ingredientIcons[i]->run(wait(0.2f * i), sound("pop.mp3"), popUp(), wait(0.6f),
                            forever(scaleTo(0.2f, 0.8f), backOut(scaleTo(0.1f, 1)), wait(2)));
  }
  after(0.7f, goOnTo(Step::PickIngredient));
}

void BabyCare::pickIngredient() {
  for (int i = 1; i <= ingredientIcons.size(); ++i) {
    if (!isTouching(ingredientIcons[i])) continue;
    acceptTap(Step::HoldIngredient);
    pickedIngredient = i;
    pickPoint = ingredientIcons[i]->position();
    ingredientIcons[i]->stopActions();
    // The powder may still be on its way back, to vanish there.
    ingredients[i]->stopActions();
    return showAt(ingredients[i], pickPoint);
  }
}

void BabyCare::dragIngredient() {
  Sprite* ingredient = ingredients[pickedIngredient];
  ingredient->setPosition(touchPoint);
  dropZone->setScale(2);
  if (!reaches(ingredient, {395, 529})) return;

  step = Step::Watch;
  ingredientIcons[pickedIngredient]->setOpacity(kUsed);
  // A full bowl takes nothing more while it waits for the stove.
  const bool full = ++ingredientCount == ingredients.size();
  const Action done = sequence(praiseAt({400, 535}), full ? wait(0) : goOnTo(Step::PickIngredient));
  if (pickedIngredient == kPowder) {
    shakePowder(done);
  } else {
    const Point inBowl{pickedIngredient == kLeaves ? 385.f : 389.f, 523};
    ingredient->run(spawn(jumpTo(0.5f, inBowl, 100), rotateBy(0.5f, 360), sound("jump_once.mp3")), done);
  }
  if (full)
    run(
        wait(3.1f), [this] { dropZone->setPosition(386, 417); }, sound("onthestove.mp3"), goOnTo(Step::LightStove));
}

void BabyCare::shakePowder(const Action& done) {
  audio::loop("pawder.mp3");
  powderParticle->setVisible(true);
  ingredients[kPowder]->run(repeat(3, moveTo(0.5f, {447, 602}), moveTo(0.5f, {372, 602})));
  ingredients[kPowder]->run(wait(2.5f), moveTo(0.5f, pickPoint), hide());
  run(wait(2.5f), silence(), wait(0.2f), done, [this] { powderParticle->setVisible(false); });
}

void BabyCare::lightStove() {
  acceptTap(Step::Watch);
  audio::play("appreciation_sound_1.mp3");
  steamParticle->setVisible(true);
  audio::loop("stoveOn1.mp3");
  flame->run(show(), forever(animate({"fire_3.png", "fire_2.png"}, 0.1f)));
  after(3, [this] { ToolCome(Arrival::Pouch); });
  run(wait(4), sound("offthestove.mp3"), goOnTo(Step::PutStoveOut));
}

void BabyCare::putStoveOut() {
  acceptTap(Step::PickBowl);
  steamParticle->setVisible(false);
  audio::stopEffects();
  audio::play("appreciation_sound_6.mp3");
  flame->stopActions();
  flame->setVisible(false);
  dropZone->setPosition(231, 448);
  pointer->after(0.1f, [this] { HandOneWay(Step::PickBowl); });
}

std::array<Sprite*, 4> BabyCare::bowlAndHerbs() const {
  return {bowl[kBowl], bowl[kBowlFront], ingredients[kLeaves], ingredients[kFlowers]};
}

void BabyCare::pickBowl() {
  acceptTap(Step::HoldBowl);
  pickPoint = bowl[kBowl]->position();
  bowl[kTrivet]->setVisible(false);
  for (Sprite* piece : bowlAndHerbs()) piece->setPosition(touchPoint);
  for (const int herb : {kLeaves, kFlowers}) ingredients[herb]->setPosition(touchPoint + Point{0, 20});
}

/// The bowl may be caught as it flies back, which ends the flight and all that was to follow it.
void BabyCare::dragBowl() {
  bowl[kTrivet]->setVisible(false);
  for (Sprite* piece : bowlAndHerbs()) {
    piece->stopActions();
    piece->setPosition(touchPoint);
  }
  if (bowl[kBowl]->overlaps(dropZone)) pourIntoPouch();
}

void BabyCare::missBowl() {
  if (bowl[kBowl]->isBusy()) return;
  for (Sprite* piece : bowlAndHerbs()) piece->run(glideTo(pickPoint));
  bowl[kBowl]->run(
      wait(0.4f), [this] { bowl[kTrivet]->setVisible(true); }, wait(0.1f), [this] { step = Step::PickBowl; });
}

void BabyCare::pourIntoPouch() {
  step = Step::Watch;
  audio::loop("sauce_pour.mp3");
  pourParticle->setVisible(true);
  for (Sprite* piece : bowlAndHerbs()) {
    piece->setPosition(377, 524);
    piece->run(rotateTo(0.5f, -30));
  }
  for (const int herb : {kLeaves, kFlowers}) ingredients[herb]->after(0.1f, scaleTo(2, 0));
  const auto standEmpty = [this] {
    hideAll({pourParticle, bowl[kBowlFront]});
    bowl[kBowl]->setRotation(0);
  };
  run(wait(2.1f), standEmpty, silence(), praiseAt({251, 435}), goOnTo(Step::TiePouch));
}

void BabyCare::tiePouch() {
  pouch->setImage("potli_2.png");
  ToolEnd({262, 395});
  acceptTap(Step::Watch);
  after(0.5f, [this] { ToolBack(Departure::Pouch); });

  const auto layOnChest = [this] {
    baby->showSlots({"potli"});
    icons[kPouch]->setVisible(true);
    icons[kPouch]->setOpacity(kUsed);
  };
  herbPopUp->run(wait(2), backOut(scaleTo(0.5f, 0)), sound("popup_close.mp3"), layOnChest);
  circleParticle->run(
      wait(3), show(), sound("magical_sound_1.mp3"), [this] { listCall(); }, wait(0.6f), hide());
  offer(kCream, 4.3f);
}

// The massage and the towel.

void BabyCare::bringHand() {
  acceptTap(Step::Watch);
  still(icons[kCream]);
  icons[kCream]->setVisible(false);
  after(0.3f, [this] { ToolCome(Arrival::HandAndTube); });
}

void BabyCare::pickTube() {
  acceptTap(Step::HoldTube);
  pickPoint = tube()->position();
  tube()->setRotation(30);
}

void BabyCare::dragTube() {
  tube()->setPosition(touchPoint);
  if (!reaches(hand, touchPoint)) return;

  step = Step::Watch;
  tube()->setPosition(622, 238);
  audio::play("cream_squeez.mp3");
  tube()->run(scaleTo(0.5f, 0.9f, 1), wait(0.2f), scaleTo(0, 1), rotateTo(0.1f, 0), praiseAt({656, 296}));
  after(0.9f, [this] { ToolBack(Departure::Tube); });
  after(0.5f, [this] {
    hand->setImage("hand_oil.png");
    HandOneWay(Step::PickHand);
  });
}

void BabyCare::pickHand() {
  acceptTap(Step::Massage);
  pickPoint = hand->position();
  loopSound.loopPaused("rubbing_cream.mp3");
  hand->setImage("hand.png");
  pointAtBareSpots(oilSpots, oilPointers);
}

void BabyCare::massage() {
  hand->setPosition(touchPoint);
  dropZone->setScale(2.5f);
  for (int i = 1; i <= oilSpots.size(); ++i) {
    if (!reaches(oilSpots[i], touchPoint)) continue;
    dismiss(oilPointers[i]);
    loopSound.resume();
    if (!rubIn(oilSpots[i])) continue;
    finishOilSpot(i);
    if (++oilCount == oilSpots.size()) return finishMassage();
  }
}

/// Her tummy is done for good, but an arm or a leg may be rubbed again, and counts again.
void BabyCare::finishOilSpot(int spot) {
  ToolEnd(kOilSpots[spot]);
  if (kOilGiggles[spot]) audio::play(kOilGiggles[spot]);
  baby->showSlots({numbered("use_oil_%d", spot)});
  oilSpots[spot]->setOpacity(0);
  oilPointers[spot]->setPosition(kParked);
  if (spot == 1) oilSpots[spot]->setPosition(kParked);
}

void BabyCare::finishMassage() {
  step = Step::Watch;
  for (int i = 1; i <= oilSpots.size(); ++i) {
    oilSpots[i]->setPosition(kParked);
    dismiss(oilPointers[i]);
    baby->showSlots({numbered("use_oil_%d", i)});
  }
  loopSound.stop();
  hand->run(glideTo(pickPoint), moveTo(0.5f, hand->position() + Point{1000, 0}));
  retire(kCream, 0.5f);
  listCall();
  offer(kTowel, 0.6f);
}

void BabyCare::layTowel() {
  acceptTap(Step::Watch);
  dropZone->setPosition(610, 355);
  dropZone->setScale(4, 7);
  still(icons[kTowel]);
  icons[kTowel]->setVisible(false);
  for (int i = 1; i <= 3; ++i) towelPieces[i]->run(popUp());
  ToolEnd({386, 382});
  after(0.3f, goOnTo(Step::FoldRight));
}

void BabyCare::foldRight() {
  step = Step::Watch;
  dropZone->setPosition(173, 360);
  pointer->HandHide();
  audio::play("close.mp3");
  for (Sprite* piece : {towelPieces[1], towelPieces[3]}) piece->run(foldAway());
  towelPieces[4]->after(0.2f, popUp());
  const auto tuckIn = [this] {
    baby->showSlots({"towel_1"});
    towelPieces[4]->setVisible(false);
  };
  run(wait(0.5f), praiseAt({503, 371}), tuckIn, goOnTo(Step::FoldLeft));
}

void BabyCare::foldLeft() {
  step = Step::Watch;
  pointer->HandHide();
  for (const std::string& slot : numbered("use_oil_%d", 1, oilSpots.size())) baby->hideSlots({slot});
  audio::play("close.mp3");
  towelPieces[2]->run(foldAway());
  towelPieces[5]->run(popUp());
  after(0.5f, [this] {
    ToolEnd({503, 371});
    audio::play("baby_happy.mp3");
    listCall();
    towelPieces[5]->setVisible(false);
    baby->showSlots({"towel_2"});
    icons[kTowel]->setVisible(true);
    icons[kTowel]->setOpacity(kUsed);
  });
  after(0.8f, [this] {
    for (const Tool first : {kPacifier, kBalm}) moveTray(first, place(kParked));
    fullscrnpartical();
  });
}

}  // namespace fw
