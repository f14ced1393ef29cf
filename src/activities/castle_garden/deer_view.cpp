/*
 * Plays the deer's rescue and cure as a chain of steps: an offer function hands out a tool or a
 * tap, its callbacks test the drag against a target, and the finished work leads to toolGo. After
 * a pause toolGo makes the next offer, or calls toolCome when a new group of tools is due. One
 * sprite, inHand, is dressed anew for tool after tool, so a leftover rotation or depth has to be
 * undone by the next user. The steps with several targets share hitCount. Opacity and visibility
 * double as progress flags, so a change of looks can change the rules.
 */
#include "activities/castle_garden/deer_view.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/render/progress_timer.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

constexpr Numbered<Point, 2> kVineCuts{{{385, 432}, {260, 382}}};
constexpr Numbered<Point, 4> kStones{{{469, 427}, {238, 291}, {278, 424}, {511, 297}}};
constexpr Numbered<Point, 5> kWounds{{{305, 539}, {376, 385}, {412, 365}, {453, 332}, {500, 353}}};
// Entry k belongs to wound k of kWounds, whatever number the slot name carries: wound 1 at (305,
// 539) hides injury_05 and wound 5 hides injury_01. If the two orders drift apart, creaming one
// wound makes another vanish.
constexpr Numbered<const char*, 5> kWoundSlots{{"injury_05", "injury_02", "injury_03", "injury_04", "injury_01"}};
constexpr Numbered<Point, 2> kEyes{{{186, 639}, {295, 611}}};
// Used twice: with "_deer.png" added they name the sprite files, and in treatEye they name the
// skeleton's slots. The spelling must therefore agree with both.
constexpr Numbered<const char*, 2> kRedEyeSlots{{"laft_eye_red", "right_eye_red"}};
constexpr Numbered<Point, 6> kIngredients{{{259, 580}, {385, 574}, {500, 579}, {250, 407}, {379, 391}, {507, 397}}};
constexpr Numbered<Point, 3> kRecipeRow{{{269, 728}, {382, 726}, {482, 730}}};

// Both mouth targets are only 3 by 3, nearly a point. They differ because the bottle is tested
// with its whole box and the spoon with the box of its drag tip.
constexpr Rect kMouthForBottle{199, 551, 3, 3};
constexpr Rect kMouthForSpoon{201, 547, 3, 3};
constexpr Point kSawdustParked{-200, 100};
constexpr Point kStirringSpoonHome{598, 79};
constexpr Point kFeedingSpoonHome{157, 255};
constexpr Point kSpoonTip{-50, -34};
constexpr Point kSpoonful{-46, -30};
/// The bowl and its spoon wait this far to the left.
constexpr float kBowlSlide = 300;

constexpr int kSyrupIcon = 7;
constexpr int kCutterIcon = 8;
constexpr float kHopSeconds = 0.2f;
/// A tool that missed is back in the tray after this long.
constexpr float kFlightSeconds = 0.5f;

// Opacities that keep count.
constexpr int kLogSawnThrough = 150;
constexpr int kCreamRubbedIn = 250;
constexpr int kWaterStirredAway = 5;
// An ingredient's opacity tells its state: 255, a sprite's full value, means a wrong choice, 250 a
// wanted one and 240 one already used. The values look almost alike on screen but must stay
// distinct, since touchBegan compares them exactly.
constexpr int kNotInRecipe = 255;
constexpr int kInRecipe = 250;
constexpr int kInBowl = 240;

// Depths in and around a bowl.
constexpr int kInsideBowl = 3;
// The back of either bowl lies at depth 2, so whatever lies at kInsideBowl shows in front of the
// back and behind this front.
constexpr int kBowlFront = 4;
constexpr int kAboveBowl = 5;

constexpr const char* kIngredientImage = "syrup_%d_deer.png";

// Moves by an amount rather than to a place, so any loose piece can use it from where it lies.
Action fallAway(float seconds) { return moveBy(seconds, {0, -1000}); }

}  // namespace

ScenePtr deerView::createScene() { return std::make_unique<deerView>(); }

// The stage.

