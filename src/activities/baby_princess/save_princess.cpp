/*
 * Plays a rescue as a fixed line of steps, from driving off a witch to a last spell over the baby.
 * The step says what the player has to do now, and touches, hints and currentTool() read it;
 * finger says whether a touch is welcome, is holding something or is locked out. A drag that does
 * its work calls advanceTo(), which moves to the next step and locks the finger, while timed
 * chains play the result and lead to the tick, the next hint and the unlocking. Slicing and gem
 * setting have touch handling of their own, in pop-ups over the cave.
 */
#include "activities/baby_princess/save_princess.h"

#include "activities/kit/star_finale.h"

namespace fw {
namespace {

// Slots wait at y = -928 and ToolCome() lifts them by 1000 to 72; ToolOut() takes the same amount
// off. Both moves are relative, so a set must come and go in turn.
constexpr float kTrayDown = -928;
constexpr float kTrayRise = 1000;
constexpr Point kIconInSlot{67.167053f, 61.396019f};
constexpr Point kPopupClosed{165, -80};
/// The hand is mirrored and turned, so that it points from above and leaves the tray in view.
constexpr float kHandRotation = 120;

constexpr Point kFirstWandDrop{503, 458};
constexpr Point kLastWandDrop{498, 457};
constexpr Point kWandTip{468, 617};
constexpr Point kHammerHead{-60, 60};

constexpr Numbered<Point, 5> kSlices{{{463, 485}, {436, 484}, {403, 480}, {374, 478}, {345, 477}}};
/// Where the knife waits before each slice.
constexpr Numbered<Point, 5> kCuts{{{431, 515}, {403, 526}, {379, 515}, {354, 513}, {336, 525}}};
constexpr Numbered<Point, 4> kGemThumbs{{{180, 75}, {296, 75}, {420, 75}, {540, 75}}};
constexpr Numbered<Point, 4> kGemTargets{{{380, 581}, {381, 480}, {280, 429}, {482, 428}}};
constexpr int kGemPreview = 180;
// Taken off hairDirt for each touch move over the hair, not for each second: 50 moves bring it
// down by 0.1.
constexpr double kDirtPerStroke = 0.002;

constexpr const char* kTapSound = "tapSd.mp3";
constexpr const char* kReturnSound = "return_tool.mp3";
constexpr const char* kPopupSound = "Kestro_zoom_in_sfx.mp3";
constexpr const char* kSpellSuccess = "magic_wand_success.mp3";

// The time is for each leg, so the whole run takes secondsEach times the number of corners: eight
// corners at 0.2 seconds last 1.6. Other chains are timed against these sums.
Action zigzag(float secondsEach, std::initializer_list<Point> corners) {
  std::vector<Action> moves;
  for (const Point corner : corners) moves.push_back(moveTo(secondsEach, corner));
  return sequence(std::move(moves));
}

// The layer ends at {0, 0} and full scale, where its coordinates match the scene's. That lets
// touchPoint be set straight on a gem in the pop-up, and lets the knife, which belongs to the
// scene, line up with the apple.
Action popupOpens() { return spawn(scaleTo(0.5f, 1), jumpTo(0.5f, {0, 0}, 100), sound(kPopupSound)); }

Action popupCloses() {
  return spawn(backIn(scaleTo(0.5f, 0)), backIn(jumpTo(0.5f, kPopupClosed, 100)), sound(kPopupSound));
}

}  // namespace

ScenePtr SavePrincess::createScene() { return std::make_unique<SavePrincess>(); }

// The stage.

SavePrincess::SavePrincess() : Activity({.screen = "SavePrincessView"}) {
  buildCave();
  buildTray();
  buildSpells();
  buildApplePopup();
  buildBabyTools();
  buildCrownPopup();
  lastWand.inHand = add<Sprite>("SP_magic_wand.png").parked().hidden();
  dropZone = add<DragTip>().at(kFirstWandDrop);
  addTaskBook({.page = "save_the_baby_book.png",
               .ticks = tickColumn(7),
               .binding = {"book_button_.png", "SP_apple_cut_screen.png", "Cancel_Button_.png"},
               .longWobble = true,
               .closedAt = {168, 67},
               .squashOnTick = false});
  hints->Hand->setFlippedX(true);
  ToolCome(TraySet::Rescue);
}

void SavePrincess::buildCave() {
  add<Sprite>("save_the_baby_princess_bg.png").at(kCentre);
  // The open door is added before the baby and the closed one after her, so she is behind the
  // closed door and can come out in front of the open one.
  openDoor = add<Sprite>("SP_door_2.png").at(100, 604).hidden();
  baby = add<Skeleton>("baby princess.json").at(186, 463).scale(0.65f).timeScale(0.6f).playing("sad");
  baby->hideSlots({"crown"});
  closedDoor = add<Sprite>("SP_door_1.png").at(100, 604);
  cageLock = add<Sprite>("SP_lock_1.png").at(281, 571);
  witch = add<Skeleton>("daayan.json", 0.9f).at(138, 170).timeScale(0.6f).playing("stand");
  princess = add<Skeleton>("princess_mackover.json", 0.7f).at(626, 142).timeScale(0.6f);
  logSlots(*princess);
  princessPlays("normal", false);
}

void SavePrincess::buildTray() {
  const auto addSlot = [this](const char* icon, float x) -> TraySlot* {
    return add<TraySlot>(icon, kIconInSlot).at(x, kTrayDown);
  };
  firstWand.slot = addSlot("SP_magic_wand_thume.png", 126);
  hammer.slot = addSlot("SP_Hammer_thume.png", 313);
  apple.slot = addSlot("SP_apple_thume.png", 497);
  sword.slot = addSlot("SP_sword_thume.png", 678);
  comb.slot = addSlot("SP_comb_thume.png", 196);
  crown.slot = addSlot("SP_crown_thume.png", 383);
  lastWand.slot = addSlot("SP_magic_wand_thume.png", 567);

  firstWand.inHand = add<Sprite>("SP_magic_wand.png").parked().hidden();
  // Anchored near the bottom right corner, the hammer swings about its handle end in breakLock(),
  // and its head lies up and to the left of the finger, where kHammerHead points.
  hammer.inHand = add<Sprite>("SP_Hammer.png").at(kCentre).anchor(1, 0.1f).hidden();
  hammerParticle = hammer.inHand->add<Particles>("hammer_.plist").at(9.935211f, 62.562653f).z(-1).endless().hidden();
}

void SavePrincess::buildSpells() {
  wandStartParticle = add<Particles>("MagicWandStart.plist").at(kWandTip).z(10).endless().stopped();
  magicParticle = add<Particles>("Magic.plist").at(kWandTip).z(10).endless().stopped();
  spellParticle = add<Particles>("doneParticles.plist").at(kWandTip).z(10).endless().stopped();
  witchParticle = add<Particles>("DaayanParticle.plist").at(103, 190).z(10).endless().stopped();
}

void SavePrincess::buildApplePopup() {
  apple.inHand = add<Sprite>("SP_apple_cut_1.png").parked().scale(0.6f).hidden();
  applePopup = add<Layer>().at(kPopupClosed).scale(0);
  applePopup->add<Sprite>("SP_apple_cut_screen.png").at(kCentre);
  applePopup->add<Sprite>("SP_apple_cut_popap.png").at(kCentre);
  for (int k = 1; k <= 5; ++k) appleSlice[k] = applePopup->add<Sprite>("SP_apple_cut_a.png").at(kSlices[k]).hidden();
  wholeApple = applePopup->add<Sprite>("SP_apple_cut_1.png").at(374, 498);
  knife.slot = add<TraySlot>("SP_Knife_thumb.png", kIconInSlot).at(384, kTrayDown);
  knife.inHand = add<Sprite>("SP_Knife_Use.png").parked().hidden();
}

void SavePrincess::buildBabyTools() {
  fedSlice = add<Sprite>("SP_apple_cut_a.png").at(205, 527).scale(0.7f).hidden();
  rope = add<Sprite>("SP_rope.png").at(198, 461).hidden();
  sword.inHand = add<Sprite>("SP_sword.png").parked().hidden();
  combTarget = add<Sprite>("SP_comb_hair.png").at(201, 579).scale(0.8f).opacity(0).hidden();
  comb.inHand = add<Sprite>("SP_comb.png").parked().hidden();
  hairParticle = comb.inHand->add<Particles>("hairCuttingBrownDark.plist")
                     .at(22.923187f, 95.83136f)
                     .scale(0.6f)
                     .z(-1)
                     .endless()
                     .hidden();
  crown.inHand = add<Sprite>("SP_crown_thume.png").parked().hidden();
}

void SavePrincess::buildCrownPopup() {
  crownPopup = add<Layer>().at(kPopupClosed).scale(0);
  crownPopup->add<Sprite>("SP_crown_b_screen.png").at(kCentre);
  crownPopup->add<Sprite>("SP_crown_popap.png").at(kCentre);
  crownPopup->add<Sprite>("SP_penal.png").at(377, 72);
  for (int k = 1; k <= 4; ++k) {
    gemThumb[k] = crownPopup->add<Sprite>(numbered("SP_dimond_%d_thume.png", k)).at(kGemThumbs[k]);
  }
  for (int k = 1; k <= 4; ++k) {
    gemTarget[k] = crownPopup->add<Sprite>(numbered("SP_dimond_%d.png", k)).at(kGemTargets[k]).hidden();
  }
}

// Touches.

void SavePrincess::touchBegan() {
  if (finger != Finger::Free) return;
  if (step == Step::SliceApple) {
    if (isTouching(knife.inHand)) chop();
  } else if (step == Step::SetGems) {
    pickGem();
  } else if (const Tool* tool = currentTool(); tool && isTouching(tool->slot)) {
    pickTool(*tool);
  }
}

void SavePrincess::touchMoved() {
  if (finger != Finger::Holding) return;
  if (step == Step::SetGems) return dragGem();

  // Not null here: the finger holds something only after pickTool(), which needs a tool, or
  // pickGem(), whose step has returned above, and a change of step locks the finger.
  Sprite* held = currentTool()->inHand;
  held->setPosition(touchPoint);
  switch (step) {
    case Step::BanishWitch:
      if (held->overlaps(dropZone)) banishWitch();
      break;
    case Step::BreakLock:
      // The drop zone rides on the hammer's head, so it is the head that has to reach the lock,
      // not just the handle.
      dropZone->setPosition(touchPoint + kHammerHead);
      if (dropZone->overlaps(cageLock)) breakLock();
      break;
    case Step::BringApple:
      if (held->contains({189, 535}) || held->contains({219, 535})) openApplePopup();
      break;
    case Step::BringKnife:
      if (held->overlaps(wholeApple)) layKnifeOnApple();
      break;
    case Step::CutRope:
      if (held->overlaps(rope)) cutRope();
      break;
    case Step::CombHair:
      if (held->overlaps(combTarget)) combHair();
      break;
    case Step::BringCrown:
      if (held->contains({166, 653}) || held->contains({240, 658})) openCrownPopup();
      break;
    case Step::CastLastSpell:
      if (held->overlaps(dropZone)) castLastSpell();
      break;
    default: break;
  }
}

void SavePrincess::touchEnded() {
  // After a success the finger is no longer Holding, so lifting it does nothing here; what follows
  // is for a drag that stopped short. Dirt already combed out stays out, since hairDirt is not
  // reset.
  if (finger != Finger::Holding) return;
  if (step == Step::CombHair) stopCombing();
  audio::play(kReturnSound);
  if (step == Step::SetGems) {
    releaseGem();
  } else {
    putBack(*currentTool());
  }
  after(0.5f, [this] { showHint(); });
  finger = Finger::Locked;
  unlockAfter(0.6f);
}

void SavePrincess::tickAndWakeBook() {
  listCall();
  // As a pop-up closes, the book is ready to open again.
  book->button()->setOpacity(kLive);
}

void SavePrincess::unlockAfter(float seconds) { scheduleOnce(&SavePrincess::touchmanage, seconds); }

void SavePrincess::advanceTo(Step next) {
  // The caller has to see to the unlocking, directly or through a later ToolCome(); after the last
  // spell nothing unlocks. Call this before showHint() too, which reads the step.
  step = next;
  finger = Finger::Locked;
}

// The tray and the hints.

std::vector<TraySlot*> SavePrincess::slotsOf(TraySet set) const {
  if (set == TraySet::Rescue) return {firstWand.slot, hammer.slot, apple.slot, sword.slot};
  if (set == TraySet::Knife) return {knife.slot};
  return {comb.slot, crown.slot, lastWand.slot};
}

void SavePrincess::ToolCome(TraySet set) {
  for (TraySlot* slot : slotsOf(set)) slot->run(sound("woosh.mp3"), backIn(moveBy(1, {0, kTrayRise})));
  after(0.5f, sound("panel_come.mp3"));
  // The hint starts from a slot's position, so it waits the second that the slots take to rise;
  // touches follow at 1.1.
  after(1, [this] { showHint(); });
  unlockAfter(1.1f);
}

void SavePrincess::ToolOut(TraySet set) {
  for (TraySlot* slot : slotsOf(set)) slot->run(sound("woosh.mp3"), backIn(moveBy(1, {0, -kTrayRise})));
  audio::play("ToolsBack.mp3");
}

const SavePrincess::Tool* SavePrincess::currentTool() const {
  switch (step) {
    case Step::BanishWitch: return &firstWand;
    case Step::BreakLock: return &hammer;
    case Step::BringApple: return &apple;
    case Step::BringKnife: return &knife;
    case Step::CutRope: return &sword;
    case Step::CombHair: return &comb;
    case Step::BringCrown: return &crown;
    case Step::CastLastSpell: return &lastWand;
    default: return nullptr;
  }
}

void SavePrincess::pickTool(const Tool& tool) {
  hints->HideHand();
  audio::play(kTapSound);
  tool.slot->icon()->setVisible(false);
  showAt(tool.inHand, tool.slot->position());
  finger = Finger::Holding;
  if (step == Step::CombHair) loopSound.loopPaused("brush_brushing_hair.mp3");
  // The hammer dragged the drop zone away from its first place, so it is set down again for the
  // wand.
  if (step == Step::CastLastSpell) dropZone->setPosition(kLastWandDrop);
}

void SavePrincess::putBack(const Tool& tool, float delay) {
  // The wands were hidden when they cast their spells, so they have to be shown before they can
  // fly back. The slot's position is read now, not after the delay.
  tool.inHand->run(wait(delay), show(), flyBack(tool.slot->position()), hide());
  tool.slot->icon()->after(delay + 0.5f, show());
}

void SavePrincess::showHint() {
  const auto glideTo = [this](Point target) {
    hints->OneWayMove(currentTool()->slot->position(), target, 0, kHandRotation);
  };
  switch (step) {
    case Step::BanishWitch: return glideTo(kFirstWandDrop);
    case Step::BreakLock: return glideTo(cageLock->position());
    case Step::BringApple: return glideTo({206, 531});
    case Step::BringKnife: return glideTo(wholeApple->position() + Point{50, 0});
    case Step::SliceApple: return hints->Blink(knife.inHand->position(), 0, kHandRotation);
    case Step::CutRope: return glideTo(rope->position());
    case Step::CombHair: return glideTo({195, 644});
    case Step::BringCrown: return glideTo({183, 642});
    case Step::CastLastSpell: return glideTo(kLastWandDrop);
    case Step::SetGems:
      if (gemCount == 0) hints->OneWayMove(kGemThumbs[1], kGemTargets[1], 0, kHandRotation);
      return;
    case Step::Done: return;
  }
}

// The witch and the cage.

void SavePrincess::princessPlays(const char* animation, bool casting) {
  princess->restart(animation);
  if (casting) {
    // Her armour covers the gown that the setup pose brings back.
    princess->playOnce(animation);
    princess->showSlots({"magic_stick"});
    return;
  }
  // Restarting brings the setup pose's slots back, so these have to be hidden after it, not
  // before.
  princess->hideSlots({"p_dress", "p_dress_l_hand", "p_dress_r_hand", "magic_stick"});
}

/// For the spell particle: the wand flashes, and the spell flies from its tip.
Action SavePrincess::launchSpell(Point target) {
  const auto flash = [this] {
    for (Particles* particles : {spellParticle, wandStartParticle, magicParticle}) {
      particles->setVisible(true);
      particles->restart();
    }
  };
  const auto endFlash = [this] { hideAll({wandStartParticle, magicParticle}); };
  // The launch lasts 0.27 + 1 = 1.27 seconds. In banishWitch() it starts at 0.6, so the spell
  // strikes at 1.87, just when the witch's chain plays her damage.
  return sequence(flash, wait(0.27f), endFlash, sound("magic_wand.mp3"), moveTo(1, target));
}

void SavePrincess::banishWitch() {
  firstWand.inHand->setVisible(false);
  princessPlays("atteck_anim", true);
  advanceTo(Step::BreakLock);
  unlockAfter(7.3f);

  // These chains run side by side and meet by their sums. The spell strikes at 1.87, and its
  // zigzags end at 1.87 + 1.6 + 0.1 + 1.2 = 4.77, where the witch's particles start. Those last 2
  // seconds, to 6.77, when the wand goes home. The tick and hint come at 7.27 and the unlocking at
  // 7.3. Change one time and the others have to follow.
  spellParticle->run(
      wait(0.6f), launchSpell({135, 596}), place({53, 204}), sound(kSpellSuccess),
      zigzag(0.2f, {{203, 237}, {71, 227}, {193, 301}, {88, 279}, {190, 386}, {99, 356}, {187, 470}, {45, 517}}),
      moveTo(0.1f, {88, 489}), zigzag(0.2f, {{195, 554}, {65, 527}, {202, 607}, {79, 636}, {185, 688}, {110, 730}}),
      hide());
  witch->run(
      wait(1.87f), [this] { witch->restart("damage"); }, sound("witchLaugh_3.mp3"), wait(2.6f), hide());
  witchParticle->run(
      wait(4.77f), [this] { witchParticle->restart(); }, sound(kSpellSuccess), wait(2), hide());
  after(6.77f, [this] { princessPlays("happy h", false); });
  putBack(firstWand, 6.77f);
  after(7.27f, [this] {
    listCall();
    showHint();
  });
}

void SavePrincess::breakLock() {
  advanceTo(Step::BringApple);
  unlockAfter(5);

  hammer.inHand->setPosition(362, 517);
  // Three swings of 0.6 seconds end at 1.8, when the lock begins to fall, and the sparks repeat on
  // the same 0.6. The lock has faded at 2.9, the baby then comes out for 2 seconds, and touches
  // return at 5.
  hammer.inHand->run(repeat(3, rotateTo(0.3f, 40), rotateTo(0.3f, 0)));
  hammerParticle->run(repeat(3, wait(0.4f), show(), sound("hammer_.mp3"), wait(0.2f), hide()));
  cageLock->run(wait(1.8f), jumpBy(0.3f, {0, 0}, 60), moveBy(0.5f, {0, -100}), fadeOut(0.3f));
  putBack(hammer, 1.9f);
  closedDoor->run(wait(2.3f), hide(), [this] {
    openDoor->setVisible(true);
    hints->Appriciation();
  });
  baby->run(wait(2.9f), spawn(moveTo(2, {199, 299}), scaleTo(2, 0.9f)), [this] {
    listCall();
    showHint();
  });
}

// The apple and the rope.

void SavePrincess::openApplePopup() {
  apple.inHand->setVisible(false);
  applePopup->run(popupOpens());
  // No unlocking here: the knife's tray does that, 0.5 + 1.1 = 1.6 seconds after the pop-up starts
  // to open.
  after(0.5f, [this] { ToolCome(TraySet::Knife); });
  advanceTo(Step::BringKnife);
}

void SavePrincess::layKnifeOnApple() {
  knife.inHand->setPosition(kCuts[1]);
  hints->Appriciation();
  advanceTo(Step::SliceApple);
  showHint();
  unlockAfter(0.2f);
}

void SavePrincess::chop() {
  // Counted before the cut, so that while the knife moves sliceCount is already the one-based
  // number of the slice that finishSlice() shows.
  ++sliceCount;
  hints->HideHand();
  audio::play(kTapSound);
  loopSound.loop("cutfood_1.mp3");
  // Two strokes down and up take 0.8 seconds and end where they began. Touches return at 1, after
  // finishSlice() has moved the knife to its next cut; after the fifth slice the unlocking is left
  // to feedBaby().
  knife.inHand->run(repeat(2, backInOut(moveBy(0.2f, {0, -70})), backInOut(moveBy(0.2f, {0, 70}))),
                    [this] { finishSlice(); });
  finger = Finger::Locked;
  if (sliceCount < kSlices.size()) unlockAfter(1);
}

void SavePrincess::finishSlice() {
  loopSound.stop();
  appleSlice[sliceCount]->setVisible(true);
  hints->Particle1("okicon.plist", kSlices[sliceCount]);
  hints->Appriciation();
  if (sliceCount < kSlices.size()) {
    wholeApple->setImage(numbered("SP_apple_cut_%d.png", sliceCount + 1));
    knife.inHand->setPosition(kCuts[sliceCount + 1]);
    showHint();
    return;
  }
  wholeApple->setVisible(false);
  putBack(knife);
  advanceTo(Step::CutRope);
  after(1, [this] { feedBaby(); });
}

void SavePrincess::feedBaby() {
  const auto babyPlays = [this](const char* animation) {
    baby->restart(animation);
    baby->hideSlots({"crown"});
  };
  ToolOut(TraySet::Knife);
  applePopup->after(1, spawn(popupCloses(), [this] { tickAndWakeBook(); }));
  // The bite appears when the pop-up has shut, at 1 + 0.5 = 1.5 seconds, and shrinks for 2, the
  // span in which she eats and the eating sound loops.
  fedSlice->run(wait(1.5f), show(), scaleTo(2, 0));
  after(1.5f, [this, babyPlays] {
    babyPlays("eating");
    loopSound.loop("eating.mp3");
  });
  after(3.5f, [this, babyPlays] {
    hints->Appriciation();
    loopSound.stop();
    babyPlays("sad");
    showHint();
    unlockAfter(0.2f);
  });
}

void SavePrincess::cutRope() {
  constexpr Point kStrokeStart{277, 478};
  advanceTo(Step::CombHair);
  loopSound.loop("Knife-.mp3");
  sword.inHand->setPosition(kStrokeStart);
  // Three strokes of two half-second legs last 3 seconds, the delay that the sword's return and
  // the rope both wait. At 3 the rope in the skeleton is hidden, and the loose sprite appears and
  // falls in its place.
  sword.inHand->run(repeat(3, zigzag(0.5f, {{223, 454}, kStrokeStart})));
  putBack(sword, 3);
  rope->run(wait(3), show(), jumpBy(0.5f, {0, 0}, 50), moveTo(0.5f, {208, 278}), fadeOut(0.3f));
  after(3, [this] {
    loopSound.stop();
    baby->hideSlots({"rope"});
    hints->Appriciation();
    listCall();
  });
  after(4, [this] { ToolOut(TraySet::Rescue); });
  after(5, [this] { ToolCome(TraySet::Grooming); });
}

// The comb, the crown and the last spell.

void SavePrincess::combHair() {
  loopSound.resume();
  hairParticle->setVisible(true);
  hairDirt = static_cast<float>(hairDirt - kDirtPerStroke);
  baby->setSlotAlpha("durty_hair", hairDirt);
  // Until the dirt is gone each move ends here; the move that brings it to zero or below does the
  // rest once, as the step then changes.
  if (hairDirt > 0) return;

  listCall();
  stopCombing();
  baby->hideSlots({"durty_hair"});
  hints->Appriciation();
  hints->Particle1("ToolEndParticle_10.plist", combTarget->position());
  putBack(comb);
  advanceTo(Step::BringCrown);
  after(0.5f, [this] { showHint(); });
  unlockAfter(0.7f);
}

void SavePrincess::stopCombing() {
  hairParticle->setVisible(false);
  // The loop is shared with the knife, the meal and the sword, so it is left silent for the next
  // user. Picking the comb up again loads the brush sound anew.
  loopSound.stop();
}

void SavePrincess::openCrownPopup() {
  crown.inHand->setVisible(false);
  crownPopup->run(popupOpens());
  advanceTo(Step::SetGems);
  after(0.5f, [this] { showHint(); });
  unlockAfter(0.7f);
}

void SavePrincess::pickGem() {
  for (int k = 1; k <= 4; ++k) {
    if (!isLiveAt(gemThumb[k], touchPoint)) continue;
    hints->HideHand();
    audio::play(kTapSound);
    chosenGem = k;
    // Opacity is the gem's state: kLive can be picked, kBusy is in hand, kDone is set. Its target
    // shows through at 180 while the gem is held and turns to 255 when it lands.
    gemThumb[k]->setOpacity(kBusy);
    gemTarget[k]->setOpacity(kGemPreview);
    gemTarget[k]->setVisible(true);
    finger = Finger::Holding;
    return;
  }
}

void SavePrincess::dragGem() {
  Sprite* thumb = gemThumb[chosenGem];
  Sprite* target = gemTarget[chosenGem];
  thumb->setPosition(touchPoint);
  if (thumb->opacity() != kBusy || !thumb->overlaps(target)) return;

  thumb->setOpacity(kDone);
  thumb->setVisible(false);
  target->setOpacity(255);
  target->run(jumpBy(0.5f, {0, 0}, 50, 2), [this, target] {
    hints->Appriciation();
    hints->Particle1("okicon.plist", target->position());
  });
  if (++gemCount == kGemTargets.size()) return crownBaby();
  finger = Finger::Locked;
  unlockAfter(0.6f);
}

void SavePrincess::releaseGem() {
  gemTarget[chosenGem]->setOpacity(0);
  gemTarget[chosenGem]->setVisible(false);
  gemThumb[chosenGem]->setOpacity(kLive);
  gemThumb[chosenGem]->run(flyBack(kGemThumbs[chosenGem]));
}

void SavePrincess::crownBaby() {
  advanceTo(Step::CastLastSpell);
  unlockAfter(2.7f);
  // The second's wait lets the last gem's half-second jump end before the pop-up shuts. The crown
  // stands free from 1.5, hops at 2, lands at 2.5, and touches return at 2.7.
  crownPopup->after(1, popupCloses());
  // It waits behind the pop-up, as if it were the big crown grown small.
  showAt(crown.inHand, {397, 386});
  crown.inHand->run(wait(2), jumpTo(0.5f, {194, 669}, 100), hide(), [this] {
    baby->showSlots({"crown"});
    hints->Appriciation();
    hints->Particle1("ToolEndParticle_1.plist", {198, 675});
    tickAndWakeBook();
    showHint();
  });
}

void SavePrincess::castLastSpell() {
  lastWand.inHand->setVisible(false);
  princessPlays("atteck_anim", true);
  advanceTo(Step::Done);
  for (Particles* particles : {spellParticle, wandStartParticle, magicParticle}) particles->stop();
  // The first spell ended hidden at (110, 730), far from the wand, so the particle is put back at
  // the tip before it is launched again.
  spellParticle->setPosition(kWandTip);
  spellParticle->run(wait(1), launchSpell({205, 482}), sound("mini_particles.mp3"), place({59, 354}),
                     zigzag(0.5f, {{323, 350}, {91, 392}}), sound("girl_laugh_v.mp3"),
                     zigzag(0.5f, {{301, 441}, {66, 488}, {321, 551}, {112, 605}, {249, 655}}), hide(),
                     [this] { finishLastSpell(); });
}

void SavePrincess::finishLastSpell() {
  listCall();
  princess->hideSlots({"magic_stick"});
  baby->restart("smile");
  hints->Appriciation();
  hints->Particle1("progressDone_tovey.plist", {194, 447});
  audio::play(kSpellSuccess);
  putBack(lastWand);
  scheduleOnce(&SavePrincess::end_particle, 0.7f);
  ToolOut(TraySet::Grooming);
}

void SavePrincess::end_particle() {
  starFinale(*this);
  finale({}, kCentre);
}

}  // namespace fw
