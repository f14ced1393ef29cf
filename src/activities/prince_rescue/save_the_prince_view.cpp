/*
 * Plays eight treatments on the prince in a fixed order, from cutting creepers to creaming cuts.
 * The constructor builds the stage and calls toolCome(), which brings in a set of tools and offers
 * its first. Each offer function gives one tool a target test for its moves; once that is met, the
 * matching handler runs the treatment and ends in finishStep(). toolGo() takes the finished step
 * and chooses the next offer or the next set. The skeleton's slots show the prince's state, while
 * sprites laid over them serve as targets.
 */
#include "activities/prince_rescue/save_the_prince_view.h"

#include "engine/render/label.h"
#include "engine/render/progress_timer.h"

namespace fw {
namespace {

/// The creeper round his chest, and the one round his leg.
constexpr Numbered<Point, 2> kCreepers{{{240, 539}, {380, 256}}};
constexpr Numbered<Point, 2> kScissorsAtCreeper{{{280, 500}, {395, 200}}};
constexpr Numbered<Point, 2> kCuts{{{296, 706}, {231, 705}}};
constexpr Numbered<Point, 2> kTubeAtCut{{{348, 655}, {285, 657}}};

// These targets measure only 3 by 3, so a tool's box must cover practically this very spot;
// brushing the arm or the face is not enough.
constexpr Rect kArmForCuff{378, 560, 3, 3};
constexpr Rect kMouthForMask{271, 712, 3, 3};
constexpr Rect kMouthForStraw{270, 705, 3, 3};
constexpr Point kFace{265, 718};
constexpr Point kFacePraise{254, 746};
// Offset from the finger, not from the middle of the tool's picture, to the place where the spray
// comes out.
constexpr Point kNozzle{-25, 48};
constexpr Point kStrawInGlass{-20, 0};
constexpr Point kParticlesWaiting{-270, 705};
constexpr Point kParticlesParked{-200, 100};

constexpr int kHealthyPressure = 105;
/// How much of the dust or the water one move of the finger takes; the last such trace counts as clean.
constexpr double kRub = 0.01;
constexpr float kHopSeconds = 0.3f;

// The sprite is shown at once, to stand in for the slots hidden at the same moment, and drops 1000
// units only after the delay.
void letFall(Sprite* creeper, float delay) {
  creeper->setVisible(true);
  creeper->after(delay, moveBy(2, {0, -1000}));
}

}  // namespace

ScenePtr saveThePrinceView::createScene() { return std::make_unique<saveThePrinceView>(); }

// The stage.

saveThePrinceView::saveThePrinceView() : Treatment("SaveThePrinceView") {
  buildCave();
  buildPrince();
  buildTools();
  addBook("saveThePrince_Book.png", {329, -253});
  toolCome(kRescueTools);
}

void saveThePrinceView::buildCave() {
  add<Sprite>("BG_saveThePrince.png").at(kCentre);
  const auto spider = [this] { return add<Sprite>("Spider_saveThePrince.png"); };
  spider().at(513, 471).run(forever(rotateTo(0.5f, 360), moveTo(2, {509, 394}), wait(1), rotateTo(0.5f, 180),
                                    moveTo(1, {513, 471}), wait(2)));
  spider().at(624, 930).run(pulse(0.5f, 1.2f));
  spider().at(109, 892).run(pulse(0.5f, 1.3f));
}

void saveThePrinceView::buildPrince() {
  prince = add<Skeleton>("prince1.json").at(261, -80).scale(0.7f).timeScale(0.5f).playing("Sad Animation");
  prince->hideSlots(
      {"left_leg", "right_leg", "prince_stone", "prince_durt", "Face_Water", "Tube_1", "Tube_2", "red_eye"});
  for (int k = 1; k <= 2; ++k) cut[k] = add<Sprite>(numbered("Cut_%d_saveThePrince.png", k)).at(kCuts[k]);
  dustZone = add<Sprite>("Dust_Face_saveThePrince.png").at(kFace).hidden();
  waterZone = add<Sprite>("Water_saveThePrince.png").at(kFace).hidden();
  clothZone = add<Sprite>("Cloth_1_saveThePrince.png").at(261, 546).hidden();
  leaf[1] = add<Sprite>("Leaf_saveThePrince.png").at(kCreepers[1]).scale(0.8f).hidden();
  leaf[2] = add<Sprite>("Leaf_L_Top_1_saveThePrince.png").at(kCreepers[2]).scale(0.8f).hidden();
  // The second part of the leg's creeper. The scissors don't test for it; it falls together with
  // leaf[2].
  leaf[3] = add<Sprite>("Leaf_L_2_saveThePrince.png").at(378, 225).scale(0.8f).hidden();
}

void saveThePrinceView::buildTools() {
  addTray({.icons = "panel_tools_prince_%d.png"});
  oxygenParticle = add<Particles>("oxygen_particle.plist").at(270, 705).scale(1, 0.8f).hidden();
  // The grass and the spray are put to work by moving them to the tool and away again, not by
  // showing and hiding them.
  grassParticle = add<Particles>("grass_cut particles1.plist").at(kParticlesWaiting).scale(1.2f);
  addInHand();
  bpLabel = add<Label>(std::to_string(bpValue), "Arial Rounded Bold.ttf", 40).at(521, 372).hidden();
  sprayParticle = add<Particles>("spray_new_particle.plist").at(kParticlesWaiting);
  // The z values set the straw between the back of the glass and its front.
  glassBack = add<Sprite>("glass_back_saveThePrince.png").z(1).hidden();
  straw = add<Sprite>("straw_saveThePrince.png").z(2).hidden();
  glassUp = add<Sprite>("glass_up_saveThePrince.png").z(3).hidden();
  juiceTimer = add<ProgressTimer>("juice_back_saveThePrince.png", ProgressTimer::Fill::Upwards).z(3).hidden();
  juiceTimer->setPercentage(100);
}

// From step to step.

void saveThePrinceView::toolCome(ToolSet set) {
  playTraySound();
  tray->bringIn(set, kHopSeconds);
  switch (set) {
    case kRescueTools: return after(1, [this] { offerScissors(); });
    case kFresheningTools: return after(1, [this] { offerSpray(); });
    case kMendingTools: return after(1, [this] { offerNeedle(); });
  }
}

// Shows the tool's icon in the tray again, then starts whatever follows. A step that ends a set
// also sends the tray's tools away and waits 2.2 seconds before the next set. There is no default
// case, so a new step without its own case would leave the game standing still.
void saveThePrinceView::toolGo(int step) {
  playTraySound();
  tray->icon(step)->setVisible(true);
  switch (static_cast<Step>(step)) {
    case kCutCreepers: return after(1.5f, [this] { offerCuff(); });
    case kTakePressure: return after(1.5f, [this] { offerMask(); });
    case kGiveOxygen:
      tray->takeAway(kRescueTools, 1, kHopSeconds);
      return after(2.2f, [this] { toolCome(kFresheningTools); });
    case kRinseFace: return after(1.5f, [this] { offerTissue(); });
    case kDryFace: return after(1.5f, [this] { offerJuice(); });
    case kGiveJuice:
      // Ends the "Happy" animation that began when he was offered the juice.
      prince->play("Normal");
      tray->takeAway(kFresheningTools, 1, kHopSeconds);
      return after(2.2f, [this] { toolCome(kMendingTools); });
    case kMendDoublet: return after(1.5f, [this] { offerTube(); });
    case kCreamCuts:
      tray->takeAway(kMendingTools, 2, 0.2f);
      prince->play("Happy");
      return ViewEndParticle(3);
  }
}

// The count goes 0, 1, 0, so it is ready for the next step with two targets without a reset. Call
// it exactly once for each target, since a second call would swap the answers.
bool saveThePrinceView::wasSecondTarget() {
  targetCount = (targetCount + 1) % 2;
  return targetCount == 0;
}

// Freeing and reviving him.

void saveThePrinceView::offerScissors() {
  markWithArrows(kCreepers.items);
  offer({.icon = tray->icon(kCutCreepers),
         .image = "Scissor_Use_2_saveThePrince.png",
         .tip = {-35, 25},
         .hintFrom = {205, 63},
         .hintTo = {361, 249},
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= 2; ++k) {
             // A leaf becomes visible when its creeper is cut and is not hidden again, so this
             // also keeps the same creeper from being cut twice.
             if (!leaf[k]->isVisible() && dragTip->overlaps(leaf[k])) return cutCreeper(k);
           }
         }});
}