deerView::deerView() : Treatment("DeerView") {
  audio::play("Deer Roar.mp3");
  add<Sprite>("deer_view_bg_deer.png").at(kCentre);
  buildDeer();
  buildTools();
  buildSyrupPopup();
  buildBowl();
  addInHand();
  // The feeding spoon is raised to global depth 5 in toolCome, so 6 keeps the spoonful visible on
  // top of it.
  syrupSpoon = add<Sprite>("syrup_spoon_deer.png").hidden().globalZ(6);
  addBook("Deer_Book.png");
  // Needs the tray and the deer to be built. The first offer comes half a second later, by which
  // time the pointing hand below exists too.
  toolCome(kRescueTools);
  hintHand = add<HintHand>();
  pointWith(hintHand);
}

void deerView::buildDeer() {
  deer = add<Skeleton>("deer_01.json").at(353, 247).timeScale(0.5f).playing("sad");
  upperCage = add<Sprite>("leg_cage_up_deer.png").at(442, 282).hidden();
  lowerCage = add<Sprite>("leg_cage_down_deer.png").at(506, 250).hidden();
  for (int k = 1; k <= 2; ++k)
    redEye[k] = add<Sprite>(std::string(kRedEyeSlots[k]) + "_deer.png").at(kEyes[k]).hidden();
  // The dabs start fully transparent, and their rising opacity measures how far each wound has
  // been rubbed.
  for (int k = 1; k <= 5; ++k) cream[k] = add<Sprite>(numbered("cream_0%d_deer.png", k)).at(kWounds[k]).opacity(0);
  for (int k = 1; k <= 4; ++k) stone[k] = add<Sprite>(numbered("stone_0%d_deer.png", k)).at(kStones[k]).hidden();
  // A vine stays hidden until it is cut, and offerScissors reads that visibility as its record of
  // which vines are done.
  vine[1] = add<Sprite>("vine_01_deer.png").at(413, 365).hidden();
  vine[2] = add<Sprite>("vine_02_deer.png").at(409, 368).hidden();
  logTop = add<Sprite>("wood_up_deer.png").at(462, 345);
  logBack = add<Sprite>("wood_back_deer.png").at(457, 349);
}

void deerView::buildTools() {
  addTray({.icons = "panel_tools_%d.png"});
  sawParticle = add<Particles>("woodCutter_Particle.plist").at(kSawdustParked);
  milkBar = add<ProgressTimer>("Bottle_milk_use_deer.png", ProgressTimer::Fill::Upwards).hidden();
  milkBar->setPercentage(100);
  lowerJaw = add<Sprite>("Tweezer_use_down_deer.png").hidden();
}

void deerView::buildSyrupPopup() {
  // Scale 0 keeps the finished popup out of sight. touchBegan ignores the ingredients until the
  // scale is exactly 1, so they cannot be chosen while it opens or closes.
  syrupPopup = add<Layer>().scale(0);
  const auto put = [this](const std::string& image) { return syrupPopup->add<Sprite>(image); };
  put("Black-bg_beard.png").at(kCentre);
  put("syrup_popup_deer.png").at(384, 562);
  for (int n = 1; n <= 6; ++n) ingredient[n] = put(numbered(kIngredientImage, n)).at(kIngredients[n]);
  for (Sprite*& mark : checkMark) mark = put("right_deer.png").hidden();
  // Hidden twins of the ingredients: the twin travels into the bowl while the one on display stays
  // put and carries the state in its opacity.
  for (int n = 1; n <= 6; ++n) bowlLayer[n] = put(numbered(kIngredientImage, n)).hidden();
  // The first three pictures are placeholders until randomCall puts the drawn recipe in their
  // place.
  for (int k = 1; k <= 3; ++k) recipeRow[k] = put(numbered(kIngredientImage, k)).at(kRecipeRow[k]).scale(0.9f);

  put("popup_penal_deer.png").at(384, 60);
  put("bowl_shadow_deer.png").at(381, 96).z(1);
  put("bowl_back_deer.png").at(384, 94).z(2);
  waterBack = put("water_back_deer.png").at(383, 123).z(kInsideBowl);
  put("bowl_up_deer.png").at(384, 117).z(kBowlFront);
  waterSurface = put("water_animation_01_deer.png").at(381, 119).z(kAboveBowl);
  waterSurface->run(forever(animate(numbered("water_animation_0%d_deer.png", 1, 2), 0.5f)));
  popupSyrup = put("syrup_back_deer.png").at(383, 123).z(kInsideBowl).opacity(0);
  stirringSpoon = put("spoon_deer.png").at(kStirringSpoonHome);
}

