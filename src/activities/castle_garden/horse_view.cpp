/*
 * Runs a horse's treatment as a chain of drag steps. Each offer method hands out a tool with an
 * onMove handler; the handler tests the tool against its target on a touch move and, once
 * satisfied, ends in finishStep. toolGo then picks what follows: the next offer, a change of tray
 * through changeTray and toolCome, or the ending. Progress is kept in the sprites themselves, as
 * opacity, visibility or a slot's alpha, so changing those for looks alone would also change when
 * a step ends.
 */
#include "activities/castle_garden/horse_view.h"

#include <algorithm>

#include "engine/core/random.h"

namespace fw {
namespace {

// In these tables position k belongs to sprite k, and for wounds, stones and thorns also to arrow
// k and the skeleton slot numbered k. Reordering one means reordering its images and slots too.
constexpr Numbered<Point, 2> kDust{{{535, 524}, {287, 445}}};
constexpr Numbered<Point, 5> kWounds{{{242, 594}, {236, 431}, {500, 653}, {563, 559}, {406, 452}}};
constexpr Numbered<Point, 9> kStones{
    {{232, 605}, {567, 560}, {408, 455}, {241, 424}, {504, 659}, {573, 363}, {133, 646}, {120, 510}, {56, 335}}};
constexpr Numbered<Point, 6> kThorns{{{414, 393}, {317, 467}, {433, 302}, {373, 558}, {292, 339}, {479, 477}}};
/// Its graze needs no cream, and goes with it.
constexpr int kStoneInKnee = 6;

// These boxes are tiny because the tool's own box has to overlap them, not lie inside them;
// enlarging one makes its step trigger earlier.
constexpr Rect kStethoscopeSpot{462, 455, 10, 10};
constexpr Rect kInjectionSpot{219, 501, 5, 5};
constexpr Rect kDrinkingSpot{683, 575, 3, 3};

constexpr float kHopSeconds = 0.3f;

// Opacities, and a slot's alpha, that keep count.
constexpr int kDustWipedOff = 5;
constexpr int kCreamRubbedIn = 250;
// Taken off for each touch move over the eye, and also the level at which it counts as clean:
// starting from an alpha of 1, that is about a hundred moves.
constexpr double kEyeDirtPerRub = 0.01;

constexpr const char* kMonitorFrames = "heartbit_machine_ani_%d_horse.png";
constexpr const char* kSyringeFrames = "Injection_use_0%d_horse.png";

void sayOuch() { audio::play(randomInt(1, 2) == 1 ? "Ouch_kids.mp3" : "its hurting.mp3"); }

}  // namespace

ScenePtr horseView::createScene() { return std::make_unique<horseView>(); }

// The stage.

horseView::horseView() : Treatment("HorseView") {
  add<Sprite>("horse_view_bg_horse.png").at(kCentre);
  buildHorse();
  buildThornPopup();
  buildTools();
  addBook("Horse_Book.png", {-240, 220});
  toolCome(kCheckUpTools);
}

void horseView::buildHorse() {
  horse = add<Skeleton>("horse.json").at(372, 163).timeScale(0.5f).playing("sad");
  // Stays hidden for good: it only gives wipeEye an area to test and a place for the sparkle,
  // while the visible dirt is the skeleton's eye_shadow slot.
  eyePatch = add<Sprite>("eye_shadow_horse.png").at(628, 728).hidden();
  for (int k = 1; k <= cream.size(); ++k)
    cream[k] = add<Sprite>(numbered("cream_0%d_horse.png", k)).at(kWounds[k]).opacity(0);
  // Hidden doubles of stones the skeleton already shows in its own slots. pluckStone swaps one for
  // the other, so the loose stone can move on its own.
  for (int k = 1; k <= stone.size(); ++k)
    stone[k] = add<Sprite>(numbered("stone_0%d_horse.png", k)).at(kStones[k]).hidden();
  for (int k = 1; k <= dust.size(); ++k) dust[k] = add<Sprite>(numbered("dust_0%d_horse.png", k)).at(kDust[k]);
}

void horseView::buildThornPopup() {
  thornPopup = add<Layer>().scale(0);
  thornPopup->add<Sprite>("Black-bg_beard.png").at(kCentre);
  thornPopup->add<Sprite>("thorn_popup_horse.png").at(384, 562);
  soreLeg = thornPopup->add<Skeleton>("hourse_popup.json").at(367, 228).timeScale(0.5f).playing("sad");
  // A thorn's visibility doubles as its state: hidden means still in the leg, visible means
  // pulled.
  for (int k = 1; k <= thorn.size(); ++k)
    thorn[k] = thornPopup->add<Sprite>(numbered("thorn_0%d_horse.png", k)).at(kThorns[k]).hidden();
}

void horseView::buildTools() {
  addTray({.icons = "panel_tools_horse_%d.png"});
  tray->icon(kListen)->setScale(0.9f);
  heartMonitor = add<Sprite>(numbered(kMonitorFrames, 1)).at(674, 285).scale(0);
  lowerJaw = add<Sprite>("Tweezer_use_down_deer.png").hidden();
  addInHand();
}

// From step to step.

void horseView::toolCome(TraySet set) {
  playTraySound();
  tray->bringIn(set, kHopSeconds, set == kCheckUpTools ? 6 : 0);
  switch (set) {
    case kCheckUpTools: return after(1, [this] { offerStethoscope(); });
    case kNursingTools: return after(1, [this] { offerWater(); });
    case kLastTools:
      // She keeps her eye open to have it cleaned.
      horse->hideSlots({"eye_blink"});
      return after(1, [this] { offerCotton(); });
  }
}

// Takes the step just finished, puts its icon back on the tray and starts what comes next. A new
// step needs a case here, or the activity halts after it.
void horseView::toolGo(int step) {
  playTraySound();
  tray->icon(step)->setVisible(true);
  switch (static_cast<Step>(step)) {
    case kListen: return after(1.5f, [this] { offerInjection(); });
    case kInject: return after(1.5f, [this] { offerTissue(); });
    case kWipeDust: return changeTray(kCheckUpTools, kNursingTools);
    case kGiveWater: return after(1.5f, [this] { offerTweezers(); });
    case kPluckStones: return after(1.5f, [this] { offerCream(); });
    case kCreamWounds: return changeTray(kNursingTools, kLastTools);
    case kCleanEye:
      // The needle is tapped first rather than dragged, because the thorns can be reached only
      // once the popup is open; offerNeedle then offers the same icon for dragging.
      return after(1.5f, [this] { offerTap(tray->icon(kPullThorns), {516, 63}, [this] { openThornPopup(); }); });
    case kPullThorns:
      tray->takeAway(kLastTools, 2, 0.2f);
      closeThornPopup();
      horse->play("normal");
      return ViewEndParticle(3);
  }
}

void horseView::changeTray(TraySet leaving, TraySet coming) {
  tray->takeAway(leaving, 1, kHopSeconds);
  // The pause lets the old tools leave before the new ones arrive. toolCome waits another second,
  // so the next offer comes 3.2 seconds after this call.
  after(2.2f, [this, coming] { toolCome(coming); });
}

// The check-up.

void horseView::offerStethoscope() {
  constexpr Point kHeart{473, 480};
  hints->Arrow2Indi(1, kHeart);
  // It hangs from its chest piece.
  inHand->setAnchor({0.5f, 0.9f});
  offer({.icon = tray->icon(kListen),
         .image = "stethoscope_use_horse.png",
         .hintFrom = {205, 63},
         .hintTo = kHeart,
         .onMove = [this] { listenToHeart(); }});
}

void horseView::listenToHeart() {
  // It rises no higher than her heart, so a child who overshoots still finds it.
  if (inHand->y() > 460) inHand->setPosition(inHand->x(), 455);
  // Has to follow the correction above, since the overlap test uses the tip and not the hand.
  dragTip->setPosition(inHand->position());
  if (!dragTip->box().overlaps(kStethoscopeSpot)) return;

  startWork();
  hints->HideArrow2(1);
  inHand->setPosition(476, 457);
  audio::play("popup_open.mp3");
  const Action startBeating = [this] {
    loopSound.loop("heartbeat.mp3");
    heartMonitor->run(forever(animate(numbered(kMonitorFrames, 1, 4), 0.5f)));
  };
  const Action stopBeating = [this] {
    loopSound.stop();
    toolEndParticle(heartMonitor->position());
  };
  heartMonitor->run(scaleTo(0.5f, 1), startBeating, wait(3), stopBeating, scaleTo(0.2f, 0));
  // Runs beside the monitor's sequence, which takes 0.5 + 3 + 0.2 = 3.7 seconds, so the hand
  // leaves only after the monitor has shrunk away.
  inHand->run(wait(4), backToTray(), finishStep(kListen));
}

void horseView::offerInjection() {
  constexpr Point kRump{219, 501};
  hints->Arrow2Indi(1, kRump);
  // Undoes the stethoscope's 0.9 anchor. The hand is shared, so later tools would otherwise hang
  // off their position too.
  inHand->setAnchor({0.5f, 0.5f});
  offer({.icon = tray->icon(kInject),
         .image = "Injection_use_01_horse.png",
         .hintFrom = {415, 63},
         .hintTo = kRump,
         .onMove = [this] { inject(); }});
}

void horseView::inject() {
  if (!inHand->box().overlaps(kInjectionSpot)) return;
  startWork();
  hints->HideArrow2(1);
  inHand->setPosition(167, 543);
  audio::play("injection_levels11.mp3");
  inHand->run(animate(numbered(kSyringeFrames, 1, 4), 0.5f));
  toolEndParticle(inHand->position());
  // A second action on the same hand, running alongside the syringe frames; its wait keeps the
  // tool in place while they play.
  inHand->run(wait(2.2f), backToTray(), finishStep(kInject));
}

void horseView::offerTissue() {
  offer({.icon = tray->icon(kWipeDust),
         .image = "Tissue_use_horse.png",
         .hintFrom = {615, 63},
         .hintTo = {365, 573},
         .onMove = [this] { wipeDust(); }});
}

void horseView::wipeDust() {
  const auto isClean = [](const Sprite* patch) { return patch->opacity() <= kDustWipedOff; };
  for (Sprite* patch : dust) {
    // Patches already wiped are skipped, so the sound falls silent over them and their opacity is
    // left alone.
    if (isClean(patch) || !inHand->overlaps(patch)) continue;
    rubAway(patch, 1, kDustWipedOff);
    soundGate->play("towel.mp3", 0.63f);
  }
  if (!std::ranges::all_of(dust, isClean)) return;

  startWork();
  toolEndParticle({358, 560});
  inHand->run(backToTray(), finishStep(kWipeDust));
}

// Nursing her.

void horseView::offerWater() {
  offer({.icon = tray->icon(kGiveWater),
         .image = "Water_Glass_use_horse.png",
         .hintFrom = {205, 63},
         .hintTo = {700, 620},
         .onMove = [this] { giveWater(); }});
}

void horseView::giveWater() {
  if (!inHand->box().overlaps(kDrinkingSpot)) return;
  startWork();
  horse->play("water_drink");
  inHand->setPosition(680, 489);
  loopSound.loop("NFF-drinking.mp3");
  const Action drained = [this] {
    inHand->setImage("Water_Glass_use_02.png");
    loopSound.stop();
  };
  const Action stopDrinking = [this] { horse->play("sad"); };
  // The glass empties after three seconds and is held for one more. She goes on drinking until it
  // is back on the tray, and only then does the step finish.
  inHand->run(wait(3), drained, wait(1), backToTray(), stopDrinking, finishStep(kGiveWater));
}

void horseView::offerTweezers() {
  markWithArrows(kStones.items);
  offer({.icon = tray->icon(kPluckStones),
         .image = "Tweezer_use_up_deer.png",
         .pieces = {{lowerJaw}},
         .tip = {52, 30},
         .hintFrom = {415, 63},
         .hintTo = kStones[1],
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= stone.size(); ++k) {
             // Opacity serves as a tag here: only a stone at kLive can be gripped. Returning at
             // the first match keeps one grab to one stone, even where two lie under the tip.
             if (stone[k]->opacity() == kLive && dragTip->overlaps(stone[k])) return pluckStone(k);
           }
         }});
}