// Swaps the creeper's slots for the loose leaf in the same frame, so that the creeper seems to
// come off him. Number 1 is the creeper round the chest and 2 the one round the leg, although the
// slot names suggest otherwise.
void saveThePrinceView::cutCreeper(int k) {
  startWork();
  hints->HideArrow2(k);
  inHand->run(repeat(2, animate(numbered("Scissor_Use_%d_saveThePrince.png", 1, 2), 0.1f), sound("Nail_cut.mp3")));
  inHand->setPosition(kScissorsAtCreeper[k]);
  grassParticle->setPosition(kScissorsAtCreeper[k]);

  letFall(leaf[k], 0.5f);
  if (k == 1) {
    prince->hideSlots({"Leg_Body_1", "Leg_Body_2"});
  } else {
    prince->hideSlots({"Leg_Leaf_1", "Leg_Leaf_2"});
    letFall(leaf[3], 0.25f);
  }
  toolEndParticle(kCreepers[k]);

  const Action parkClippings = [this] { grassParticle->setPosition(kParticlesParked); };
  const Action nextCreeper = [this] { offerAgain(); };
  // wasSecondTarget() is asked now, while the sequence is being put together, and not when the
  // scissors are back in the tray.
  inHand->run(wait(0.5f), parkClippings, backToTray(), wasSecondTarget() ? finishStep(kCutCreepers) : nextCreeper);
}