void deerView::buildBowl() {
  // The parts wait left of the screen at x near -200. A slide of kBowlSlide brings the shadow, for
  // example, from -202 to 98.
  bowl = {{add<Sprite>("bowl_shadow_deer.png").at(-202, 212).z(1), add<Sprite>("bowl_back_deer.png").at(-200, 208).z(2),
           add<Sprite>("syrup_back_deer.png").at(-201, 226).z(kInsideBowl),
           add<Sprite>("bowl_up_deer.png").at(-199, 228).z(kBowlFront)}};
}

// From step to step.

void deerView::touchBegan() {
  // The state is read before and after the base class handles the touch: leaving Pickable in
  // between means that this touch took the tool, and the pointing hand is no longer needed.
  const bool waiting = toolState() == ToolState::Pickable;
  Treatment::touchBegan();
  if (waiting && toolState() != ToolState::Pickable) HideHand_New();
  if (syrupPopup->scaleX() != 1) return;
  for (int n = 1; n <= 6; ++n) {
    if (!isTouching(ingredient[n])) continue;
    // An ingredient already in the bowl has opacity 240 and matches neither test, so touching it
    // again does nothing and cannot count twice.
    if (ingredient[n]->opacity() == kInRecipe) return addIngredient(n);
    if (ingredient[n]->opacity() == kNotInRecipe) {
      HideHand_New();
      pickFeedback();
      audio::play("wrongcookie.mp3");
    }
  }
}

void deerView::touchEnded() {
  // Has to be read before the base class handles the release, which may change the state.
  const bool held = toolState() == ToolState::InHand;
  Treatment::touchEnded();
  if (!held || !hint_.returns) return;
  // The wait equals the tool's flight home, so the hand does not point at a tray icon that is
  // still empty.
  after(kFlightSeconds, [this] { OneWayMove_New(hint_.from, hint_.to); });
}

void deerView::toolCome(Arrival arrival) {
  playTraySound();
  // The bowl is no tray group: its case below slides it in by itself.
  if (arrival != kSyrupBowl) tray->bringIn(arrival, kHopSeconds);
  switch (arrival) {
    case kRescueTools: return after(0.5f, [this] { offerSaw(); });
    case kNursingTools: deer->play("normal"); return after(0.5f, [this] { offerTweezers(); });
    case kLastTools:
      return after(0.5f, [this] {
        offerTap(tray->icon(kSyrupIcon), {298, 72}, [this] { openSyrupPopup(); });
        TapEffect_New({298, 72});
      });
    case kSyrupBowl:
      inHand->setImage("spoon_deer.png");
      inHand->setGlobalZ(5);
      // The spoon starts at x = 157 - 300 = -143, and slideBowl carries it with the bowl to its
      // home at 157. Both take half a second, the same as the wait before the offer.
      showAt(inHand, kFeedingSpoonHome - Point{kBowlSlide, 0});
      slideBowl(kBowlSlide);
      return after(0.5f, [this] { offerFeedingSpoon(); });
  }
}

void deerView::toolGo(int step) {
  playTraySound();
  // Up to kTreatEyes a step's number is also its icon's number. The cutter breaks that rule, being
  // step 9 with icon 8, and is shown again in its own case.
  if (step <= kTreatEyes) tray->icon(step)->setVisible(true);
  switch (static_cast<Step>(step)) {
    case kSawLog: return after(1.5f, [this] { offerScissors(); });
    case kCutVines: return after(1.5f, [this] { offerMilk(); });
    case kGiveMilk:
      tray->takeAway(kRescueTools, 1, kHopSeconds);
      return after(1.7f, [this] { toolCome(kNursingTools); });
    case kPluckStones: return after(1.5f, [this] { offerCream(); });
    case kCreamWounds: return after(1.5f, [this] { offerDropper(); });
    case kTreatEyes:
      tray->takeAway(kNursingTools, 1, kHopSeconds);
      return after(1.7f, [this] { toolCome(kLastTools); });
    // Mixing leads to no offer here: closeSyrupPopup brings the bowl once the popup has shrunk
    // away.
    case kMixSyrup: return closeSyrupPopup();
    case kFeed: slideBowl(-kBowlSlide); return after(0.5f, [this] { offerCutter(); });
    case kCutCage:
      tray->icon(kCutterIcon)->setVisible(true);
      tray->takeAway(kLastTools, 0, kHopSeconds);
      deer->play("happy");
      return ViewEndParticle(1.5f);
  }
}