void horseView::pluckStone(int k) {
  hints->HideArrow2(k);
  pluck(stone[k], lowerJaw, [this, k] {
    audio::play("plucker pluck.mp3");
    sayOuch();
    horse->hideSlots({numbered("stone_0%d", k)});
    // rubWound clears only blood_01 to blood_05, one for each dab of cream, so this sixth graze
    // would remain if it were not hidden here.
    if (k == kStoneInKnee) horse->hideSlots({"blood_06"});
    stone[k]->setVisible(true);
  });
  // Tested as soon as pluck returns, not when the stone has come out, so the last stone counts
  // only if pluck has already set it to kDone.
  const bool allOut = std::ranges::all_of(stone, [](const Sprite* each) { return each->opacity() == kDone; });
  if (!allOut) return after(2.5f, [this] { offerAgain(); });
  run(wait(2.5f), finishStep(kPluckStones), [this] {
    inHand->setZ(0);
    toolEndParticle(kCentre);
  });
}

void horseView::offerCream() {
  markWithArrows(kWounds.items);
  offer({.icon = tray->icon(kCreamWounds),
         .image = "massaging_hand_horse.png",
         .hintFrom = {615, 63},
         .hintTo = kWounds[1],
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= cream.size(); ++k) rubWound(k);
         }});
}

