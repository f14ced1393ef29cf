/*
 * Runs the witch's table, where a fixed recipe is followed one tool at a time. `tool` names the
 * only tool that can be picked, and `step` says whether it is waiting, held, or replaced by the
 * dot drawing at the end. A drag goes from pickTool() through carryTool() to dropTool(), which
 * moves `tool` on and starts that tool's animation; praiseThenOffer() then lays the next tray and
 * reopens touches. Stirring is counted in moves instead of being dropped. The potion bottle opens
 * the paper, whose three strokes lead to fillPotion() and back to the shore.
 */
#include "activities/mermaid/medusa_magic.h"

#include "engine/render/draw_node.h"
#include "engine/scene/director.h"

namespace fw {
namespace {

/// What the tray holds at one stage of the recipe, and where its first tool is wanted.
struct TraySet {
  // Tools numbered below this one are moved off the table when the set is laid.
  int firstTool;
  /// Of that tool and those after it.
  std::vector<Point> places;
  // Place and size of the zone that the dragged tip has to overlap.
  Point dropAt;
  float dropScale;
  int hint;
};

// The lighting wand is used twice, so sets 6 and 7 both start at tool 6 and from there set numbers
// run one ahead of tool numbers: tool 7 comes with set 8. The potion bottle has no set of its own,
// as set 13 lays it beside the stirring wand.
const Numbered<TraySet, 13> kTraySets{{
    {1, {{157, 139}, {310, 128}, {466, 128}, {600, 138}}, {384, 512}, 3, 1},
    {2, {{160, 133}, {320, 133}, {466, 138}, {600, 138}}, {246, 588}, 3, 2},
    {3, {{320, 133}, {466, 138}, {600, 138}}, {513, 588}, 3, 3},
    {4, {{160, 138}, {290, 138}, {500, 138}}, {246, 388}, 3, 4},
    {5, {{290, 138}, {500, 138}}, {513, 388}, 3, 5},
    {6, {{500, 138}}, {247, 425}, 1, 6},
    {6, {{500, 138}}, {515, 425}, 1, 7},
    {7, {{160, 138}, {320, 138}, {466, 138}, {600, 138}}, {240, 632}, 2, 8},
    {8, {{320, 138}, {466, 138}, {600, 138}}, {507, 632}, 2, 9},
    {9, {{466, 138}, {600, 138}}, {303, 622}, 2, 10},
    {10, {{600, 138}}, {570, 622}, 2, 11},
    {11, {{250, 150}, {500, 138}}, {240, 602}, 2, 12},
    {12, {{250, 138}, {500, 138}}, {384, 512}, 2, 14},
}};
/// By tool.
constexpr Numbered<int, 13> kHintAfterMiss{{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 13}};
// Hints are counted from 1, which leaves 0 free.
constexpr int kNoHint = 0;

constexpr Point kOffTable{2000, 2000};
// From the finger to the end of the wand that must reach the candle. A finger at (247, 313) puts
// the tip at (247, 425), the left candle's zone.
constexpr Point kWandTip{0, 112};
// Bottles are carried at this angle, straightened for pouring and tilted again on the way back.
constexpr float kBottleTilt = 30;
// Counts touch moves, not distance or time.
constexpr int kStirMoves = 196;

// A jump by nothing lands where it began. It lasts 0.5 s, which the chains that follow a hop wait
// for.
Action hop() { return sequence(show(), jumpBy(0.5f, {0, 0}, 50)); }
Action hopAndSink() { return sequence(hop(), scaleTo(0.1f, 1.2f), scaleTo(0.4f, 0)); }
Action showFor(float seconds) { return sequence(show(), wait(seconds), hide()); }

// Marks the dot that the child should touch or reach next.
void beckon(Node* dot) {
  dot->setVisible(true);
  dot->run(pulse(0.5f, 1.2f, 0.9f));
}

}  // namespace

ScenePtr Medusa_Magic::createScene() { return std::make_unique<Medusa_Magic>(); }

// Twelve ticks, eight in the left column and four in the right: the shore's ingredients, stand,
// bowls, candles, flames, two liquids, two bottles, apple, stirring and finished potion. A change
// to the recipe's ticks has to be matched here and in the shore scene, which uses this book too.
TaskBook::Style Medusa_Magic::recipeBook() {
  std::vector<Point> ticks;
  for (const int y : {733, 649, 566, 484, 400, 320, 239, 159}) ticks.emplace_back(358, y);
  for (const int y : {729, 645, 562, 479}) ticks.emplace_back(569, y);
  return stepLockBook("Medusa_Humar_book_mbh.png", std::move(ticks));
}

// The stage.

Medusa_Magic::Medusa_Magic()
    : StepLockActivity({.screen = "MedusaMagicView",
                        .hints = {{{160, 105}, {384, 500}},
                                  {{160, 105}, {254, 595}},
                                  {{333, 105}, {524, 595}},
                                  {{165, 105}, {255, 380}},
                                  {{297, 105}, {520, 380}},
                                  {{504, 117}, {250, 400}},
                                  {{504, 117}, {515, 400}},
                                  {{160, 105}, {248, 599}},
                                  {{333, 105}, {519, 599}},
                                  {{482, 105}, {308, 598}},
                                  {{615, 105}, {570, 598}},
                                  {{270, 105}, {270, 600}},
                                  {{524, 105}, {384, 500}},
                                  {{230, 115}, {384, 500}}},
                        .pointerSpots = {}}) {
  add<Sprite>("black_magic.png").at(kCentre);
  add<Sprite>("popup_magic.png").at(kCentre);
  Drop_Zone = add<DragTip>();
  buildStand();
  buildBrews();
  buildPaper();
  buildTools();
  addTaskBook(recipeBook());
  // The first task, finding the ingredients, was done on the shore.
  book->catchUpTo(1);
  panel_move_method(1);
  TouchManage();
}

// The particles run endlessly out of sight, so an effect is made by switching visibility alone.
Setup<Particles> Medusa_Magic::addUnseen(const char* particles, Point at) {
  return add<Particles>(particles).at(at).endless().hidden();
}

// The order of adding is the order of drawing: the bowls go between the two pictures of the stand,
// behind one and in front of the other.
void Medusa_Magic::buildStand() {
  Stand = add<Sprite>("stand_magic.png").at(kCentre).hidden();
  left.bowl = add<Sprite>("bowl_magic.png").at(246, 588).hidden();
  right.bowl = add<Sprite>("bowl_magic.png").at(513, 588).hidden();
  Stand_Up = add<Sprite>("stand_up_magic.png").at(kCentre).hidden();
  left.candle = add<Sprite>("4_candle_magic.png").at(246, 388).hidden();
  right.candle = add<Sprite>("4_candle_magic.png").at(513, 388).hidden();
  left.fire = addUnseen("candleFire_magic.plist", {247, 425}).scale(1.5f);
  right.fire = addUnseen("candleFire_magic.plist", {515, 425}).scale(1.5f);
  left.fireShadow = add<Sprite>("fire_shadow_magic.png").at(246, 483).opacity(0);
  right.fireShadow = add<Sprite>("fire_shadow_magic.png").at(513, 483).opacity(0);
}

void Medusa_Magic::buildBrews() {
  left.inside = add<Sprite>("blue_magic_inside_magic.png").at(240, 602).scale(0);
  // The raised z keeps the splash in front of the apple and the liquids, which are added later.
  left.splash = addUnseen("blue_magic_bowl.plist", {240, 602}).z(10);
  right.inside = add<Sprite>("red_magic_inside_magic.png").at(507, 602).scale(0);
  right.splash = addUnseen("red_magic_bowl.plist", {507, 602}).z(10);
  // Anchored at its foot, so that it shrinks down into the left bowl and not towards its own
  // middle.
  Apple = add<Sprite>("magic_apple_magic.png").anchor(0.5f, 0).at(240, 602).hidden();
  left.liquid = add<Sprite>("blue_magic_magic.png").at(kOffTable).hidden();
  right.liquid = add<Sprite>("red_magic_magic.png").at(kOffTable).hidden();
  left.bottle = add<Sprite>("9_magic_botal1_magic.png").at(kOffTable).rotation(kBottleTilt).hidden();
  left.stream = addUnseen("purple_liquid_magic.plist", {268, 655}).z(101);
  left.smoke = addUnseen("purple_smoke_magic.plist", {233, 602}).z(101);
  right.bottle = add<Sprite>("10_magic_botal1_magic.png").at(kOffTable).rotation(kBottleTilt).hidden();
  right.stream = addUnseen("green_liquid_magic.plist", {535, 655}).z(101);
  right.smoke = addUnseen("green_smoke_magic.plist", {500, 602}).z(101);
  Potion = add<Sprite>("13_banana1_magic.png").at(kCentre).hidden();
}

// The strokes are joined in the order they are added here. The layer waits at scale 0 until
// raisePotion() opens it.
void Medusa_Magic::buildPaper() {
  Dot_Layer = add<Layer>().scale(0);
  Dot_Layer->add<Sprite>("paper_magic.png").at(kCentre);
  addStroke("green_dot_magic.png", {450, 606}, {272, 459}, "green_magic.png", {359, 537}, {57, 254, 0, 255});
  addStroke("red_dot_magic.png", {296, 601}, {502, 478}, "red_magic.png", {399, 542}, {224, 2, 6, 255});
  addStroke("purple_dot_magic.png", {379, 725}, {379, 396}, "perpul_magic.png", {380, 562}, {141, 0, 248, 255});
}

void Medusa_Magic::addStroke(const char* dot, Point from, Point to, const char* image, Point at, Colour colour) {
  strokes.push_back({.firstDot = Dot_Layer->add<Sprite>(dot).at(from).hidden(),
                     .secondDot = Dot_Layer->add<Sprite>(dot).at(to).hidden(),
                     .image = Dot_Layer->add<Sprite>(image).at(at).hidden(),
                     .colour = colour});
}

void Medusa_Magic::buildTools() {
  for (int k = kStand; k <= kPotionBottle; ++k)
    Tool_Icon[k] = add<Sprite>(numbered("panel_tool_magic_%d.png", k)).parked();
  // One picture serves both bowls, and one wand both lighting and stirring.
  Bowl_Drag = add<Sprite>("bowl_magic.png").at(kOffTable).hidden();
  Wand = add<Sprite>("6_Magic_Stick_magic.png").at(kOffTable).hidden();
  Wand->add<Particles>("All_tool_final_pa_magic.plist").at(63, 324).scale(0.4f).endless();
  Band_Draw = add<DrawNode>();
  Drag_Tip = add<DragTip>().parked().z(20);
}

// Touches.

void Medusa_Magic::touchBegan() {
  if (isLocked()) return;
  // Later tools may already lie on the tray, but only the current one answers.
  if (step == Step::PickTool && isTouching(Tool_Icon[tool])) return pickTool();
  // Once the last stroke is joined, strokesJoined is one past the end of the list. The index stays
  // valid only because the lock is then left shut.
  if (step == Step::PickDot && isTouching(strokes[strokesJoined].firstDot)) pickDot();
}

void Medusa_Magic::touchMoved() {
  if (step == Step::HoldTool) return carryTool();
  if (step == Step::DrawStroke) drawStroke();
}

void Medusa_Magic::touchEnded() {
  if (step == Step::HoldTool) return returnTool();
  if (step == Step::DrawStroke) abandonStroke();
}

// The tray and the tool in hand.

void Medusa_Magic::panel_move_method(int set) {
  // A number outside the table leaves the tray and the zone as they are.
  if (set < 1 || set > kTraySets.size()) return;
  const TraySet& tray = kTraySets[set];
  // For set 3, tools 1 and 2 go off the table, then tools 3, 4 and 5 take x 320, 466 and 600.
  // Icons after those stay where they were.
  int k = kStand;
  while (k < tray.firstTool) Tool_Icon[k++]->setPosition(kOffTable);
  for (const Point at : tray.places) Tool_Icon[k++]->setPosition(at);
  Drop_Zone->setPosition(tray.dropAt);
  Drop_Zone->setScale(tray.dropScale);
  OneWayHand(tray.hint);
}

/// What follows the finger: a larger picture for some tools, the tray icon itself for the rest.
Sprite* Medusa_Magic::inHand() const {
  switch (tool) {
    case kLeftBowl:
    case kRightBowl: return Bowl_Drag;
    case kLightingWand:
    case kStirringWand: return Wand;
    case kBlueLiquid: return left.liquid;
    case kRedLiquid: return right.liquid;
    case kPurpleBottle: return left.bottle;
    case kGreenBottle: return right.bottle;
    default: return Tool_Icon[tool];
  }
}

void Medusa_Magic::pickTool() {
  acceptPick();
  step = Step::HoldTool;
  // Taken from the icon, because a separate picture for the hand may still be off the table.
  Pick_Home = Tool_Icon[tool]->position();
  // The order matters: for tools without a picture of their own, inHand() is this same icon, and
  // the next line has to show it again.
  Tool_Icon[tool]->setVisible(false);
  inHand()->setVisible(true);
  if (tool == kStirringWand) audio::loop("Magic_magic.mp3");
}

void Medusa_Magic::carryTool() {
  inHand()->setPosition(touchPoint);
  // Leaves before the zone is tested, so the stirring wand is never dropped.
  if (tool == kStirringWand) return stir();
  Drag_Tip->setPosition(tool == kLightingWand ? touchPoint + kWandTip : touchPoint);
  if (Drag_Tip->overlaps(Drop_Zone)) dropTool();
}

void Medusa_Magic::returnTool() {
  step = Step::PickTool;
  if (tool == kStirringWand) audio::stopEffects();
  // The wand's entry points to the left candle, which is wrong once that one is lit.
  const int hint = tool == kLightingWand && Lit_Count > 0 ? kNoHint : kHintAfterMiss[tool];
  // The icon is shown after the hiding, since the two may be the same sprite.
  inHand()->run(
      flyHome(), hide(), [icon = Tool_Icon[tool]] { icon->setVisible(true); }, offerHint(hint));
}

/// The tool has done its work and stops following the finger. The lock stays shut until its chain has played out.
void Medusa_Magic::letGo(Tool next) {
  step = Step::PickTool;
  tool = next;
}

void Medusa_Magic::dropTool() {
  // Kept in a copy because letGo() changes `tool`. The potion bottle has no successor, so
  // raisePotion() ends the hold itself.
  const Tool dropped = tool;
  if (dropped != kPotionBottle) letGo(static_cast<Tool>(dropped + 1));
  audio::play("bubble_pop.mp3");
  audio::play(dropped == kLightingWand ? "fire_start.mp3" : "jumping.mp3");
  switch (dropped) {
    case kStand: return putUpStand();
    case kLeftBowl: return placeBowl(left, 3);
    case kRightBowl: return placeBowl(right, 4);
    case kLeftCandle: return placeCandle(left, dropped, 5);
    case kRightCandle: return placeCandle(right, dropped, 6);
    case kLightingWand: return lightCandle();
    case kBlueLiquid: return addLiquid(left, 9);
    case kRedLiquid: return addLiquid(right, 10);
    case kPurpleBottle: return pourBottle(left, "9_magic_botal%d_magic.png", 11);
    case kGreenBottle: return pourBottle(right, "10_magic_botal%d_magic.png", 12);
    case kApple: return sinkApple();
    // Not reached by dragging, as stir() finishes this tool.
    case kStirringWand: return;
    case kPotionBottle: return raisePotion();
  }
}

/// The step's praise.
Action Medusa_Magic::applaud(Point at) {
  return [this, at] { ToolEnd(at); };
}

/// How every tool's chain ends. The first of a pair of bowls, candles or flames earns no tick.
Action Medusa_Magic::praiseThenOffer(Point at, bool ticks, int set) {
  // Touches open last, 0.1 s after the tray is laid, so that no tool can be picked before its
  // place and its zone are set.
  const Action tick = [this, ticks] {
    if (ticks) listCall();
  };
  const Action layTray = [this, set] { panel_move_method(set); };
  return sequence(applaud(at), wait(0.5f), tick, wait(0.3f), layTray, wait(0.1f), [this] { TouchManage(); });
}

// What each tool does.

void Medusa_Magic::putUpStand() {
  Tool_Icon[kStand]->setVisible(false);
  Stand->run(hop());
  Stand_Up->run(hop());
  after(0.5f, praiseThenOffer(Stand->position(), true, 2));
}

void Medusa_Magic::placeBowl(const Burner& side, int nextSet) {
  Bowl_Drag->setVisible(false);
  // The next pick shows this sprite before the finger has moved, so it must not still be lying at
  // the last drop.
  Bowl_Drag->setPosition(kOffTable);
  side.bowl->run(hop());
  // Compares addresses: only the right bowl, the second of the pair, earns the tick.
  after(0.5f, praiseThenOffer(side.bowl->position(), &side == &right, nextSet));
}

void Medusa_Magic::placeCandle(const Burner& side, Tool candle, int nextSet) {
  // The candle is passed in because `tool` already names the next one.
  Tool_Icon[candle]->setVisible(false);
  side.candle->run(hop());
  after(0.5f, praiseThenOffer(side.candle->position(), &side == &right, nextSet));
}

void Medusa_Magic::lightCandle() {
  // The first drop makes the count 1 and lights the left candle, the second makes it 2 and lights
  // the right.
  const bool bothLit = ++Lit_Count == 2;
  const Burner& side = bothLit ? right : left;
  // dropTool() has already moved on to the blue liquid; this takes the wand back for the second
  // candle.
  if (!bothLit) tool = kLightingWand;
  side.fire->setVisible(true);
  side.fireShadow->run(fadeIn(0.3f));
  // With the tip 112 above, the left position puts it at (251, 406), just under the flame at (247,
  // 425).
  Wand->setPosition(bothLit ? 519 : 251, 294);
  Wand->run(wait(0.1f), flyBack(Pick_Home), hide());
  Tool_Icon[kLightingWand]->after(0.6f, show());
  after(0.3f, praiseThenOffer(side.fire->position(), bothLit, bothLit ? 8 : 7));
}

void Medusa_Magic::addLiquid(const Burner& side, int nextSet) {
  // The liquid hops for 0.5 s and sinks for another 0.5 s. The bowl's filling grows and the splash
  // shows during the sinking, and the praise follows at 1.1 s.
  side.liquid->setPosition(Drop_Zone->position());
  side.liquid->run(hopAndSink());
  side.inside->after(0.5f, scaleTo(0.5f, 1));
  side.splash->after(0.5f, showFor(0.5f));
  after(1.1f, praiseThenOffer(side.inside->position(), true, nextSet));
}

/// Image 1 is the corked bottle, image 2 the bottle tipped over the bowl.
void Medusa_Magic::pourBottle(const Burner& side, const char* images, int nextSet) {
  const auto becomes = [bottle = side.bottle, images](int image) {
    return [=] { bottle->setImage(numbered(images, image)); };
  };
  // The bottle arrives at 0.5 s, stays tipped until 1.5 s and is back at 2 s, when the praise
  // starts. The stream, from 0.6 to 1.4 s, and the smoke, from 0.7 to 1.5 s, both fall within the
  // tipped second.
  side.bottle->run(spawn(jumpTo(0.5f, Drop_Zone->position(), 50), rotateTo(0.5f, 0)), becomes(2), wait(1), becomes(1),
                   spawn(moveTo(0.5f, Pick_Home), rotateTo(0.5f, kBottleTilt)), hide());
  side.stream->run(
      wait(0.6f), [] { audio::loop("pouring-milk.mp3"); }, showFor(0.8f), [] { audio::stopEffects(); });
  side.smoke->after(0.7f, showFor(0.8f));
  after(2, praiseThenOffer(side.inside->position(), true, nextSet));
}

void Medusa_Magic::sinkApple() {
  Tool_Icon[kApple]->setVisible(false);
  Apple->run(hopAndSink());
  left.splash->after(0.5f, showFor(0.5f));
  after(1, praiseThenOffer(Apple->position(), true, 13));
}

/// Waving the wand anywhere counts.
void Medusa_Magic::stir() {
  // The 196th move completes the stirring. Putting the wand down does not reset the count, so the
  // child can carry on where she stopped.
  if (++Stir_Progress < kStirMoves) return;
  // The finger is still down, but after letGo() its lifting no longer reaches returnTool(), so the
  // loop has to be stopped here.
  audio::stopEffects();
  letGo(kPotionBottle);
  Wand->run(flyBack(Pick_Home), hide());
  Tool_Icon[kStirringWand]->after(0.5f, show());
  // The bottle is on the tray already, so no new set is laid.
  run(
      wait(0.5f), applaud(kCentre), wait(0.5f), [this] { listCall(); }, wait(0.4f),
      offerHint(kHintAfterMiss[kPotionBottle]));
}

void Medusa_Magic::raisePotion() {
  // Ends the hold, or further moves would drop the bottle again.
  step = Step::PickDot;
  Tool_Icon[kPotionBottle]->setVisible(false);
  Potion->run(hop(), wait(0.1f), jumpTo(0.1f, {384, 815}, 10));
  Dot_Layer->run(
      wait(0.5f), sound("pop_up_open.mp3"), backIn(scaleTo(0.5f, 1)), [this] { beckon(strokes.front().firstDot); },
      wait(0.1f), [this] { TouchManage(); });
}

// The sparkle on the paper.

void Medusa_Magic::pickDot() {
  acceptPick();
  step = Step::DrawStroke;
  settle(strokes[strokesJoined].firstDot);
  beckon(strokes[strokesJoined].secondDot);
}

void Medusa_Magic::drawStroke() {
  const Stroke& stroke = strokes[strokesJoined];
  Drag_Tip->setPosition(touchPoint);
  // Cleared before the test, so that the band is gone when the stroke is joined as well as before
  // each redraw.
  Band_Draw->clear();
  if (Drag_Tip->overlaps(stroke.secondDot)) return joinStroke();
  // The dot's position is local to the paper's layer and the finger's is not. They agree because
  // the layer is not shifted and is at full scale by now.
  Band_Draw->drawSegment(stroke.firstDot->position(), touchPoint, 3, stroke.colour);
}

void Medusa_Magic::joinStroke() {
  // The reference keeps the stroke just joined, while the index already names the next.
  const Stroke& stroke = strokes[strokesJoined++];
  audio::play("Button_Drop_Sound.mp3");
  step = Step::PickDot;
  settle(stroke.secondDot);
  hideAll({stroke.firstDot, stroke.secondDot});
  stroke.image->setVisible(true);
  // The last stroke leaves its praise to fillPotion() and has no next dot to beckon.
  if (strokesJoined == std::ssize(strokes)) return fillPotion(stroke.image->position());
  run(
      wait(0.1f), applaud(stroke.image->position()), wait(0.8f), [this] { beckon(strokes[strokesJoined].firstDot); },
      wait(0.1f), [this] { TouchManage(); });
}

// strokesJoined is unchanged, so the same stroke starts again from its first dot, and earlier ones
// stay joined.
void Medusa_Magic::abandonStroke() {
  step = Step::PickDot;
  TouchManage();
  Band_Draw->clear();
  settle(strokes[strokesJoined].secondDot);
  beckon(strokes[strokesJoined].firstDot);
}

/// The lock never opens again.
void Medusa_Magic::fillPotion(Point praisePlace) {
  // The shore's potion has this picture too. The pop uncovers that scene, which was made ready for
  // the potion when this one was pushed.
  const Action fill = [this] { Potion->setImage("13_banana2_magic.png"); };
  run(
      wait(0.1f), fill, applaud(praisePlace), wait(0.5f), [this] { listCall(); }, wait(1.3f), [] { director::pop(); });
}

}  // namespace fw