bool deerView::wasLastOf(int targets) {
  // The count wraps to 0 on the last target, which leaves it ready for the next step without a
  // reset. With two targets the calls give 1, then 0, so false, then true. Call it exactly once
  // per finished target.
  hitCount = (hitCount + 1) % targets;
  return hitCount == 0;
}

// Her hand.

void deerView::offerTool(Tool tool) {
  // After a miss the deer's hand comes back only for the tools whose hint returns, once the tool is home.
  hint_ = {tool.hintFrom, tool.hintTo, std::exchange(tool.hintReturns, false)};
  // The tool is moved from here, so hint_ must take its copies of the points first.
  offer(std::move(tool));
}

// Freeing her.

void deerView::offerSaw() {
  offerTool({.icon = tray->icon(kSawLog),
             .image = "wood_log_tool_use_01_deer.png",
             .tip = {75, 35},
             .hintFrom = {205, 63},
             .hintTo = {507, 350},
             .onPick =
                 [this] {
                   inHand->run(forever(animate(numbered("wood_log_tool_use_0%d_deer.png", 1, 2), 0.1f)));
                   loopSound.loop("cuttermachine_1.mp3");
                 },
             .onMove = [this] { sawLog(); },
             .onMiss = [this] { stopSawing(); }});
}

void deerView::sawLog() {
  // Off the log the sawdust is parked outside the screen instead of being stopped, so it reappears
  // at once when the blade returns.
  if (!dragTip->overlaps(logTop)) return sawParticle->setPosition(kSawdustParked);
  sawParticle->setPosition(dragTip->position());
  // The log's opacity is the saw's progress: one is rubbed off per move on the log, so from 255 it
  // takes 105 moves to reach 150. A miss does not restore it, and sawing resumes where it left
  // off.
  if (!rubAway(logTop, 1, kLogSawnThrough)) return;

  startWork();
  // The sawing has left the log faint, so it gets its full opacity back before it is seen to fall.
  logTop->setOpacity(255);
  toolEndParticle(logTop->position());
  stopSawing();
  deer->hideSlots({"wood_back", "wood_up"});
  const Action creak = sequence(rotateTo(0.1f, -5), rotateTo(0.1f, 0));
  logBack->run(creak, wait(0.2f), fallAway(2));
  logTop->run(creak, wait(0.1f), fallAway(2));
  // The saw's two pictures have alternated in an endless loop since it was picked. Without this
  // stop they would go on during the return and under the next tool.
  inHand->stopActions();
  inHand->run(backToTray(), finishStep(kSawLog));
}

void deerView::stopSawing() {
  sawParticle->setPosition(kSawdustParked);
  loopSound.stop();
}

void deerView::offerScissors() {
  markWithArrows(kVineCuts.items);
  offerTool({.icon = tray->icon(kCutVines),
             .image = "Scissor_use_02_deer.png",
             .tip = {35, 25},
             .hintFrom = {415, 63},
             .hintTo = kVineCuts[2],
             .hintReturns = false,
             .onMove = [this] {
               // The vines run all over her, so each is cut where its arrow jumps.
               for (int k = 1; k <= 2; ++k) {
                 // Hidden means not yet cut. The return matters: cutVine begins the work, so one
                 // move must not go on to cut the second vine as well.
                 if (!vine[k]->isVisible() && dragTip->overlaps(hints->Arrow2[k])) return cutVine(k);
               }
             }});
}

void deerView::cutVine(int k) {
  startWork();
  hints->HideArrow2(k);
  // This snipping and the run further down overlap in time: about 0.4 seconds of snips fit within
  // the half second before the scissors leave.
  inHand->run(repeat(2, animate(numbered("Scissor_use_0%d_deer.png", 1, 2), 0.1f), sound("Nail_cut.mp3")));
  deer->hideSlots({numbered("vine_0%d", k)});
  vine[k]->run(show(), wait(0.5f), fallAway(3));
  toolEndParticle(vine[k]->position());
  // wasLastOf is evaluated now, at the cut, and not when the scissors arrive. The first cut
  // therefore ends in offerAgain and the second in finishStep.
  inHand->run(
      wait(0.5f), backToTray(), wasLastOf(2) ? finishStep(kCutVines) : [this] { offerAgain(); });
}

