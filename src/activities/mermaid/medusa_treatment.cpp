/*
 * Runs a bedside treatment as a chain of eight tools, in the order of `Step`. `toolCome` slides an
 * icon onto the tray, then `offerTool` hands the kit a `Tool` whose callbacks say what picking,
 * moving and missing do. A move callback that finds its target calls `startWork`, plays timed
 * actions and ends in `finishStep`; `toolGo` sends the icon off and brings the next. The plaster
 * step differs: it is tapped open, and `dressing` steers its touches until the second DONE.
 * `inHand`, `Drop_Zone` and `Pull_Count` are shared between steps, so their state carries over
 * from one to the next.
 */
#include "activities/mermaid/medusa_treatment.h"

#include "engine/core/random.h"
#include "engine/render/label.h"
#include "engine/render/progress_timer.h"

namespace fw {
namespace {

// Numbered from 1, like the thorn sprites and the hint arrows. The same points place both, so that
// `HideArrow2(number)` removes the arrow of the thorn just pulled.
constexpr Numbered<Point, 5> kThorns{{{328, 630}, {412, 642}, {474, 567}, {257, 448}, {543, 428}}};
// A cut and the bandage that replaces it share a point, so the swap in `dressCut` needs no move.
constexpr Numbered<Point, 2> kCuts{{{249, 424}, {398, 649}}};
// The resting height of each icon, by `Step`. An icon keeps it when it leaves to the left.
constexpr Numbered<float, 8> kTrayY{{158, 128, 128, 128, 158, 138, 138, 138}};

constexpr Rect kUpperArm{285, 539, 3, 3};
/// The cuff's clasp, 80 right of and 88 above the finger, meets her upper arm with the finger anywhere in x 177..236,
/// y 423..482. The hand ends in the middle, so that a finger a little off its point closes the cuff too.
constexpr Point kCuffHold{206, 452};
// Both the x-ray and the plaster aim here. They test the whole picture in hand against it, not a
// tip, so a rough placing is enough.
constexpr Rect kSoreElbow{495, 486, 3, 3};
constexpr Rect kMouth{360, 712, 3, 3};
constexpr Point kHintAtTray{449, 96};
constexpr Point kHintAtElbow{516, 484};
constexpr Point kHintAtMouth{387, 709};
// The mist starts 63 above the finger.
constexpr Point kNozzle{0, 63};
// The mist is put out of sight by moving it left of the screen; its visibility is not touched.
constexpr Point kMistParked{-200, 100};

constexpr int kSprayedAwake = 5;
constexpr int kHealthyPressure = 105;

constexpr const char* kPlasterImage = "plaster_Use_medusaTreatment_%d.png";
constexpr const char* kStickerImage = "sticker_Use_medusaTreatment_%d.png";
constexpr const char* kXrayImage = "x_ray%d_medusaTreatment.png";
constexpr const char* kSmiling = "1_normal_animation";
constexpr const char* kSad = "3_sad";

/// The number of the first choice under the finger, or 0.
template <int N>
int choiceAt(const Numbered<Sprite*, N>& choices, Point at) {
  // Numbers start at 1, which leaves 0 free to mean that nothing was hit and lets callers test the
  // result as a condition.
  for (int number = 1; number <= N; ++number) {
    if (choices[number]->contains(at)) return number;
  }
  return 0;
}

/// A row grows or shrinks in a ripple: each choice takes `stagger` seconds longer than the last.
template <int N>
void ripple(const Numbered<Sprite*, N>& choices, float scale, float stagger) {
  // The choices start together and end one after another. At a stagger of 0.1 the fifth plaster is
  // done after 0.5 seconds, which is the delay the callers wait before going on.
  for (int number = 1; number <= N; ++number) choices[number]->run(scaleTo(stagger * number, scale));
}

}  // namespace

ScenePtr medusaTreatment::createScene() { return std::make_unique<medusaTreatment>(); }

// The stage.

medusaTreatment::medusaTreatment() : Treatment("MedusaTreatmentView") {
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  add<Sprite>("bg_medusaTreatment.png").at(kCentre);
  buildGirl();
  // Added between the girl and the tray, so that it covers her but not the tools.
  add<Sprite>("bad_up_medusaTreatment.png").at(kCentre);
  buildTray();
  buildTools();
  addBook("medusaTreatment_Book.png");
  // `toolCome` needs the icons from `buildTray`. It offers the spray only when the slide ends,
  // half a second later, so the pointing hand made below is ready by then.
  toolCome(kSpray);
  Hint_Hand = add<HintHand>();
  pointWith(Hint_Hand);
}

void medusaTreatment::buildGirl() {
  Girl = add<Skeleton>("prinsess.json").at(384, -358).scale(0.8f).timeScale(0.1f).playing("1_sleeping");
  Girl->hideSlots({"normal_lips1", "crown", "right_hand", "left_hand"});
  Head_Injury = add<Sprite>("headInjury_medusaTreatment.png").at(384, 843);
  for (int i = 1; i <= 5; ++i) Thorn[i] = add<Sprite>(numbered("thorn_medusaTreatment_%d.png", i)).at(kThorns[i]);
  for (int i = 1; i <= 2; ++i) Cut[i] = add<Sprite>(numbered("cut%d_medusaTreatment.png", i)).at(kCuts[i]);
  for (int i = 1; i <= 2; ++i)
    Bandage[i] = add<Sprite>(numbered("bandage_medusaTreatment_%d.png", i)).at(kCuts[i]).hidden();
  Red_Spot = add<Sprite>("red_medusaTreatment.png").at(479, 485);
  // Picture 1 merely fills the sprite until a choice is made; `carryPlaster` and `pickSticker` set
  // the chosen one before showing it.
  Plaster_On = add<Sprite>(numbered(kPlasterImage, 1)).at(502, 487).hidden();
  Sticker_On = add<Sprite>(numbered(kStickerImage, 1)).at(492, 494).hidden();
}

void medusaTreatment::buildTray() {
  Tray_Panel = add<Sprite>("penal_medusaTreatment.png").at(kCentre);
  // The icons wait off the right edge, exactly 1000 from the x of 369 at which `toolCome` stops
  // them.
  for (int k = 1; k <= 8; ++k)
    Tool_Icon[k] = add<Sprite>(numbered("panel_tools_medusaTreatment_%d.png", k)).at(1369, 158);
  // Scale 0 means a closed row. The five centres are 145 apart, from x 85 to x 665.
  for (int i = 1; i <= 5; ++i)
    Plaster_Choice[i] =
        add<Sprite>(numbered("plaster_Panel_medusaTreatment_%d.png", i)).at(85 + 145.f * (i - 1), 260).scale(0);
  for (int i = 1; i <= 3; ++i)
    Sticker_Choice[i] =
        add<Sprite>(numbered("sticker_Panel_medusaTreatment_%d.png", i)).at(170 + 200.f * (i - 1), 260).scale(0);
  // The scale doubles as the state of the button: 0 is away, 1 is ready to press. It is set
  // outright and not animated, so `touchBegan` can compare it with exactly 1.
  Done_Btn = add<Sprite>("done_medusaTreatment.png").at(710, 382).scale(0);
}

void medusaTreatment::buildTools() {
  // Added before the tool in hand, so that this half of the tweezers lies beneath the other.
  Tweezer_Down = add<Sprite>("Tweezer_use_down_deer.png").hidden();
  addInHand();
  Pressure_Label = add<Label>(std::to_string(Pressure_Value), "Arial Rounded Bold.ttf", 40).at(164, 368).hidden();
  Spray_Particle = add<Particles>("L3_spray.plist").at(-270, 705);
  Steam_Particle = add<Particles>("steam_particle.plist").at(385, 851).z(3).hidden();
  // The z values layer the drink: glass at the back, straw in it, then the front of the glass and
  // the juice.
  Juice_Glass = add<Sprite>("Juice_glass_down_medusaTreatment.png").z(1).hidden();
  Juice_Straw = add<Sprite>("strow_medusaTreatment.png").z(2).hidden();
  Juice_Top = add<Sprite>("Juiceup_medusaTreatment.png").z(3).hidden();
  Juice_Level = add<ProgressTimer>("Juice_glass_1_medusaTreatment.png", ProgressTimer::Fill::Upwards).z(3).hidden();
  Juice_Level->setPercentage(100);
  // The rocking shows only from the x-ray step on, when `offerXray` gives this node a picture.
  Drop_Zone = add<DragTip>().at(383, 745).scale(3).run(forever(rotateTo(0.3f, -10), rotateTo(0.3f, 10)));
}

// Touches. The kit carries the tools of the tray; plasters and stickers are this scene's own.

void medusaTreatment::touchBegan() {
  Treatment::touchBegan();
  if (dressing == Dressing::ChoosingPlaster) {
    // Plasters are tried before DONE, so another one can still be picked after the first is on her
    // elbow.
    if (const int number = choiceAt(Plaster_Choice, touchPoint)) return pickPlaster(number);
  }
  // This stands outside the test for choosing a plaster, since DONE may be pressed while a plaster
  // is still flying back.
  if (Done_Btn->scaleX() == 1 && isTouching(Done_Btn)) return pressDone();
  if (dressing == Dressing::ChoosingSticker) {
    if (const int number = choiceAt(Sticker_Choice, touchPoint)) pickSticker(number);
  }
}

void medusaTreatment::touchMoved() {
  Treatment::touchMoved();
  if (dressing == Dressing::CarryingPlaster) carryPlaster();
}

void medusaTreatment::touchEnded() {
  Treatment::touchEnded();
  if (dressing == Dressing::CarryingPlaster) releasePlaster();
}

// From step to step.

void medusaTreatment::toolCome(Step step) {
  playTraySound();
  // The tool is offered from the end of the slide, so it can't be picked up while its icon is
  // moving.
  Tool_Icon[step]->run(backIn(moveTo(0.5f, {369, kTrayY[step]})), [this, step] { offerTool(step); });
}

void medusaTreatment::toolGo(int step) {
  playTraySound();
  // The icon may have been hidden while its tool was in hand, and must be seen leaving.
  Tool_Icon[step]->setVisible(true);
  Tool_Icon[step]->run(moveTo(0.5f, {-369, kTrayY[step]}), [this, step] {
    // The ice bag is the last `Step`; adding 1 to it would give a number with no icon.
    if (step != kIceBag) toolCome(static_cast<Step>(step + 1));
  });
  // She smiles from the moment the juice is picked up. With thorns and cuts still to treat, she
  // turns sad again.
  if (step == kJuice) Girl->play(kSad);
  if (step != kIceBag) return;
  // The delay lets the last icon slide out before the tray sinks.
  Tray_Panel->after(0.5f, backOut(moveTo(2, {384, 12})));
  Girl->play(kSmiling);
  ViewEndParticle(3);
}

void medusaTreatment::offerTool(Step step) {
  switch (step) {
    case kSpray: return offerSpray();
    case kCuff: return offerCuff();
    case kXray: return offerXray();
    case kPlaster: return offerTap(Tool_Icon[kPlaster], kHintAtTray, [this] { openPlasters(); });
    case kJuice: return offerJuice();
    case kTweezers: return offerTweezers();
    case kBandage: return offerBandage();
    case kIceBag: return offerIceBag();
  }
}

// Fills in what the tray tools have in common. It overwrites `icon`, `hintFrom` and `hintTo`, so
// callers set just the rest.
void medusaTreatment::offerFromTray(Step step, Point hintTo, Tool tool) {
  tool.icon = Tool_Icon[step];
  tool.hintFrom = kHintAtTray;
  tool.hintTo = hintTo;
  offer(std::move(tool));
}

bool medusaTreatment::wasLastOf(int targets) {
  // Wrapping to 0 both reports the last target and readies the counter for the next step. Five
  // thorns give 1, 2, 3, 4, 0, then two cuts give 1, 0. Call it once per target, as asking also
  // counts.
  Pull_Count = (Pull_Count + 1) % targets;
  return Pull_Count == 0;
}

// Waking and examining her.

void medusaTreatment::offerSpray() {
  offerFromTray(kSpray, {425, 728},
                {.image = "water_medusaTreatment.png",
                 .tip = {30, 63},
                 .onPick =
                     [this] {
                       Spray_Particle->setPosition(touchPoint + kNozzle);
                       loopSound.loop("spray_sd.mp3");
                     },
                 .onMove = [this] { sprayFace(); },
                 .onMiss = [this] { stopSpraying(); }});
}

void medusaTreatment::sprayFace() {
  // Moved before the test, so the mist follows the finger away from her face as well.
  Spray_Particle->setPosition(touchPoint + kNozzle);
  // The order matters: `rubAway` is reached just while the tip is over the face, so moves
  // elsewhere don't count towards waking her.
  if (!dragTip->overlaps(Drop_Zone) || !rubAway(Drop_Zone, 2, kSprayedAwake)) return;
  startWork();
  toolEndParticle(Drop_Zone->position());
  stopSpraying();
  Girl->play(kSad);
  inHand->run(backToTray(), finishStep(kSpray));
}

void medusaTreatment::stopSpraying() {
  Spray_Particle->setPosition(kMistParked);
  loopSound.stop();
}

void medusaTreatment::offerCuff() {
  offerFromTray(kCuff, kCuffHold,
                {.image = "2_Blood-Pressure_medusaTreatment.png", .tip = {80, 88}, .onMove = [this] { fitCuff(); }});
}

void medusaTreatment::fitCuff() {
  if (!dragTip->box().overlaps(kUpperArm)) return;
  startWork();
  inHand->setPosition(208, 434);
  Pressure_Label->setVisible(true);
  // From 85 to 105 takes 20 ticks of 0.3 seconds, about 6 seconds in all. `increment` ends its own
  // schedule.
  schedule(&medusaTreatment::increment, 0.3f);
  loopSound.loop("choosing_item_2.mp3");
}

void medusaTreatment::increment() {
  Pressure_Label->setText(std::to_string(++Pressure_Value));
  if (Pressure_Value < kHealthyPressure) return;
  unschedule(&medusaTreatment::increment);
  loopSound.stop();
  Pressure_Label->after(0.5f, hide());
  toolEndParticle(Pressure_Label->position());
  // The half second matches the label's, so the reading can be seen before the cuff comes off.
  inHand->run(wait(0.5f), backToTray(), finishStep(kCuff));
}

void medusaTreatment::offerXray() {
  // The face target of the spray step becomes a visible marker. Spraying used up its opacity and
  // it was enlarged three times, so both are reset before its second use.
  Drop_Zone->setImage("!_medusaTreatment.png");
  Drop_Zone->setOpacity(255);
  Drop_Zone->setScale(1);
  offerFromTray(kXray, kHintAtElbow,
                {.image = "x_ray1_medusaTreatment.png",
                 .onPick = [this] { showAt(Drop_Zone, Red_Spot->position()); },
                 .onMove = [this] { scanArm(); },
                 .onMiss = [this] { Drop_Zone->setVisible(false); }});
}

void medusaTreatment::scanArm() {
  if (!inHand->box().overlaps(kSoreElbow)) return;
  startWork();
  Drop_Zone->setVisible(false);
  const Action switchOn = [this] { loopSound.loop("barcode_scanner.mp3"); };
  const Action switchOff = [this] {
    toolEndParticle(inHand->position());
    loopSound.stop();
  };
  // Two sequences run side by side on the same sprite. The jump takes 1 second and the six
  // flickers of two 0.2-second frames take 2.4, so the scan ends at 3.4, before the other sequence
  // switches off at 4.
  inHand->run(backIn(jumpTo(1, {493, 482}, 100)), switchOn, repeat(6, animate(numbered(kXrayImage, 1, 2), 0.2f)));
  inHand->run(wait(4), switchOff, backToTray(), finishStep(kXray));
}

// The plaster and its sticker.

void medusaTreatment::openPlasters() {
  ripple(Plaster_Choice, 1, 0.1f);
  // Picking is allowed once the fifth plaster has reached full size.
  after(0.5f, [this] {
    dressing = Dressing::ChoosingPlaster;
    OneWayMove_New(Plaster_Choice[1]->position(), kHintAtElbow);
  });
}

void medusaTreatment::pickPlaster(int number) {
  dressing = Dressing::CarryingPlaster;
  pickFeedback();
  Plaster_Pick = number;
  inHand->setImage(numbered(kPlasterImage, number));
  showAt(inHand, touchPoint);
}

void medusaTreatment::carryPlaster() {
  inHand->setPosition(touchPoint);
  // A hit doesn't end the carrying. The plaster in hand is hidden and the one on her arm shown,
  // and `dressing` changes when the finger lifts; the child may then try another plaster.
  if (!inHand->box().overlaps(kSoreElbow)) return;
  inHand->setVisible(false);
  Plaster_On->setImage(numbered(kPlasterImage, Plaster_Pick));
  Plaster_On->setVisible(true);
  Done_Btn->setScale(1);
}

void medusaTreatment::releasePlaster() {
  dressing = Dressing::PlasterFlyingBack;
  // The flight also runs after a hit, unseen, since it is what brings the state back to choosing.
  inHand->run(moveTo(0.5f, Plaster_Choice[Plaster_Pick]->position()), hide(), [this] {
    // A quick child has pressed DONE by now, and the choice stays closed.
    if (dressing == Dressing::PlasterFlyingBack) dressing = Dressing::ChoosingPlaster;
  });
}

void medusaTreatment::pickSticker(int number) {
  pickFeedback();
  // A sticker goes on at a tap, and a further tap simply swaps its picture until DONE.
  Sticker_On->setImage(numbered(kStickerImage, number));
  Sticker_On->setVisible(true);
  Done_Btn->setScale(1);
}

void medusaTreatment::pressDone() {
  pickFeedback();
  // Taken away before anything else happens, so a second press can't confirm twice.
  Done_Btn->setScale(0);
  toolEndParticle(Plaster_On->position());
  if (dressing == Dressing::ChoosingSticker) return confirmSticker();
  confirmPlaster();
}

void medusaTreatment::confirmPlaster() {
  // Set at once: a plaster still in flight checks this state when it lands, and would otherwise
  // reopen the choice.
  dressing = Dressing::Closed;
  ripple(Plaster_Choice, 0, 0.1f);
  after(0.5f, [this] { ripple(Sticker_Choice, 1, 0.1f); });
  // The stickers start at 0.5 and the third is full-grown at 0.8, so they can be picked from 1
  // second on.
  after(1, [this] { dressing = Dressing::ChoosingSticker; });
}

void medusaTreatment::confirmSticker() {
  dressing = Dressing::Closed;
  ripple(Sticker_Choice, 0, 0.2f);
  after(0.5f, finishStep(kPlaster));
}

// Nursing her.

void medusaTreatment::offerJuice() {
  offerFromTray(kJuice, kHintAtMouth,
                {.pieces = {{Juice_Glass}, {Juice_Straw, {-20, 0}}, {Juice_Top}, {Juice_Level}},
                 .onPick = [this] { Girl->play(kSmiling); },
                 .onMove = [this] { drink(); }});
}

void medusaTreatment::drink() {
  if (!Juice_Straw->box().overlaps(kMouth)) return;
  constexpr Point kUnderHerChin{344, 630};
  startWork();
  audio::play("BP_Girl_Drink.mp3");
  // The four parts meet at one point, so the straw gives up the offset of 20 it had in hand.
  Juice_Level->setPosition(kUnderHerChin);
  Juice_Level->run(progressTo(2, 0), [this] { toolEndParticle(Juice_Level->position()); });
  for (Sprite* part : {Juice_Glass, Juice_Straw, Juice_Top}) {
    part->setPosition(kUnderHerChin);
    // The glass leaves 0.2 seconds after the juice has run out. `Juice_Level` needs no trip back,
    // being at 0 percent.
    part->after(2.2f, backToTray());
  }
  after(2.7f, finishStep(kJuice));
}

void medusaTreatment::offerTweezers() {
  markWithArrows(kThorns.items);
  offerFromTray(kTweezers, kHintAtMouth,
                {.image = "Tweezer_use_up_deer.png",
                 .pieces = {{Tweezer_Down}},
                 .tip = {52, 30},
                 .hintReturns = false,
                 .onMove = [this] {
                   for (int i = 1; i <= 5; ++i) {
                     // A thorn whose opacity is no longer `kLive` is passed over, so it isn't
                     // pulled twice. The `return` limits a move to one thorn.
                     if (Thorn[i]->opacity() == kLive && dragTip->overlaps(Thorn[i])) return pullThorn(i);
                   }
                 }});
}

void medusaTreatment::pullThorn(int number) {
  hints->HideArrow2(number);
  pluck(Thorn[number], Tweezer_Down, [] {
    audio::play("plucker pluck.mp3");
    audio::play(randomInt(1, 2) == 1 ? "Ouch_kids.mp3" : "its hurting.mp3");
  });
  // Counted at the pull, not after the 2.5 seconds of plucking.
  if (!wasLastOf(5)) return after(2.5f, [this] { offerAgain(); });
  run(wait(2.5f), finishStep(kTweezers), [this] {
    inHand->setZ(0);
    toolEndParticle(kCentre);
  });
}

void medusaTreatment::offerBandage() {
  markWithArrows(kCuts.items);
  offerFromTray(kBandage, {408, 636},
                {.image = "bandage_medusaTreatment_2.png",
                 .hintReturns = false,
                 // Only a piece is taken: the roll stays on the tray.
                 .onPick = [this] { Tool_Icon[kBandage]->setVisible(true); },
                 .onMove =
                     [this] {
                       for (int i = 1; i <= 2; ++i) {
                         // A dressed cut is hidden, which is what keeps it from being dressed
                         // again.
                         if (Cut[i]->isVisible() && inHand->overlaps(Cut[i])) return dressCut(i);
                       }
                     }});
}

void medusaTreatment::dressCut(int number) {
  startWork();
  hints->HideArrow2(number);
  const Action cover = [this, number] {
    Cut[number]->setVisible(false);
    Bandage[number]->setVisible(true);
  };
  // Decided now, while the count is fresh; the chosen action runs after the cover is on.
  const Action goOn = wasLastOf(2) ? finishStep(kBandage) : [this] { offerAgain(); };
  // The piece is used up, so it is hidden where it is and not sent back to the tray.
  inHand->run(rotateBy(0.5f, 360), hide(), sound("bandage.mp3"), cover, goOn);
}

void medusaTreatment::offerIceBag() {
  offerFromTray(kIceBag, {396, 850}, {.image = "Ice-Bag_use_medusaTreatment.png", .onMove = [this] { coolHead(); }});
}

void medusaTreatment::coolHead() {
  if (!inHand->overlaps(Head_Injury)) return;
  startWork();
  // The bump vanishes at the moment the bag is set down over its place.
  Head_Injury->setVisible(false);
  inHand->setPosition(395, 876);
  audio::play("ice_on_head.mp3");
  Steam_Particle->after(0.7f, show());
  const Action cooled = [this] {
    toolEndParticle(Steam_Particle->position());
    Steam_Particle->setVisible(false);
  };
  inHand->run(wait(5), cooled, backToTray(), finishStep(kIceBag));
}

}  // namespace fw