void horseView::rubWound(int k) {
  const auto isRubbedIn = [](const Sprite* dab) { return dab->opacity() >= kCreamRubbedIn; };
  // Leaving early for a finished wound also keeps its arrow and sparkle from being triggered again
  // on later moves.
  if (isRubbedIn(cream[k]) || !inHand->overlaps(cream[k])) return;
  soundGate->play("cream 4.mp3", 1.7f);
  if (!rubOn(cream[k], 2, kCreamRubbedIn)) return;
  hints->HideArrow2(k);
  toolEndParticle(kWounds[k]);
  if (!std::ranges::all_of(cream, isRubbedIn)) return;

  startWork();
  // Blood and cream go together, and only when all the wounds are done; until then each finished
  // dab stays as a sign of progress.
  for (int wound = 1; wound <= cream.size(); ++wound) {
    horse->hideSlots({numbered("blood_0%d", wound)});
    cream[wound]->run(fadeOut(1));
  }
  inHand->run(backToTray(), finishStep(kCreamWounds));
}

// Her eye and her sore leg.

void horseView::offerCotton() {
  offer({.icon = tray->icon(kCleanEye),
         .image = "cotton_use_horse.png",
         .hintFrom = {298, 72},
         .hintTo = {648, 693},
         .onMove = [this] { wipeEye(); }});
}