void deerView::offerMilk() {
  offerTool({.icon = tray->icon(kGiveMilk),
             .image = "Bottle_use_deer.png",
             .pieces = {{milkBar}},
             .hintFrom = {615, 63},
             .hintTo = {230, 547},
             .onPick = [this] { deer->play("happy"); },
             .onMove = [this] { giveMilk(); },
             .onMiss = [this] { deer->play("normal"); }});
}

void deerView::giveMilk() {
  if (!inHand->box().overlaps(kMouthForBottle)) return;
  startWork();
  // Bottle and milk share this one movement, so the level stays inside the tilting bottle. After
  // its one second the bottle waits three, exactly as long as the milk takes to drain from 100 to
  // 0.
  const Action tilt = spawn(backIn(moveTo(1, {160, 486})), rotateTo(1, 50));
  inHand->run(
      tilt, wait(3), backToTray(),
      [this] {
        toolEndParticle({198, 537});
      },
      finishStep(kGiveMilk));
  milkBar->run(tilt, progressTo(3, 0));
  after(2, sound("milk sucking sound.mp3"));
}

// Nursing her.

void deerView::offerTweezers() {
  // giveMilk turned this same sprite to 50 degrees for the bottle, and the tweezers must start
  // level.
  inHand->setRotation(0);
  markWithArrows(kStones.items);
  offerTool({.icon = tray->icon(kPluckStones),
             .image = "Tweezer_use_up_deer.png",
             .pieces = {{lowerJaw}},
             .tip = {52, 30},
             .hintFrom = {215, 63},
             // The jaws close right of and above the finger: the hand ends where they close on the stone on her
             // shoulder, wherever a fingertip lands around it.
             .hintTo = {228, 271},
             .hintReturns = false,
             .onMove = [this] {
               for (int k = 1; k <= 4; ++k) {
                 if (stone[k]->opacity() == kLive && dragTip->overlaps(stone[k])) return pluckStone(k);
               }
             }});
}

void deerView::pluckStone(int k) {
  hints->HideArrow2(k);
  // The callback swaps the stone drawn in the deer's slots for the sprite, so the stone appears to
  // leave her body with the jaws.
  pluck(stone[k], lowerJaw, [this, k] {
    audio::play("plucker pluck.mp3");
    audio::play(randomInt(1, 2) == 1 ? "Ouch_kids.mp3" : "its hurting.mp3");
    deer->hideSlots({numbered("stone_0%d_back", k), numbered("stone_0%d", k)});
    stone[k]->setVisible(true);
  });
  if (!wasLastOf(4)) return after(2.5f, [this] { offerAgain(); });
  run(wait(2.5f), finishStep(kPluckStones), [this] {
    inHand->setZ(0);
    toolEndParticle(kCentre);
  });
}

void deerView::offerCream() {
  markWithArrows(kWounds.items);
  offerTool({.icon = tray->icon(kCreamWounds),
             .image = "earbud_use_deer.png",
             .tip = {52, 46},
             .hintFrom = {415, 63},
             .hintTo = {528, 336},
             .hintReturns = false,
             .onMove = [this] {
               // No return between wounds: where two lie close together, one move can cream both.
               for (int k = 1; k <= 5; ++k) rubWound(k);
             }});
}

void deerView::rubWound(int k) {
  // A wound already at 250 is left out first, or further rubbing would count it again. At 2 per
  // move from 0, a wound needs 125 moves.
  if (cream[k]->opacity() >= kCreamRubbedIn || !dragTip->overlaps(cream[k])) return;
  soundGate->play("cream 4.mp3", 1.7f);
  if (!rubOn(cream[k], 2, kCreamRubbedIn)) return;
  hints->HideArrow2(k);
  toolEndParticle(kWounds[k]);
  deer->hideSlots({kWoundSlots[k]});
  // The bud stays in hand between wounds, so all five can be done in one drag. Work begins, and
  // the bud goes back, only after the fifth.
  if (!wasLastOf(5)) return;

  startWork();
  for (Sprite* dab : cream) dab->run(fadeOut(1));
  inHand->run(backToTray(), finishStep(kCreamWounds));
}