void saveThePrinceView::offerCuff() {
  offer({.icon = tray->icon(kTakePressure),
         .image = "Blood_Pressure_Use_saveThePrince.png",
         .tip = {-90, 100},
         .hintFrom = {415, 63},
         .hintTo = {456, 474},
         .onMove = [this] { fitCuff(); }});
}

// Starts the count and the beeping; increment() ends both and finishes the step.
void saveThePrinceView::fitCuff() {
  if (!dragTip->box().overlaps(kArmForCuff)) return;
  startWork();
  inHand->setPosition(470, 450);
  bpLabel->setVisible(true);
  schedule(&saveThePrinceView::increment, 0.3f);
  loopSound.loop("beep.mp3");
}

// Runs every 0.3 seconds. From 85 it takes 20 calls to reach 105, about 6 seconds. The unschedule
// is needed because a further call would finish the step again.
void saveThePrinceView::increment() {
  bpLabel->setText(std::to_string(++bpValue));
  if (bpValue < kHealthyPressure) return;
  unschedule(&saveThePrinceView::increment);
  loopSound.stop();
  bpLabel->after(0.5f, hide());
  toolEndParticle(bpLabel->position());
  inHand->run(wait(0.5f), backToTray(), finishStep(kTakePressure));
}

void saveThePrinceView::offerMask() {
  offer({.icon = tray->icon(kGiveOxygen),
         .image = "Oxygen_Use-2_saveThePrince.png",
         .hintFrom = {615, 63},
         .hintTo = {295, 692},
         .onPick = [this] { inHand->setScale(0.9f); },
         .onMove = [this] { giveOxygen(); }});
}

void saveThePrinceView::giveOxygen() {
  if (!inHand->box().overlaps(kMouthForMask)) return;

  // Eight rounds of two pictures at 0.2 seconds each make 3.2 seconds. Change this together with
  // the animation below, or the mask will leave too early or too late.
  constexpr float kBreathing = 3.2f;
  startWork();
  loopSound.loop("oxygen_beep.mp3");
  inHand->setPosition(396, 539);
  inHand->run(repeat(8, animate(numbered("Oxygen_Use_saveThePrince%d_saveThePrince.png", 1, 2), 0.2f)));
  oxygenParticle->setVisible(true);
  oxygenParticle->run(wait(kBreathing), hide(), [this] {
    loopSound.stop();
    toolEndParticle({268, 704});
  });
  inHand->run(wait(kBreathing), backToTray(), finishStep(kGiveOxygen));
}

// Freshening him up.

void saveThePrinceView::offerSpray() {
  offer({.icon = tray->icon(kRinseFace),
         .image = "Water_S_Use_1_saveThePrince.png",
         .tip = {-60, 45},
         .hintFrom = {215, 63},
         .hintTo = {285, 709},
         .onPick =
             [this] {
               // The mask was held at 0.9 in this same sprite, so the full size has to be set
               // again.
               inHand->setScale(1);
               sprayParticle->setPosition(touchPoint + kNozzle);
               loopSound.loop("spray_sd.mp3");
             },
         .onMove = [this] { rinseFace(); },
         .onMiss = [this] { stopSpraying(); }});
}

// The spray follows the finger everywhere, but counts only over the dust. Each such move takes
// 0.01 from the dust and adds 0.01 to the water, so that dryFace() has something to wipe off.
void saveThePrinceView::rinseFace() {
  sprayParticle->setPosition(touchPoint + kNozzle);
  if (!dragTip->overlaps(dustZone)) return;
  prince->setSlotAlpha("Face_Water", static_cast<float>(prince->slotAlpha("Face_Water") + kRub));
  if (!rubOff("Face_Dust")) return;

  startWork();
  toolEndParticle(kFacePraise);
  stopSpraying();
  inHand->run(backToTray(), finishStep(kRinseFace));
}

// Needed on both ways out, when the face is rinsed and when the tool misses, or the sound would
// loop on.
void saveThePrinceView::stopSpraying() {
  sprayParticle->setPosition(kParticlesParked);
  loopSound.stop();
}

void saveThePrinceView::offerTissue() {
  offer({.icon = tray->icon(kDryFace),
         .image = "Tissue_use_saveThePrince.png",
         .hintFrom = {415, 63},
         .hintTo = {285, 709},
         .onMove = [this] { dryFace(); }});
}