void horseView::wipeEye() {
  if (!inHand->overlaps(eyePatch)) return;
  soundGate->play("towel.mp3", 0.63f);
  horse->setSlotAlpha("eye_shadow", static_cast<float>(horse->slotAlpha("eye_shadow") - kEyeDirtPerRub));
  if (horse->slotAlpha("eye_shadow") > kEyeDirtPerRub) return;

  startWork();
  // Gives back the blinking that toolCome switched off for the last tray.
  horse->showSlots({"eye_blink"});
  horse->hideSlots({"eye_shadow"});
  toolEndParticle(eyePatch->position());
  inHand->run(backToTray(), finishStep(kCleanEye));
}

void horseView::openThornPopup() {
  thornPopup->run(wait(0.5f), sound("popup_open.mp3"), scaleTo(0.2f, 1), [this] { offerNeedle(); });
}

void horseView::offerNeedle() {
  markWithArrows(kThorns.items);
  dragTip->setScale(0.5f);
  offer({.icon = tray->icon(kPullThorns),
         .image = "Needle_use_horse.png",
         .tip = {60, 45},
         .hintFrom = {521, 63},
         .hintTo = kThorns[1],
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= thorn.size(); ++k) {
             // Skips thorns already pulled, which stay visible after dropping away.
             if (!thorn[k]->isVisible() && dragTip->overlaps(thorn[k])) return pullThorn(k);
           }
         }});
}

void horseView::pullThorn(int k) {
  const Point at = kThorns[k];
  startWork();
  hints->HideArrow2(k);
  inHand->setPosition(at - Point{70, 45});
  inHand->run(repeat(2, rotateTo(0.2f, -5), sound("pick_up_tool.mp3"), rotateTo(0.2f, 0)));
  // Waits out the two wiggles, 2 x (0.2 + 0.2) = 0.8 seconds, before going back. The icon is shown
  // here because toolGo does so only when the whole step is finished.
  inHand->run(wait(0.8f), backToTray(), [this] { tray->icon(kPullThorns)->setVisible(true); });
  soreLeg->hideSlots({numbered("thorn_0%d", k)});
  thorn[k]->setVisible(true);
  // Bobs for 0.8 seconds, then drops 1500 in one second: thorn 1 goes from y 393 to -1107. It must
  // not be hidden afterwards, or it would count as unpulled.
  thorn[k]->run(
      moveTo(0.4f, at + Point{0, 3}), moveTo(0.4f, at - Point{0, 3}), [] { sayOuch(); },
      moveTo(1, at - Point{0, 1500}));
  if (!std::ranges::all_of(thorn, &Node::isVisible)) return after(2, [this] { offerAgain(); });

  toolEndParticle({355, 453});
  // Changes the horse behind the popup, so her leg is already clear when the popup closes.
  horse->hideSlots({"thorn_bg"});
  const Action relief = [this] { soreLeg->play("normal"); };
  run(wait(2), relief, finishStep(kPullThorns));
}

// The wait leaves the relieved leg in view for a moment before the popup shrinks.
void horseView::closeThornPopup() { thornPopup->run(wait(1), sound("popup_close.mp3"), scaleTo(0.2f, 0)); }

}  // namespace fw