void deerView::offerDropper() {
  // She keeps her eyes open for the drops.
  deer->hideSlots({"eyeblinck"});
  markWithArrows(kEyes.items);
  offerTool({.icon = tray->icon(kTreatEyes),
             .image = "Eye_Droper_use_deer.png",
             .hintFrom = {615, 63},
             .hintTo = kEyes[2],
             .hintReturns = false,
             .onMove = [this] {
               for (int k = 1; k <= 2; ++k) {
                 if (redEye[k]->opacity() == kLive && inHand->overlaps(redEye[k])) return treatEye(k);
               }
             }});
}

void deerView::treatEye(int k) {
  startWork();
  inHand->setPosition(kEyes[k] + Point{-50, 50});
  // The target is hidden, so this changes nothing on screen. It marks the eye as treated, and
  // offerDropper then passes over it.
  redEye[k]->setOpacity(kDone);
  hints->HideArrow2(k);
  toolEndParticle(kEyes[k]);
  inHand->run(repeat(2, scaleTo(0.2f, 1.1f), sound("DT_drop.mp3"), scaleTo(0.2f, 1)));
  // The red fades from view at 0.6 seconds, late in the second drop, and the dropper then leaves.
  inHand->run(
      wait(0.6f), [this, k] { deer->hideSlots({kRedEyeSlots[k]}); }, backToTray(),
      [this] { tray->icon(kTreatEyes)->setVisible(true); });
  if (!wasLastOf(2)) return after(1.2f, [this] { offerAgain(); });
  // Blinking was switched off in offerDropper and comes back only now that both eyes are done.
  deer->showSlots({"eyeblinck"});
  deer->play("normal");
  after(1.2f, finishStep(kTreatEyes));
}

// The syrup and the cage.

void deerView::openSyrupPopup() {
  // The book button is dimmed while the popup is up; closeSyrupPopup sets it back to kLive.
  book->button()->setOpacity(kDone);
  syrupPopup->run(wait(0.5f), sound("popup_open.mp3"), scaleTo(0.2f, 1), [this] { randomCall(); });
}

void deerView::randomCall() {
  Numbered<int, 3> recipe;
  // Draws all three again until they differ: {4, 4, 2} is thrown away, {4, 1, 2} is kept. A repeat
  // would leave fewer than three ingredients to pick, and the count of three in addIngredient
  // would never be reached.
  do {
    for (int& n : recipe) n = randomInt(1, 6);
  } while (recipe[1] == recipe[2] || recipe[1] == recipe[3] || recipe[2] == recipe[3]);

  for (int k = 1; k <= 3; ++k) {
    recipeRow[k]->setImage(numbered(kIngredientImage, recipe[k]));
    ingredient[recipe[k]]->setOpacity(kInRecipe);
    ingredient[recipe[k]]->run(pulse(0.2f, 0.9f));
  }
}

void deerView::addIngredient(int n) {
  HideHand_New();
  pickFeedback();
  ingredient[n]->setOpacity(kInBowl);
  ingredient[n]->stopActions();
  showAt(bowlLayer[n], kIngredients[n]);
  bowlLayer[n]->setZ(kInsideBowl);
  bowlLayer[n]->run(moveTo(0.5f, {376, 94}));
  // Reads hitCount before wasLastOf changes it, so the first right pick uses mark 1 and the third
  // mark 3.
  showAt(checkMark[hitCount + 1], kIngredients[n]);
  toolEndParticle(kIngredients[n]);
  if (wasLastOf(3)) offerStirringSpoon();
}

void deerView::offerStirringSpoon() {
  const auto lift = [this] { stirringSpoon->setZ(kAboveBowl); };
  offerTool({.icon = stirringSpoon,
             .loose = true,
             .tip = kSpoonTip,
             .hintFrom = {630, 61},
             .hintTo = {426, 117},
             .onPick = lift,
             .onMove = [this] { stir(); },
             .onMiss = lift});
}

