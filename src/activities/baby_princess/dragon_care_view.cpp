/*
 * Plays a nursing scene as a chain of steps that wait for a dragged tool or a tap. An offer method
 * hands out a tool with a move callback; the callback tests the hit, calls startWork, runs the
 * animation and passes its step number to finishStep. toolGo turns a finished step into the next
 * offer, and toolCome opens each new stretch of play. The delays are plain seconds that have to
 * agree with the animations running beside them.
 */
#include "activities/baby_princess/dragon_care_view.h"

#include <algorithm>

namespace fw {
namespace {

constexpr Numbered<Point, 2> kDustSpots{{{210, 448}, {578, 453}}};
constexpr Point kHorn{199, 506};
constexpr Point kHip{474, 414};
constexpr Rect kBodyBox{489, 409, 3, 3};
constexpr Rect kWandBox{136, 482, 3, 3};

// A plain array counted from 0, while stitch counts from 1, hence the k - 1 in buildWingPopup. It
// needs a point for each of the 13 stitches; with fewer, that loop would read past its end.
constexpr Point kStitchPlaces[] = {{299, 539}, {311, 535}, {323, 530}, {333, 525}, {343, 518}, {352, 512}, {362, 507},
                                   {372, 497}, {380, 487}, {389, 477}, {397, 466}, {404, 452}, {411, 439}};

// The wand's sparkles run round him: one over his back, the other under his belly and round his tail.
constexpr Point kOverBack[] = {{142, 528}, {263, 459}, {327, 574}, {481, 603}, {684, 508},
                               {750, 437}, {728, 354}, {686, 340}, {528, 351}};
constexpr Point kUnderBelly[] = {{142, 528}, {42, 483},  {17, 428},  {69, 411},  {189, 428}, {338, 382},
                                 {360, 335}, {389, 372}, {453, 392}, {506, 372}, {564, 395}, {622, 388}};
constexpr Point kRoundTail[] = {{542, 461}, {686, 442}, {685, 362}, {527, 357}};

// Opacity drops by 1 for each move over a spot, so one that starts at 255 needs 250 such moves to
// reach 5 and count as wiped.
constexpr int kDustWipedOff = 5;
constexpr float kCreamPerRub = 0.01f;
constexpr float kSlideSeconds = 0.3f;
/// Between one step and the next.
constexpr float kPause = 1.5f;

constexpr const char* kFlaskUpright = "magical_liquid_2_dragonCare.png";
constexpr const char* kFlaskPouring = "magical_liquid_dragonCare.png";

// The first leg takes secondsEach too, bringing the node from wherever it is to the first point.
// So nine points at 0.5 s take 4.5 s, not 4.
Action moveThrough(std::span<const Point> path, float secondsEach) {
  std::vector<Action> legs;
  for (const Point to : path) legs.push_back(moveTo(secondsEach, to));
  return sequence(std::move(legs));
}

// The closing place puts the drop back near the top after it has faded, so the next round starts
// there unseen. A round takes seconds + 0.2, as the fade in runs alongside the fall.
Action trickle(float seconds) {
  return sequence(spawn(fadeIn(0.2f), moveTo(seconds, {135, 385})), fadeOut(0.2f), place({134, 454}));
}

Action hopOntoHip() { return backIn(jumpTo(1, kHip, 100)); }

}  // namespace

ScenePtr dragonCareView::createScene() { return std::make_unique<dragonCareView>(); }

// The stage.

dragonCareView::dragonCareView() : Treatment("DragonCareView") {
  add<Sprite>("dragon_care_bg_dragonCare.png").at(kCentre);
  buildDragon();
  buildDrops();
  buildWingPopup();
  // Two sets of four icons, matching Step: 1 to 4 are first aid, 5 to 8 the mending tools. The
  // first two values of Arrival are the numbers of these sets.
  addTray({.icons = "panel_tools_dragon_%d.png", .sets = {{4, 130}, {4, 130}}, .pitch = 170, .height = 96, .jump = 0});
  magicWall = add<Sprite>("magical_wall_dragonCare.png").at(138, 684).hidden();
  addInHand();
  buildEffects();
  addBook("dragon_care_book.png", {106, 500});
  // Has to come last: it uses the tray straight away and starts the timer that leads to the first
  // offer.
  toolCome(kFirstAid);
}

void dragonCareView::buildDragon() {
  fallenDragon = add<Skeleton>("dragon_care.json").at(361, 318).timeScale(0.5f).playing("drop");
  fallenDragon->showSlots({"injury"});
  // Plaster, wing_1 and horn_2 come back as their steps succeed, and creamHorn raises Cream_use
  // bit by bit. The dust slots stay hidden, since separate sprites draw the dust and can fade one
  // by one.
  fallenDragon->hideSlots({"wing_1", "horn_2", "Cream_use", "Plaster", "dust_1", "dust_2"});
  healedDragon = add<Skeleton>("dragon_sf.json").at(788, 246).scale(0.7f).timeScale(0.7f).playing("normal").hidden();
  healedDragon->hideSlots({"chain"});
  glow = add<Sprite>("glow_dragon_dragonCare.png").at(487, 565).hidden();

  iceBagTarget = add<Sprite>("Ice_Bag_use_dragonCare.png").at(139, 484).hidden();
  creamTarget = add<Sprite>("Cream_use_dragonCare.png").at(kHorn).hidden();
  dropZone = add<DragTip>().at(kHorn).scale(2);
  for (int k = 1; k <= 2; ++k) dust[k] = add<Sprite>(numbered("dust_%d_dragonCare.png", k)).at(kDustSpots[k]);
}

void dragonCareView::buildDrops() {
  for (Sprite*& bead : drop) bead = add<Sprite>("Drop_dragon.png").at(134, 474).opacity(0);
  drop[1]->setScale(0.4f);
  // With their waits the two rounds last 2.7 s and 3.2 s, so the drops fall out of step.
  drop[1]->run(forever(trickle(1.5f), wait(1)));
  drop[2]->setScale(0.5f);
  drop[2]->run(forever(wait(0.5f), trickle(1), wait(1.5f)));
}

void dragonCareView::buildWingPopup() {
  wingPopup = add<Layer>().scale(0);
  wingPopup->add<Sprite>("Black-bg_beard.png").at(kCentre);
  wingPopup->add<Sprite>("wing_popap_dragonCare.png").at(384, 562);
  tear = wingPopup->add<Sprite>("stiching_anim_1_dragonCare.png").at(372, 480);
  for (int k = 1; k <= stitch.size(); ++k) {
    stitch[k] = wingPopup->add<Sprite>("stiching_use_dragonCare.png").at(kStitchPlaces[k - 1]).hidden();
  }
}

void dragonCareView::buildEffects() {
  steam = add<Particles>("steam_particle.plist").at(141, 486).hidden();
  sparkleA = add<Particles>("doneParticles.plist").at(168, 587).hidden();
  sparkleB = add<Particles>("doneParticles.plist").at(168, 587).hidden();
  liquidStream = add<Particles>("magic_liquid_brenvik.plist").at(178, 816).hidden();
  whiteFlash = add<Sprite>("white_screen_dragonCare.png").at(kCentre).opacity(0).z(30);
}

// From step to step.

void dragonCareView::toolCome(Arrival arrival) {
  playTraySound();
  // kStitches brings no set of its own: its tool came with the mending tools, so it only asks for
  // a tap on the icon.
  if (arrival != kStitches) {
    audio::play("dragonSound.mp3");
    tray->bringIn(arrival, kSlideSeconds);
  }
  switch (arrival) {
    case kFirstAid: return after(1.2f, [this] { offerTowel(); });
    case kMendingTools: return after(kPause, [this] { offerCream(); });
    case kStitches:
      return after(kPause, [this] { offerTap(tray->icon(kStitchWing), {351, 61}, [this] { openWingPopup(); }); });
  }
}

// Shows the used icon again, except after the last step, and starts what follows. kWaveWand needs
// no pause here because transform keeps its own clock and offers the flask itself.
void dragonCareView::toolGo(int step) {
  playTraySound();
  if (step != kMeltWall) tray->icon(step)->setVisible(true);
  switch (static_cast<Step>(step)) {
    case kWipeDust: return after(kPause, [this] { offerIceBag(); });
    case kCoolHead: return after(kPause, [this] { offerXRay(); });
    case kScanHip: return after(kPause, [this] { offerPlaster(); });
    case kPlasterHip:
      tray->takeAway(kFirstAid, 0, kSlideSeconds);
      return after(kPause, [this] { toolCome(kMendingTools); });
    case kCreamHorn: return after(kPause, [this] { offerTap(dropZone, {206, 498}, [this] { mendHorn(); }); });
    case kStitchWing:
      wingPopup->run(wait(1), sound("popup_close.mp3"), scaleTo(0.2f, 0));
      return after(kPause, [this] { offerWand(); });
    case kWaveWand: return transform();
    case kMeltWall: return flyAway();
  }
}

// First aid.

void dragonCareView::offerTowel() {
  markWithArrows(kDustSpots.items);
  offer({.icon = tray->icon(kWipeDust),
         .image = "Towel_dragonCare.png",
         .hintFrom = {169, 63},
         .hintTo = {386, 484},
         .hintReturns = false,
         .onMove = [this] {
           for (int k = 1; k <= dust.size(); ++k) wipeDust(k);
         }});
}

void dragonCareView::wipeDust(int k) {
  // A spot already down to 5 is turned away here, which keeps it from being counted twice in
  // spotsWiped.
  if (dust[k]->opacity() <= kDustWipedOff || !inHand->overlaps(dust[k])) return;
  dust[k]->setOpacity(dust[k]->opacity() - 1);
  soundGate->play("towel.mp3", 0.63f);
  if (dust[k]->opacity() > kDustWipedOff) return;

  toolEndParticle(kDustSpots[k]);
  hints->HideArrow2(k);
  // The count goes up before the test: the first spot gives 1 < 2 and returns, the second gives 2
  // and ends the step. Either spot may come first.
  if (++spotsWiped < dust.size()) return;
  startWork();
  inHand->run(backToTray(), finishStep(kWipeDust));
}

void dragonCareView::offerIceBag() {
  offer({.icon = tray->icon(kCoolHead),
         .image = "Ice_Bag_dragonCare.png",
         .hintFrom = {343, 63},
         .hintTo = {162, 466},
         .onMove = [this] { coolHead(); }});
}

void dragonCareView::coolHead() {
  if (!inHand->overlaps(iceBagTarget)) return;
  startWork();
  inHand->setPosition(154, 483);
  audio::play("ice_on_head.mp3");
  steam->after(0.7f, show());
  hideAll({drop[1], drop[2]});

  const Action liftOff = [this] {
    fallenDragon->hideSlots({"Ice_Bag_use"});
    steam->setVisible(false);
  };
  inHand->run(wait(5), place({147, 483}), liftOff, backToTray(), finishStep(kCoolHead));
}

void dragonCareView::offerXRay() {
  offer({.icon = tray->icon(kScanHip),
         .image = "X_Ray_1_dragonCare.png",
         .hintFrom = {505, 63},
         .hintTo = {506, 424},
         .onMove = [this] { scanHip(); }});
}

void dragonCareView::scanHip() {
  if (!inHand->box().overlaps(kBodyBox)) return;
  startWork();
  const Action switchOn = [this] { loopSound.loop("barcode_scanner.mp3"); };
  const Action switchOff = [this] {
    toolEndParticle(inHand->position());
    loopSound.stop();
  };
  inHand->run(hopOntoHip(), switchOn, repeat(6, animate(numbered("X_Ray_%d_dragonCare.png", 1, 2), 0.2f)));
  // Runs beside the scan above, so its 4 s include the 1 s hop, and the scanner sound lasts about
  // 3 s.
  inHand->run(wait(4), switchOff, backToTray(), finishStep(kScanHip));
}

void dragonCareView::offerPlaster() {
  offer({.icon = tray->icon(kPlasterHip),
         .image = "Plaster_dragonCare.png",
         .hintFrom = {684, 63},
         .hintTo = {506, 424},
         .onMove = [this] { plasterHip(); }});
}

void dragonCareView::plasterHip() {
  if (!inHand->box().overlaps(kBodyBox)) return;
  startWork();
  const Action stick = [this] {
    toolEndParticle(inHand->position());
    fallenDragon->showSlots({"Plaster"});
  };
  // The tool hides at the moment stick shows the Plaster slot, so it seems to stay on the hip.
  // That is why nothing flies back to the tray here.
  inHand->run(hopOntoHip(), hide(), stick, wait(0.8f), finishStep(kPlasterHip));
}

// The horn and the wing.

void dragonCareView::offerCream() {
  offer({.icon = tray->icon(kCreamHorn),
         .image = "Cream_use_h_dragonCare.png",
         .hintFrom = {169, 63},
         .hintTo = {212, 481},
         .onMove = [this] { creamHorn(); }});
}

void dragonCareView::creamHorn() {
  if (!inHand->overlaps(creamTarget)) return;
  // The slot's own alpha keeps the count, so letting go of the cream loses nothing. The cap stops
  // the last rub from overshooting: 0.995 becomes 1, not 1.005.
  const float cream = std::min(fallenDragon->slotAlpha("Cream_use") + kCreamPerRub, 1.0f);
  fallenDragon->setSlotAlpha("Cream_use", cream);
  soundGate->play("cream 4.mp3", 1.7f);
  if (cream < 1) return;

  startWork();
  toolEndParticle(kHorn);
  inHand->run(backToTray(), finishStep(kCreamHorn));
}

// Reached by a tap on dropZone, not through finishStep, so it moves play on by calling toolCome
// itself.
void dragonCareView::mendHorn() {
  fallenDragon->hideSlots({"horn_1", "Cream_use"});
  fallenDragon->showSlots({"horn_2"});
  toolEndParticle(kHorn);
  toolCome(kStitches);
}

void dragonCareView::openWingPopup() {
  wingPopup->run(wait(0.5f), sound("popup_open.mp3"), scaleTo(0.2f, 1), [this] { offerStitches(); });
}

void dragonCareView::offerStitches() {
  offer({.icon = tray->icon(kStitchWing),
         .image = "stiching_dragonCare.png",
         .tip = {-88, 47},
         .hintFrom = {354, 63},
         .hintTo = {404, 484},
         .onMove = [this] { stitchWing(); }});
}

void dragonCareView::stitchWing() {
  // Tests dragTip and not the whole picture, because the working end is set off by the tip given
  // in offerStitches.
  if (!dragTip->overlaps(tear)) return;
  startWork();
  fallenDragon->showSlots({"wing_1"});

  const Action praise = [this] { toolEndParticle({370, 493}); };
  inHand->setPosition(386, 461);
  inHand->run(repeat(10, rotateTo(0.2f, 5), sound("taka_levena.mp3"), rotateTo(0.2f, 0)));
  inHand->run(moveTo(2, {427, 441}), moveTo(2, {363, 497}), praise, backToTray(), finishStep(kStitchWing));
  tear->run(animate(numbered("stiching_anim_%d_dragonCare.png", 1, 5), 0.8f));
  // Stitch 13 shows at 0.32 * 12 = 3.84 s, just before the tool ends its two moves of 2 s each.
  for (int k = 1; k <= stitch.size(); ++k) stitch[k]->after(0.32f * (k - 1), show());
}

// Magic.

void dragonCareView::offerWand() {
  offer({.icon = tray->icon(kWaveWand),
         .image = "magic_wand_dragonCare.png",
         .hintFrom = {505, 63},
         .hintTo = {172, 509},
         .onMove = [this] { waveWand(); }});
}

void dragonCareView::waveWand() {
  if (!inHand->box().overlaps(kWandBox)) return;
  startWork();
  inHand->setPosition(198, 524);
  loopSound.loop("SP_magical_stars.mp3");
  inHand->run(repeat(4, rotateTo(0.25f, -8), rotateTo(0.25f, 0)));
  traceDragon();
  after(4, [this] { loopSound.stop(); });
  inHand->run(wait(3), backToTray(), finishStep(kWaveWand));
}

void dragonCareView::traceDragon() {
  // burst is captured by value, since the loop is over before the later timers fire. The bursts
  // come at 0 to 4 s, at x 50, 250, 450, 650 and 850.
  for (int burst = 0; burst < 5; ++burst) after(burst, [this, burst] { toolEndParticle({50 + 200 * burst, 470}); });
  sparkleA->run(show(), moveThrough(kOverBack, 0.5f), hide());
  // Takes 12 * 0.25 + 4 * 0.28 = 4.12 s, against 9 * 0.5 = 4.5 s for sparkleA. A point added to
  // one path shifts its finish against the other.
  sparkleB->run(show(), moveThrough(kUnderBelly, 0.25f), moveThrough(kRoundTail, 0.28f), hide());
}

void dragonCareView::transform() {
  fallenDragon->run(repeat(2, wait(1), jellySquash()));
  after(4, [this] {
    fallenDragon->setVisible(false);
    toolEndParticle({232, 653});
    glow->setVisible(true);
  });
  whiteFlash->run(wait(5), fadeIn(0.25f), wait(0.3f), fadeOut(0.25f));
  // The flash is fully white from 5.25 s to 5.55 s, so at 5.35 s the glow can give way to the
  // healed dragon and the wall unseen. Moving one of these times alone would bare the swap.
  after(5.35f, [this] {
    glow->setVisible(false);
    showAll({healedDragon, magicWall});
    offerLiquid();
  });
}

void dragonCareView::offerLiquid() {
  offer({.icon = tray->icon(kMeltWall),
         .image = kFlaskUpright,
         .hintFrom = {684, 63},
         .hintTo = {113, 727},
         .onMove = [this] { meltWall(); }});
}

void dragonCareView::meltWall() {
  if (!inHand->overlaps(magicWall)) return;
  startWork();
  // Builds the start or the stop of pouring, so that picture and stream change together. on is
  // copied into the inner function, which runs after meltWall has returned.
  const auto pouring = [this](bool on) -> Action {
    return [this, on] {
      inHand->setImage(on ? kFlaskPouring : kFlaskUpright);
      liquidStream->setVisible(on);
    };
  };
  inHand->run(backIn(moveTo(1, {221, 796})), pouring(true), sound("pour_water.mp3"), wait(2.26f), pouring(false),
              backToTray(), finishStep(kMeltWall));
  // Fades from 1.5 s to 5.5 s: it begins half a second after the flask tips at 1 s and goes on
  // after the pouring stops at about 3.26 s.
  magicWall->after(1.5f, fadeOut(4));
}

void dragonCareView::flyAway() {
  healedDragon->play("fire");
  loopSound.loop("dragonFlame.mp3");
  const Action takeOff = [this] {
    loopSound.stop();
    audio::play("dragonFly.mp3");
    healedDragon->play("fly");
  };
  healedDragon->run(wait(6), takeOff, moveTo(5, {-500, 524}));
  tray->takeAway(kMendingTools, 0, kSlideSeconds);
  ViewEndParticle(5);
}

}  // namespace fw