void saveThePrinceView::dryFace() {
  if (!inHand->overlaps(waterZone)) return;
  soundGate->play("towel.mp3", 0.63f);
  if (!rubOff("Face_Water")) return;

  startWork();
  toolEndParticle(kFacePraise);
  inHand->run(backToTray(), finishStep(kDryFace));
}

// The limit is one trace and not zero, so rounding can't leave a tiny rest that holds up the step.
// From a full alpha of 1 it takes about 99 rubs.
bool saveThePrinceView::rubOff(const char* slot) {
  prince->setSlotAlpha(slot, static_cast<float>(prince->slotAlpha(slot) - kRub));
  return prince->slotAlpha(slot) <= kRub;
}

void saveThePrinceView::offerJuice() {
  offer({.icon = tray->icon(kGiveJuice),
         .pieces = {{juiceTimer}, {glassBack}, {straw, kStrawInGlass}, {glassUp}},
         .hintFrom = {615, 63},
         .hintTo = {300, 680},
         .onPick = [this] { prince->play("Happy"); },
         .onMove = [this] { giveJuice(); }});
}

// Only the straw is tested against the mouth, but all four pieces are then placed together. The
// straw keeps the offset it had in the hand.
void saveThePrinceView::giveJuice() {
  if (!straw->box().overlaps(kMouthForStraw)) return;

  constexpr Point kUnderHisChin{313, 649};
  startWork();
  audio::play("BP_Girl_Drink.mp3");
  juiceTimer->setPosition(kUnderHisChin);
  juiceTimer->run(progressTo(2, 0), [this] { toolEndParticle(juiceTimer->position()); });
  glassBack->setPosition(kUnderHisChin);
  glassUp->setPosition(kUnderHisChin);
  straw->setPosition(kUnderHisChin + kStrawInGlass);
  // The juice takes 2 seconds to run out, so the glass leaves just after it is empty. The step
  // ends at 2.7, half a second after the glass sets off.
  for (Sprite* part : {glassBack, straw, glassUp}) part->after(2.2f, backToTray());
  after(2.7f, finishStep(kGiveJuice));
}

// Mending.

void saveThePrinceView::offerNeedle() {
  offer({.icon = tray->icon(kMendDoublet),
         .image = "Needle_Use_saveThePrince.png",
         .tip = {-88, 47},
         .hintFrom = {307, 63},
         .hintTo = {316, 544},
         .onMove = [this] { mendDoublet(); }});
}

// Two actions run side by side: ten swings of 0.4 seconds and two moves of 2 seconds, 4 seconds
// each way. The torn slot gives way to the whole one when the needle reaches the top.
void saveThePrinceView::mendDoublet() {
  if (!dragTip->overlaps(clothZone)) return;
  startWork();
  const Action closeTear = [this] {
    toolEndParticle(clothZone->position());
    prince->showSlots({"cler-red-Shape_1"});
    prince->hideSlots({"cler-red-Shape_2"});
  };
  inHand->setPosition(341, 418);
  inHand->run(repeat(10, rotateTo(0.2f, -8), sound("taka_levena.mp3"), rotateTo(0.2f, 0)));
  inHand->run(moveTo(2, {388, 495}), moveTo(2, {397, 569}), closeTear, backToTray(), finishStep(kMendDoublet));
}

void saveThePrinceView::offerTube() {
  markWithArrows(kCuts.items);
  offer({.icon = tray->icon(kCreamCuts),
         .image = "Tube_Use_saveThePrince.png",
         .hintFrom = {544, 63},
         .hintTo = {269, 718},
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= 2; ++k) {
             // The opacity tells whether a cut is still to be treated; creamCut() sets it to
             // kDone.
             if (cut[k]->opacity() == kLive && inHand->overlaps(cut[k])) return creamCut(k);
           }
         }});
}

void saveThePrinceView::creamCut(int k) {
  startWork();
  cut[k]->setOpacity(kDone);
  audio::play("tubeapply.mp3");
  cut[k]->setImage(numbered("Tube_Use_%d_saveThePrince.png", k));
  hints->HideArrow2(k);
  inHand->setPosition(kTubeAtCut[k]);
  // The icon is shown here because after the first cut toolGo() has not been reached yet, and the
  // tube has to be offered again.
  inHand->run(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1), wait(0.2f), backToTray(),
              [this] { tray->icon(kCreamCuts)->setVisible(true); });
  if (!wasSecondTarget()) return after(1.3f, [this] { offerAgain(); });
  // Fading changes the opacity that marks a cut as treated, so it waits until both are done.
  for (Sprite* dab : cut) dab->run(fadeOut(2));
  after(1.3f, finishStep(kCreamCuts));
}

}  // namespace fw