void deerView::stir() {
  if (!dragTip->overlaps(waterSurface)) return stirringSpoon->setZ(kAboveBowl);
  // Over the water the spoon drops behind the bowl's front, so it seems dipped in. Elsewhere it is
  // lifted above the bowl.
  stirringSpoon->setZ(kInsideBowl);
  // All six twins are faded, although just three are in the bowl; the others are hidden.
  for (Sprite* fruit : bowlLayer) rubAway(fruit, 1);
  rubAway(waterSurface, 1);
  rubAway(waterBack, 1);
  rubOn(popupSyrup, 1);
  soundGate->play("spoon_mix_new.mp3", 0.7f);
  // The water's opacity is the measure of the stirring: at one per move, 250 moves take it from
  // 255 to 5. Meanwhile the syrup beneath becomes more opaque by the same steps.
  if (waterSurface->opacity() > kWaterStirredAway) return;

  startWork();
  stirringSpoon->setZ(kAboveBowl);
  toolEndParticle(popupSyrup->position());
  // The book has no row for the mixing, so there is no tick.
  stirringSpoon->run(moveTo(0.5f, kStirringSpoonHome), [this] { toolGo(kMixSyrup); });
}

void deerView::closeSyrupPopup() {
  syrupPopup->run(wait(1), sound("popup_close.mp3"), scaleTo(0.2f, 0), [this] {
    book->button()->setOpacity(kLive);
    toolCome(kSyrupBowl);
  });
}

void deerView::slideBowl(float by) {
  for (Sprite* part : bowl) part->run(moveBy(0.5f, {by, 0}));
  // inHand is the feeding spoon at this point, so it has to travel with the four parts of the
  // bowl.
  inHand->run(moveBy(0.5f, {by, 0}));
}

void deerView::offerFeedingSpoon() {
  offerTool({.icon = inHand,
             .loose = true,
             .tip = kSpoonTip,
             .hintFrom = {211, 236},
             // The spoonful is below and left of the finger: the hand ends where it reaches her lips, wherever a
             // fingertip lands around it.
             .hintTo = {246, 569},
             .onPick = [this] { deer->play("happy"); },
             .onMove = [this] { feed(); },
             .onMiss = [this] { syrupSpoon->run(moveTo(0.5f, kFeedingSpoonHome + kSpoonful), hide()); }});
}

void deerView::feed() {
  // Runs on each move, so the spoonful keeps its place beside the finger even before the mouth is
  // reached.
  showAt(syrupSpoon, touchPoint + kSpoonful);
  if (!dragTip->box().overlaps(kMouthForSpoon)) return;

  constexpr Point kAtHerLips{264, 553};
  startWork();
  inHand->setPosition(kAtHerLips);
  // The spoon hops on the spot for one second. The syrup waits that second too, then shrinks away
  // while the spoon goes home.
  inHand->run(jumpTo(1, kAtHerLips, 100), moveTo(0.5f, kFeedingSpoonHome), finishStep(kFeed));
  syrupSpoon->setPosition(kAtHerLips + kSpoonful);
  syrupSpoon->setScale(0.9f);
  syrupSpoon->run(wait(1), sound("syrup_sound.mp3"), scaleTo(1, 0), [this] {
    deer->play("normal");
    toolEndParticle(syrupSpoon->position());
  });
}

void deerView::offerCutter() {
  // Undoes the raised depth that toolCome gave this sprite for feeding.
  inHand->setGlobalZ(0);
  offerTool({.icon = tray->icon(kCutterIcon),
             .image = "Iron_Scissor_use_02_deer.png",
             .tip = {73, 36},
             .hintFrom = {516, 63},
             // The jaws reach out right of the finger: the hand ends where they meet the cage, wherever a fingertip
             // lands around it.
             .hintTo = {473, 277},
             .onMove = [this] { cutCage(); }});
}

void deerView::cutCage() {
  // Touching the upper half is enough; both halves then come off together.
  if (!dragTip->overlaps(upperCage)) return;
  startWork();
  inHand->setPosition(342, 242);
  inHand->run(repeat(2, animate(numbered("Iron_Scissor_use_0%d_deer.png", 1, 2), 0.3f)), backToTray(),
              finishStep(kCutCage));
  audio::play("plucker_Tovey.mp3");

  // Each half earns its own praise.
  const Action comeLoose = [this] {
    deer->hideSlots({"leg_cage_down", "leg_cage_up"});
    toolEndParticle(upperCage->position());
  };
  // The halves show at once over the cage in the deer's slots. At 0.8 seconds the slots are hidden
  // and the halves drop, so no gap is seen.
  for (Sprite* half : {upperCage, lowerCage}) half->run(show(), wait(0.8f), comeLoose, fallAway(1));
}

}  // namespace fw
