/*
 * Plays a long cooking game, from washing fruit through pizza and shake to coffee, as a chain of
 * single awaited steps. `touchBegan` ties each value of `step` to one node and one task, and
 * `onTap` shuts input by going to `Watch` before it runs the task. A task either animates and lets
 * `allow` open the next step after a delay, or hands a `Load` to `carry`, whose drop on the target
 * runs the follow-up task. `bringIn` and `clearAway` move the props between tasks and often open
 * the next step themselves. Nearly everything is timed by fixed delays, so changing one duration
 * means checking those that follow it. `dropZone`, `fruitTray` and `loopSound` are reused from
 * task to task and must be set up anew for each.
 */
#include "activities/royal_wedding/foods.h"

#include <utility>

#include "engine/core/random.h"

namespace fw {
namespace {

struct Hint {
  Point from;
  Point to;
};
// A hint whose two ends are the same asks for a tap, and the others for a drag.
constexpr Hint tapAt(Point at) { return {at, at}; }
// The index is the number passed to `allow` and `handoneway`, so an entry put in the middle would
// shift the hints after it.
constexpr Numbered<Hint, 23> kHints{{
    {{637, 293}, {406, 556}},  // 1: fruit to the sink
    tapAt({609, 791}),         // 2: the tap
    tapAt({409, 673}),         // 3: the washed fruit
    tapAt({409, 673}),         // 4: the same
    tapAt({445, 509}),         // 5: the banana
    {{436, 214}, {382, 483}},  // 6: knife to the banana
    {{136, 165}, {550, 480}},  // 7: sauce to the pizza
    tapAt({111, 621}),         // 8: a topping
    tapAt({629, 549}),         // 9: the lid
    {{130, 430}, {631, 554}},  // 10: mango to the blender
    tapAt({153, 484}),         // 11: the milk's cap
    {{153, 484}, {551, 534}},  // 12: milk to the blender
    tapAt({628, 279}),         // 13: the switch
    {{620, 542}, {123, 504}},  // 14: jar to the glass
    {{155, 241}, {445, 662}},  // 15: beans to the grinder
    tapAt({466, 441}),         // 16: the handle
    {{117, 485}, {559, 596}},  // 17: spoon to the pot
    {{212, 570}, {464, 373}},  // 18: pot to the stove
    tapAt({639, 438}),         // 19: the knob
    {{472, 536}, {159, 425}},  // 20: pot off the stove
    tapAt({449, 431}),         // 21: the knife
    {{211, 247}, {391, 313}},  // 22: pot to the cup
    {{230, 327}, {361, 330}},  // 23: cream to the cup
}};

/// A fruit's cut, in seconds from the tap.
struct Cutting {
  const char* image;
  float fruitJumps;
  float knifeLeaves;
  // Unlike its neighbours this is a duration, not a moment: how long the knife takes to draw back
  // once it has set off.
  float knifeTravel;
  float slicesShow;
  float praise;
  float trayLeaves;
  /// From then to the next thing to cut.
  float pause;
};
// For the kiwi the cut fruit jumps at 1.2 seconds for 0.2, and the slices replace it on the tray
// at 1.4. Praise follows at 2.3, the tray leaves at 3.3, and the next fruit comes 1.5 later, at
// 4.8. In each row `slicesShow` is `fruitJumps` plus the 0.2 of the jump.
constexpr Numbered<Cutting, 3> kCuttings{{{"Kiwi__Cuted.png", 1.2f, 0.5f, 0.5f, 1.4f, 2.3f, 3.3f, 1.5f},
                                          {"Tomato_Cuted.png", 1.6f, 0.3f, 1, 1.8f, 2.1f, 2.5f, 1.2f},
                                          {"orange_Cuted.png", 1.2f, 0.3f, 0.5f, 1.4f, 2, 2, 1.2f}}};

constexpr Numbered<Point, 7> sliceSpot{
    {{638, 155}, {587, 134}, {650, 118}, {704, 145}, {682, 188}, {591, 184}, {634, 182}}};
// Spread over the knife's three seconds along the banana, so that the slices appear one after
// another behind it.
constexpr Numbered<float, 7> kSliceDelays{{0.7f, 1, 1.3f, 1.6f, 1.9f, 2.1f, 2.4f}};
constexpr Point kSaucePath[] = {{454, 547}, {573, 413}, {307, 530}, {548, 342},
                                {253, 473}, {423, 303}, {248, 357}, {267, 277}};

// `item` is the index of the heap on the tray and `timer` that of the picture revealed on the
// pizza. The two numberings differ, so both are needed.
struct Topping {
  int item;
  int timer;
  float percentPerTap;
  Point waitsAt{-893, 536};
  float betweenTaps = 0.5f;
  float closesAfter = 0.5f;
};
// Listed in the order in which they are offered. The percentage sets the number of taps: 50 takes
// two, 20 takes five, and 18 takes six. 19.9 takes six as well, since five give only 99.5.
constexpr Numbered<Topping, 6> kToppings{
    {{2, 1, 18, {-891, 531}},
     {.item = 6, .timer = 6, .percentPerTap = 50, .betweenTaps = 0.8f, .closesAfter = 1},
     {3, 2, 18, {-878, 530}},
     {4, 3, 19.9f},
     {5, 4, 20},
     {1, 5, 50}}};

constexpr Numbered<Point, 4> kGlassOnTable{{{430, 194}, {427, 154}, {460, 246}, {428, 194}}};
constexpr Numbered<Point, 9> kPizzaOnTable{
    {{631, 271}, {634, 266}, {627, 275}, {637, 273}, {635, 273}, {637, 275}, {635, 273}, {635, 274}, {637, 272}}};

// Both are values to be reached, not changes: the scale of the beans that remain and the absolute
// angle of the handle.
struct GrinderTurn {
  float beansLeft;
  float handleAngle;
};
// The last turn brings the beans to scale 0, which empties the grinder, and the number of rows is
// the number of turns asked for.
constexpr Numbered<GrinderTurn, 3> kTurns{{{0.9f, 90}, {0.6f, 190}, {0, 290}}};

constexpr Point kBasin{373, 588};
constexpr Point kJarHome{629, 396};
constexpr Point kLidHome{632, 472};
constexpr Point kJarContents{631, 365};
constexpr Point kSpoonBowl{34, -40};
// The pot's scale on the stove. It has to be passed to `jiggle` as well, which would otherwise set
// the pot back to full size.
constexpr float kSmallPot = 0.6f;

constexpr const char* kJumpSound = "jump_once.mp3";
constexpr const char* kFlashSound = "transition.mp3";
constexpr const char* kPourSound = "making_coconut_oil_pouring.mp3";

// Props are built about a thousand to one side and come in by one of these. The first fruit waits
// at {1592, 191} and lands at {593, 192}, where its water picture has been placed.
constexpr Point kLeft{-999, 1};
constexpr Point kRight{1001, 1};

// Moves by an amount and not to a place, so where a prop lands depends on where it stood. Each
// slide takes one second.
void slide(Point way, std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->run(backInOut(moveBy(1, way)));
}

template <class T, int N>
void slide(Point way, const Numbered<T*, N>& set) {
  for (Node* node : set) slide(way, {node});
}

template <class T, int N>
void setVisibility(const Numbered<T*, N>& set, bool visible) {
  for (Node* node : set) node->setVisible(visible);
}

/// The shaking of a machine at work.
void jiggle(Node* node, float size = 1) {
  // The node shakes about the place it has now, so it must be in position before the call. Both
  // movements run until `stopActions`, and they force the scale to `size` over and over.
  const Point at = node->position();
  node->run(forever(scaleTo(0.1f, size, size - 0.03f), scaleTo(0.1f, size)));
  node->run(forever(moveTo(0.1f, at - Point{1, 0}), moveTo(0.1f, at + Point{1, 0})));
}

// Never ends by itself: whoever starts it has to stop the node's actions.
Action quickBlink() { return forever(show(), fadeTo(0.1f, 100), fadeTo(0.1f, 255)); }

void appreciate_sound() {
  constexpr const char* kVoices[] = {"amazing.mp3",
                                     "awesome.mp3",
                                     "perfect.mp3",
                                     "fantastic.mp3",
                                     "great.mp3",
                                     "welldone.mp3",
                                     "wonderful.mp3",
                                     "you_are_very_telented.mp3",
                                     "you_have_got_skills.mp3",
                                     "excellent.mp3"};
  audio::play(kVoices[randomInt(0, 9)]);
}

void randomSound() {
  // Voice 4 is listed twice and so takes two of the eight entries. The upper bound of the draw is
  // the last index and must follow the length of the list.
  constexpr int kVoices[] = {1, 2, 3, 4, 4, 5, 6, 7};
  audio::play(numbered("appreciation_sound_%d.mp3", kVoices[randomInt(0, 7)]));
}

}  // namespace

ScenePtr Foods::createScene() { return std::make_unique<Foods>(); }

// The stage.

Foods::Foods() : StepActivity("FoodsView", kPraise) {
  buildDate();
  buildSink();
  buildBoard();
  buildPizza();
  buildShake();
  buildCoffee();
  buildOverlays();
  addBook("Food_Date_View_Note1.png", tickColumn(3, {546, 720}));
  book->button()->setGlobalZ(5);
  // The show starts from a timer, after all the props have been built.
  scheduleOnce(&Foods::flash, 0.1f);
}

template <int N>
Numbered<Sprite*, N> Foods::addSet(const char* images, const Point (&places)[N], Node* parent) {
  Numbered<Sprite*, N> set;
  // The places count from 0 and the set from 1. The number of pictures follows from the number of
  // places, and without a parent they go straight onto the scene.
  for (int k = 1; k <= N; ++k) set[k] = (parent ? parent : this)->add<Sprite>(numbered(images, k)).at(places[k - 1]);
  return set;
}

// The stream runs endlessly but hidden, so tasks turn it on and off by visibility alone.
Particles* Foods::addStream(const char* file, Point at) { return add<Particles>(file).at(at).endless().hidden(); }

void Foods::buildDate() {
  add<Sprite>("Food_bg_Date_lurvel.png").at(kCentre);
  // He waits off the left edge, mirrored by the negative scale. `seatPrince` gives him a positive
  // one when he takes his seat.
  princeSpine = add<Skeleton>("prince_Date.json").at(-929, -180).scale(-0.8f, 0.8f).timeScale(2).playing("Normal", 1);
  princeSpine->play("Arriving");
  princeSpine->hideSlots({"sitting_shadow", "sitting_leg_left", "sitting_leg_right", "prince_stone", "prince_durt",
                          "Face_Dust", "Face_Water", "Tube_1", "Tube_2"});
  princessSpine = add<Skeleton>("date_Princess.json").at(417, -110).scale(1.1f).timeScale(3).playing("Girl_Normal", 1);
  add<Sprite>("Food_bg_Table_lurvel.png").at(385, 182);
}

void Foods::buildSink() {
  // The sink is shrunk to nothing and grows behind the first white flash.
  washBg1 = add<Sprite>("Fruit_Wash_Bg1_lurvel.png").at(383, 511).scale(0);
  washBg2 = add<Sprite>("Fruit_Wash_Bg2_lurvel.png").at(512, 829).scale(0);
  fruitShadow = addSet("fruit%d_shadow.png", {{1586, 110}, {1587, 115}, {1596, 118}});
  fruit = addSet("fruit%d_lurvel.png", {{1592, 191}, {1595, 202}, {1595, 202}});
  waterDrop = addSet("water_drop.png",
                     {{315, 625}, {356, 585}, {381, 553}, {376, 629}, {442, 629}, {459, 594}, {437, 525}, {320, 575}});
  // The drops fall in an endless one-second loop from the start, 0.8 down and 0.2 back unseen.
  // Their opacity is 0, so opening and closing the tap only has to fade them in and out.
  for (Sprite* drop : waterDrop) {
    drop->setOpacity(0);
    drop->run(forever(show(), moveTo(0.8f, drop->position() - Point{0, 20}), hide(), moveTo(0.2f, drop->position())));
  }
  // These stand ready where the washed fruit will land, and are shown by `liftFruit`.
  fruitWater = addSet("fruit%d_water.png", {{593, 192}, {580, 192}, {593, 192}});
  setVisibility(fruitWater, false);
}

void Foods::buildBoard() {
  makeBg = addSet("Make_Bg%d_lurvel.png", {{386, 506}, {443, 402}, {433, 169}, {433, 169}, {446, 456}});
  for (Sprite* part : makeBg) part->setScale(0);
  fruitTray = add<Sprite>("Fruit_tray_lurvel.png").at(1643, 152);
  // The kiwi is already at its place on the board. The other two wait to the right and slide in
  // one at a time.
  cutFruit = addSet("cutFruit_%d_lurvel.png", {{433, 455}, {1427, 459}, {1427, 459}});
  cutFruit[kKiwi]->setScale(0);
  banana1 = add<Sprite>("Banana1_lurvel.png").at(451, 444).hidden();
  banana2 = add<Sprite>("Banana2_lurvel.png").at(1452, 452);
  trayFruit = addSet("tray_fruit_%d.png", {{633, 156}, {637, 155}, {640, 157}, {-360, 157}, {-360, 157}, {-893, 536}});
  // The sixth heap is left out because it waits off the left edge. The others get their scale back
  // when they are cut or brought in as toppings.
  for (int k = 1; k <= 5; ++k) trayFruit[k]->setScale(0);
  bananaSlice =
      addSet("Cuted_banana.png", {{344, 435}, {386, 432}, {418, 427}, {454, 420}, {494, 421}, {533, 434}, {559, 429}});
  setVisibility(bananaSlice, false);
}

void Foods::buildPizza() {
  pizzaBase = addSet("Pizza_Base%d_lurvel.png", {{445, 332}, {442, 348}, {-834, 95}});
  pizzaBase[kDough]->setOpacity(0);
  pizzaBase[kSauce]->setOpacity(0);
  for (const int k : {1, 6, 2, 3, 5, 4}) {
    const std::string image = numbered(k == 6 ? "decorate_use.png" : "pizza_decoUse%d_lurvel.png", k);
    toppingTimer[k] = add<ProgressTimer>(image, ProgressTimer::Fill::Radial).at(437, k == 4 ? 343 : 336);
  }
  pizzaDecoration = addSet(
      "pizza_decoration%d_lurvel.png",
      {{371, 313}, {371, 323}, {373, 321}, {376, 319}, {373, 318}, {376, 320}, {376, 317}, {377, 317}, {377, 316}});
  for (Sprite* layer : pizzaDecoration) layer->setScale(0);
}

void Foods::buildShake() {
  mangoThumb = add<Sprite>("Mango_Thumb_lurvel.png").at(129, 342).hidden();
  // Hiding the layer hides the whole blender at once, while its parts keep their own visibility
  // for later.
  blenderLayer = add<Layer>().hidden();
  mixBase = addSet("Mix_base%d_lurvel.png",
                   {{628, 274}, {627, 253}, kJarContents, kJarContents, {619, 449}, kJarHome, kLidHome}, blenderLayer);
  // Milk and shake are flattened to height 0, so that growing them to full scale looks like a
  // rising level.
  mixBase[kMilk]->setScaleY(0);
  mixBase[kShake]->setScaleY(0);
  mixBase[kMangoPieces]->setVisible(false);
  mixBase[kLid]->setZ(5);
  milkBox = addSet("Milk_Box_%d_lurvel.png", {{-872, 270}, {-876, 374}, {-852, 428}});
  milkParticle = addStream("Milk_Pl.plist", {483, 557});
  foodGlass[1] = add<Sprite>("Food_glass1_lurvel.png").at(-873, 343);
  // Height 0 and an anchor near the bottom make the shake in the glass rise from below as
  // `pourShake` scales it up.
  foodGlass[2] = add<Sprite>("Food_glass2_lurvel.png").at(118, 275).scale(0.95f, 0).anchor(0.5f, 0.2f);
  foodGlass[3] = add<Sprite>("Food_glass3_lurvel.png").at(154, 423).hidden();
  foodGlass[4] = add<Sprite>("Food_glass4_lurvel.png").at(-882, 347).scale(1.08f, 1).globalZ(5);
  mangoParticle = addStream("mango_pl_lurvel.plist", {188, 486});
}

void Foods::buildCoffee() {
  seedTray = addSet("Seed_Tray%d_lurvel.png", {{406, 362}, {140, 118}, {448, 612}, {-903, 429}, {177, 382}});
  // Only the spoon is visible from the start, and it waits off the left edge. The rest would stand
  // in the middle of the earlier scenes.
  for (Sprite* part : seedTray) part->setVisible(part == seedTray[kSpoon]);
  seedTray[3]->setZ(1);
  crushMachine = addSet("Crush_Machine%d_lurvel.png", {{455, 283}, {458, 469}, {458, 567}, {467, 397}});
  setVisibility(crushMachine, false);
  stove = addSet("Stuve_%d_lurvel.png", {{1556, 427}, {1635, 431}, {449, 540}, {495, 539}, {542, 540}});
  // The three flames already lie in place under the pot, and `lightStove` shows them one by one.
  hideAll({stove[3], stove[4], stove[5]});
  jugCoffee = addSet("JugCoffe_%d_lurvel.png", {{1570, 384}, {1562, 385}, {1563, 386}, {1563, 384}});
  jugCoffee[kGrounds]->setScale(0);
  cup = addSet("cup%d_lurvel.png", {{352, 265}, {369, 313}, {353, 329}, {352, 328}, {-802, 302}});
  for (Sprite* part : cup) part->setVisible(part == cup[kCreamJug]);
  cup[kCupCoffee]->setScale(0);
  cup[kCupCream]->setScale(0);
}

void Foods::buildOverlays() {
  seedsParticle = addStream("seeds_pl.plist", {430, 631});
  seedsParticle->setScaleY(1.1f);
  washParticle = addStream("washingfruit.plist", {392, 767});
  coffeeParticle = addStream("coofeee_pl.plist", {379, 401});
  heartsParticle = addStream("herats.plist", {373, 508});
  starParticle = add<Particles>("round_big_star.plist").at(490, 366).duration(0.5f).stopped();
  // An unseen rectangle that tasks move and scale over whatever is the target just then. Some
  // steps test it for taps, others for drops. It begins over the sink, for the fruit.
  dropZone = add<Sprite>("CloseSelected.png").at(470, 394).scale(4, 3).hidden();
  whiteScreen = add<Sprite>("white_screen_fablewyn.png").at(kCentre).globalZ(10).hidden();
  pointer = add<ScenePointer>().at(418, 639).scale(0.8f).rotation(50).z(20).hidden();
  pointer->setImage("common_pointer.png");
}

void Foods::flash() {
  bgLoop.loop("princess_bg.mp3");
  princessSpine->run(wait(0.5f), moveTo(2, {694, -210}));
  heartsParticle->run(show(), wait(7), hide());
  // The white lasts from 7 to 7.5 seconds and has faded by 8. The sink grows at 7.1, so it is
  // there when the view clears.
  whiteFlash(7, 0.5f, sequence(sound(kFlashSound), [this] { bgLoop.stop(); }));
  for (Sprite* part : {washBg1, washBg2}) part->after(7.1f, scaleTo(0.1f, 1));
  // Three seconds of waiting, two of walking and one more pause, so he sits down at 6, before the
  // flash.
  princeSpine->run(wait(3), moveTo(2, {71, -180}), wait(1), [this] { seatPrince(); });
  // Half a second after the white has gone the first fruit sets off.
  bringIn(In::Fruit, 8.5f);
}

void Foods::seatPrince() {
  princeSpine->setPosition(670, -220);
  princeSpine->setScaleX(1);
  princeSpine->play("Seated");
  princeSpine->showSlots({"sitting_leg_left", "sitting_leg_right"});
  princessSpine->hideSlots({"left_leg", "right_leg"});
}

void Foods::whiteFlash(float delay, float hold, Action beforeFade, Action afterFade) {
  // `beforeFade` runs while the screen is still fully white and `afterFade` when the view is
  // clear. Callers time their changes of scene to fall within `hold`. The closing fade-in happens
  // while hidden and makes the screen opaque again for the next flash.
  whiteScreen->run(wait(delay), show(), wait(hold), std::move(beforeFade), fadeOut(0.5f), std::move(afterFade), hide(),
                   fadeIn(0.1f));
}

// Touches.

void Foods::touchBegan() {
  switch (step) {
    case Step::Watch:
    // During an animation or a drag a new touch does nothing. `Watch` takes the place of a lock
    // here.
    case Step::Carry: return;
    case Step::PickFruit: return onTap(fruit[fruitNo], &Foods::pickFruit);
    case Step::OpenTap: return onTap(washBg2, &Foods::openTap);
    case Step::CloseTap: return onTap(washBg2, &Foods::closeTap);
    case Step::LiftFruit: return onTap(fruit[fruitNo], &Foods::liftFruit);
    case Step::TakeKnife: return onTap(makeBg[kRestingKnife], &Foods::takeKnife);
    case Step::PickKnife: return onTap(makeBg[kKnife], &Foods::pickKnife);
    case Step::Cut: return onTap(makeBg[kKnife], &Foods::cut);
    case Step::OpenBanana: return onTap(banana2, &Foods::openBanana);
    case Step::DropPeel: return onTap(banana2, &Foods::dropPeel);
    case Step::TakeBananaKnife: return onTap(makeBg[kRestingKnife], &Foods::takeBananaKnife);
    case Step::SliceBanana: return onTap(makeBg[kKnife], &Foods::sliceBanana);
    case Step::PickSauce: return onTap(pizzaBase[kBottle], &Foods::pickSauce);
    case Step::AddTopping: return onTap(trayFruit[kToppings[toppingNo].item], &Foods::addTopping);
    case Step::OpenLid: return onTap(dropZone, &Foods::openLid);
    case Step::PickMango: return onTap(fruitTray, &Foods::pickMango);
    case Step::OpenMilk: return onTap(milkBox[kCap], &Foods::openMilk);
    case Step::PickMilk: return onTap(milkBox[kCarton], &Foods::pickMilk);
    case Step::CloseLid: return onTap(dropZone, &Foods::closeLid);
    case Step::StartBlender: return onTap(dropZone, &Foods::startBlender);
    case Step::StopBlender: return onTap(dropZone, &Foods::stopBlender);
    case Step::PickJar: return onTap(mixBase[kJar], &Foods::pickJar);
    case Step::PickBeans: return onTap(fruitTray, &Foods::pickBeans);
    case Step::Grind: return onTap(crushMachine[kHandle], &Foods::grind);
    case Step::PickSpoon: return onTap(seedTray[kSpoon], &Foods::pickSpoon);
    case Step::PickPot: return onTap(jugCoffee[kPot], &Foods::pickPot);
    case Step::LightStove: return onTap(stove[kKnob], &Foods::lightStove);
    // Turning the stove off silences the kitchen before the praise, so it makes no tap of its own.
    case Step::StopStove: return onTap(stove[kKnob], &Foods::stopStove, false);
    case Step::ServePot: return onTap(jugCoffee[kPot], &Foods::liftPot);
    case Step::PourCoffee: return onTap(jugCoffee[kPot], &Foods::pickCoffee);
    case Step::PickCream: return onTap(cup[kCreamJug], &Foods::pickCream);
  }
}

void Foods::onTap(const Node* node, void (Foods::*task)(), bool tapSound) {
  if (!isTouching(node)) return;
  // Set before the task runs, because a task may choose a step of its own, as `carry` and
  // `openLid` do. Set afterwards, it would wipe that out.
  step = Step::Watch;
  handHide();
  if (tapSound) audio::play(kTapSound);
  (this->*task)();
}

void Foods::carry(Load next) {
  // The load is kept after the drop, and tasks such as `dropMango` and `pourMilk` still read the
  // home of its first piece from it.
  load = std::move(next);
  step = Step::Carry;
}

void Foods::followFinger() {
  // The offsets keep the pieces in their arrangement around the finger, such as the lid 80 above
  // the jar. Tasks with several pieces call this at once, so that they gather before the first
  // move.
  for (const Piece& piece : load.pieces) piece.node->setPosition(touchPoint + piece.offset);
}

void Foods::touchMoved() {
  if (step != Step::Carry) return;
  followFinger();
  // Only the first piece is tested against the target, so the order in the list matters: the jar,
  // pot or tray comes first and its contents after it.
  if (!load.pieces.front().node->overlaps(load.target)) return;
  // Input is shut before the drop task runs, so that the task can set `Carry` again if the drop is
  // not to count yet, as `setPotOnStove` does.
  step = Step::Watch;
  (this->*load.onDrop)();
}

void Foods::touchEnded() {
  if (step != Step::Carry) return;
  step = Step::Watch;
  loopSound.stop();
  // This has to come before the return sound, which it would cut off as well.
  if (load.missSilencesAll) audio::stopEffects();
  audio::play(kBackSound);
  // Only the sauce bottle is tilted while it is carried, so only its miss has something to turn
  // back.
  if (load.retry == Step::PickSauce) pizzaBase[kBottle]->setRotation(0);
  for (const Piece& piece : load.pieces) piece.node->run(backOut(moveTo(0.5f, piece.home)));
  // The step opens again when the half second of flight is over, after `onBack` has restored what
  // the pick had changed. Until then no other load can take the place of this one.
  after(0.5f, [this] {
    if (load.onBack) load.onBack();
    step = load.retry;
  });
}

// Arrivals, departures and hints.

void Foods::bringIn(In stage, float delay) {
  // There is room for one pending arrival. A second call before the first has fired would change
  // what the first brings in. Departures work the same way.
  inStage = stage;
  scheduleOnce(&Foods::toolIN, delay);
}

void Foods::clearAway(Out stage, float delay) {
  outStage = stage;
  scheduleOnce(&Foods::toolOUT, delay);
}

void Foods::toolIN() {
  audio::play("tool_come.mp3");
  switch (inStage) {
    case In::Fruit:
      // When the last fruit has been washed, the cutting board comes instead of another fruit.
      if (fruitNo > kOrange) return showBoard();
      slide(kLeft, {fruit[fruitNo], fruitShadow[fruitNo]});
      return allow(Step::PickFruit, 1, 1);
    // Opens no step, as the tray comes in the middle of a cut and the timing of `cut` carries on
    // by itself.
    case In::Tray: return slide(kLeft, {fruitTray});
    case In::NextToCut:
      // The cut number moves on here, so from now on the knife, the timings and the departure all
      // refer to the new fruit.
      slide(kLeft, {cutFruit[++cutNo]});
      makeBg[kCutMarker]->run(quickBlink());
      return allow(Step::PickKnife, 1.1f);
    case In::Banana: slide(kLeft, {banana2}); return allow(Step::OpenBanana, 1.1f, 5);
    case In::Knife:
      showAt(makeBg[kRestingKnife], {1433, 169});
      slide(kLeft, {makeBg[kRestingKnife]});
      return allow(Step::TakeBananaKnife, 1.1f, 6);
    case In::Sauce: slide(kRight, {pizzaBase[kBottle]}); return allow(Step::PickSauce, 1, 7);
    case In::Topping: return bringTopping();
    case In::Milk: slide(kRight, milkBox); return allow(Step::OpenMilk, 0.9f, 11);
    // Only two of the four parts come from the side. The other two are already in place, one empty
    // and one hidden.
    case In::Glass: return slide(kRight, {foodGlass[1], foodGlass[4]});
    case In::Pot:
      hideAll({jugCoffee[kGrounds], jugCoffee[kBrew]});
      // All four parts slide, the hidden ones too, so that they stay lined up inside the pot.
      slide(kLeft, jugCoffee);
      slide(kRight, {seedTray[kSpoon]});
      return allow(Step::PickSpoon, 1, 17);
    case In::Stove: slide(kLeft, {stove[1], stove[kKnob]}); return allow(Step::PickPot, 1, 18);
    case In::Coffee: return bringCoffee();
    case In::Cream: slide(kRight, {cup[kCreamJug]}); return allow(Step::PickCream, 1, 23);
  }
}

void Foods::toolOUT() {
  audio::play("woosh.mp3");
  switch (outStage) {
    case Out::Fruit:
      slide(kRight, {fruit[fruitNo], fruitShadow[fruitNo], fruitWater[fruitNo]});
      // Moves on only after the slide has been given to the old fruit.
      ++fruitNo;
      return bringIn(In::Fruit, 1.2f);
    case Out::Slices:
      slide(kRight, {fruitTray, trayFruit[cutNo]});
      // After the orange the knife goes too, since the banana has to be peeled before a knife is
      // wanted again.
      if (cutNo == kOrange) slide(kLeft, {makeBg[kKnife]});
      return bringIn(cutNo == kOrange ? In::Banana : In::NextToCut, kCuttings[cutNo].pause);
    case Out::Banana: return showDough();
    case Out::Sauce: slide(kLeft, {pizzaBase[kBottle]}); return bringIn(In::Topping, 1.1f);
    case Out::Topping:
      slide(kLeft, {trayFruit[kToppings[toppingNo].item], fruitTray});
      return toppingNo == kToppings.size() ? servePizza() : bringIn(In::Topping, 1.5f);
    case Out::MangoTray: slide(kLeft, {fruitTray}); return bringIn(In::Milk, 1.1f);
    case Out::Milk: slide(kLeft, milkBox); return allow(Step::CloseLid, 1, 9);
    case Out::BeanTray: slide(kLeft, {fruitTray}); return allow(Step::Grind, 1, 16);
    case Out::Grinder: slide(kRight, crushMachine); return bringIn(In::Pot, 1.2f);
    case Out::Spoon:
      slide(kLeft, {seedTray[kGroundCoffee], seedTray[kSpoon]});
      // Makes room for the stove. The parts stood between x 563 and 571 and end between 213 and
      // 221, which is where `pickPot` sends them back after a miss.
      for (const Jug part : {kGrounds, kWater, kPot}) jugCoffee[part]->after(1, moveBy(0.5f, {-350, 0}));
      return bringIn(In::Stove, 1.3f);
    case Out::Coffee: slide(kRight, {jugCoffee[kPot]}); return bringIn(In::Cream, 1.1f);
    case Out::Cream: return slide(kLeft, {cup[kCreamJug]});
  }
}

void Foods::allow(Step next, float delay, int hint) {
  // Step and hint come at the same moment, so the pointer does not invite a touch that would still
  // be ignored. Hint 0 means none.
  after(delay, [this, next, hint] {
    step = next;
    if (hint != 0) handoneway(hint);
  });
}

void Foods::handoneway(int hint) {
  // The arrow leans at the sink, and stands upright from then on.
  if (hint > 4) pointer->setRotation(0);
  pointer->HandOneWayRun(kHints[hint].from, kHints[hint].to);
}

void Foods::pizzaPL() {
  starParticle->setVisible(true);
  starParticle->restart();
  audio::play("magical_sound_1.mp3");
}

// Washing the fruit.

void Foods::pickFruit() {
  fruitShadow[fruitNo]->setVisible(false);
  carry({{{fruit[fruitNo], fruit[fruitNo]->position()}}, dropZone, &Foods::dropFruit, Step::PickFruit, true});
}

void Foods::dropFruit() {
  fruit[fruitNo]->setPosition(470, 356);
  // The fruit is first put at one fixed spot in front of the sink, so the jump looks the same
  // wherever it was let go.
  fruit[fruitNo]->run(sound(kJumpSound), jumpTo(0.3f, kBasin, 200));
  after(0.4f, praiseAt({385, 557}));
  allow(Step::OpenTap, 1, 2);
}

void Foods::openTap() {
  for (Sprite* drop : waterDrop) drop->after(0.5f, fadeIn(0.1f));
  loopSound.loop("water_tap.mp3");
  // The swaying uses places worked out from this one and not relative moves, so it does not drift
  // however long the tap runs.
  const Point at = fruit[fruitNo]->position();
  fruit[fruitNo]->run(forever(moveTo(0.3f, at + Point{20, 0}), moveTo(0.2f, at + Point{-10, 10}),
                              moveTo(0.3f, at - Point{0, 15}), sound("put.mp3"), wait(0.8f)));
  // The mud comes off under the water.
  after(2, [this] { fruit[fruitNo]->setImage(numbered("cutFruit_%d_lurvel.png", fruitNo)); });
  washParticle->setVisible(true);
  audio::play("appreciation_sound_2.mp3");
  // The fruit is washed at 2 seconds and the tap can be closed from 3, so it cannot be taken out
  // still muddy.
  allow(Step::CloseTap, 3, 2);
}

void Foods::closeTap() {
  for (Sprite* drop : waterDrop) drop->after(0.8f, fadeOut(0.1f));
  fruit[fruitNo]->stopActions();
  // Stopping the sway leaves the fruit anywhere along its path, so it is put back in the middle of
  // the basin.
  fruit[fruitNo]->after(0.1f, place(kBasin));
  loopSound.stop();
  washParticle->setVisible(false);
  audio::play("appreciation_sound_1.mp3");
  allow(Step::LiftFruit, 0.6f, 3);
}

void Foods::liftFruit() {
  // The fruit lands by its shadow and its water, which are shown just after, at 0.3 seconds, and
  // then leave together with it.
  fruit[fruitNo]->run(sound(kJumpSound), spawn(jumpTo(0.2f, {592, 191}, 200), rotateTo(0.3f, 90)));
  after(0.3f, [this] {
    showAll({fruitShadow[fruitNo], fruitWater[fruitNo]});
    ToolEnd({644, 192});
  });
  clearAway(Out::Fruit, 1.3f);
}

// Cutting.

void Foods::showBoard() {
  makeBg[kCutMarker]->setZ(1);
  makeBg[kKnife]->setZ(2);
  makeBg[kCutMarker]->run(forever(fadeTo(0.3f, 180), fadeTo(0.3f, 255)));
  whiteFlash(1.8f, 0.5f, sound(kFlashSound));
  // The parts grow while the screen is white, from 1.8 seconds on, and the knife can be taken from
  // the same moment.
  for (Sprite* part : {makeBg[kCounter], makeBg[kBoard], makeBg[kRestingKnife], makeBg[kCutMarker], cutFruit[kKiwi]}) {
    part->after(1.8f, scaleTo(0.1f, 1));
  }
  allow(Step::TakeKnife, 1.8f);
}

void Foods::takeKnife() {
  Sprite* knife = makeBg[kKnife];
  Sprite* resting = makeBg[kRestingKnife];
  resting->setVisible(false);
  knife->setVisible(true);
  knife->setScale(1);
  dropZone->setScale(1);
  // Moves the drop zone from the sink to the board and takes it back to its own size. It stays
  // there for all three fruits.
  dropZone->setPosition(446, 448);
  // The lying knife and the one in hand are two sprites. The pick swaps them at the same spot, and
  // after a miss `onBack` swaps them again.
  carry({{{knife, resting->position()}}, dropZone, &Foods::dropKnife, Step::TakeKnife, true, [knife, resting] {
           knife->setVisible(false);
           resting->setVisible(true);
         }});
}

// Later fruits use the knife in hand directly. Its home is a fixed place beside the board, so a
// miss puts it there and the lying knife plays no part.
void Foods::pickKnife() { carry({{{makeBg[kKnife], {171, 232}}}, dropZone, &Foods::dropKnife, Step::PickKnife, true}); }

void Foods::dropKnife() {
  Sprite* marker = makeBg[kCutMarker];
  if (cutNo != kKiwi) {
    marker->stopActions();
    marker->setVisible(false);
  }
  if (cutNo == kOrange) marker->after(0.6f, quickBlink());
  makeBg[kKnife]->setPosition(418, 345);
  makeBg[kKnife]->run(sound(kJumpSound), jumpTo(0.2f, {448, 365}, 100));
  allow(Step::Cut, 0.3f, 21);
}

void Foods::cut() {
  const Cutting& cutting = kCuttings[cutNo];
  makeBg[kCutMarker]->stopActions();
  makeBg[kCutMarker]->setVisible(false);
  // The tray starts at 0.2 and is in place at 1.2, the earliest `fruitJumps` in the table. A
  // smaller value there would let the fruit jump before the tray has arrived.
  bringIn(In::Tray, 0.2f);
  audio::play("cutfood_1.mp3");
  cutFruit[cutNo]->setImage(cutting.image);
  after(0.3f, praiseAt({439, 435}));
  cutFruit[cutNo]->run(wait(cutting.fruitJumps), jumpTo(0.2f, {638, 154}, 100), sound(kJumpSound), hide());
  makeBg[kKnife]->after(cutting.knifeLeaves, backOut(moveTo(cutting.knifeTravel, {110, 249})));
  trayFruit[cutNo]->run(wait(cutting.slicesShow), scaleTo(0.1f, 1),
                        repeat(2, scaleTo(0.2f, 1, 1.1f), scaleTo(0.1f, 1)));
  after(cutting.praise, praiseAt({649, 159}));
  clearAway(Out::Slices, cutting.trayLeaves);
}

void Foods::openBanana() {
  // The peeled banana appears where the closed one lies, and the closed one turns into the peel
  // that `dropPeel` throws away.
  banana1->setVisible(true);
  banana2->setImage("banana_open_lurvel.png");
  after(0.2f, praiseAt({447, 429}));
  allow(Step::DropPeel, 0.5f, 5);
}

void Foods::dropPeel() {
  banana2->run(spawn(rotateBy(0.3f, 360), scaleTo(0.5f, 0), moveTo(0.5f, {439, 126})));
  after(0.6f, praiseAt({447, 429}));
  bringIn(In::Knife, 0.9f);
}

void Foods::takeBananaKnife() {
  Sprite* knife = makeBg[kKnife];
  knife->setZ(1);
  makeBg[kRestingKnife]->setVisible(false);
  showAt(knife, makeBg[kRestingKnife]->position());
  // The target is the banana itself here and not the drop zone. The home is read after `showAt`,
  // so it is the place of the lying knife.
  carry({{{knife, knife->position()}}, banana1, &Foods::dropBananaKnife, Step::TakeBananaKnife, true});
}

void Foods::dropBananaKnife() {
  slide(kLeft, {fruitTray});
  makeBg[kKnife]->run(sound(kJumpSound), jumpTo(0.2f, {374, 359}, 100));
  allow(Step::SliceBanana, 0.3f, 21);
}

void Foods::sliceBanana() {
  loopSound.loop("cutfood_1.mp3");
  banana1->run(wait(0.5f), animate(numbered("Banana%d.png", 2, 7), 0.4f), hide());
  Sprite* knife = makeBg[kKnife];
  // The knife crosses the banana in three seconds while the other run on it does the chopping.
  knife->run(wait(0.1f), moveTo(3, {553, 347}), wait(0.2f), flyBack(makeBg[kRestingKnife]->position()));
  const Action chop = backIn(scaleTo(0.2f, 1));
  // Seven chops of 0.4 and a last one of 0.2 make 3 seconds, exactly the time of the crossing. The
  // effects are silenced as the last chop ends.
  knife->run(wait(0.1f), repeat(7, chop, backOut(scaleTo(0.2f, 1.1f))), chop, [] { audio::stopEffects(); });
  for (int k = 1; k <= bananaSlice.size(); ++k) {
    // Each slice shows for 0.3 seconds where it was cut and then jumps to the tray. The last
    // starts at 2.4 and lands at 3.2, before the tray leaves at 4.
    bananaSlice[k]->run(wait(kSliceDelays[k]), show(), wait(0.3f), jumpTo(0.5f, sliceSpot[k], 100));
  }
  after(2.4f, [this] { loopSound.stop(); });
  after(2.7f, praiseAt({677, 180}));
  clearAway(Out::Banana, 4);
}

// Sauce and toppings.

void Foods::showDough() {
  slide(kRight, {fruitTray, trayFruit[kOrange], makeBg[kKnife]});
  slide(kRight, bananaSlice);
  whiteFlash(1.2f, 0.5f, sound(kFlashSound));
  // The dough fades in under the white flash, so it is simply there when the view clears.
  pizzaBase[kDough]->after(1.2f, fadeIn(0.1f));
  bringIn(In::Sauce, 1.4f);
}

void Foods::pickSauce() {
  Sprite* bottle = pizzaBase[kBottle];
  bottle->setRotation(40);
  dropZone->setPosition(518, 472);
  // The sound is made ready but silent while the bottle is carried, and starts with the drop. A
  // miss stops it through `touchEnded`.
  loopSound.loopPaused("DT_Cream.mp3");
  carry({{{bottle, bottle->position()}}, dropZone, &Foods::spreadSauce, Step::PickSauce, true});
}

void Foods::spreadSauce() {
  Sprite* bottle = pizzaBase[kBottle];
  loopSound.resume();
  bottle->setPosition(dropZone->position());
  // The sauce fades in from 0.5 to 4.5 seconds, as long as the bottle needs for its eight points
  // at half a second each.
  pizzaBase[kSauce]->after(0.5f, fadeIn(4));
  std::vector<Action> path{wait(0.5f)};
  for (const Point at : kSaucePath) path.push_back(moveTo(0.5f, at));
  bottle->run(sequence(std::move(path)));
  after(4, [this] { loopSound.stop(); });
  bottle->run(
      wait(4.1f), backOut(moveTo(0.5f, {179, 168})), [bottle] { bottle->setRotation(0); }, praiseAt({449, 363}));
  clearAway(Out::Sauce, 4.6f);
}

void Foods::bringTopping() {
  const Topping& topping = kToppings[++toppingNo];
  Sprite* item = trayFruit[topping.item];
  // After the cutting the tray stands off the right edge. Toppings come from the left, so it is
  // moved over once, and from then on it leaves to the left.
  if (toppingNo == 1) fruitTray->setPosition(-885, 529);
  fruitTray->setZ(2);
  item->setZ(3);
  item->setScale(1);
  // The first five heaps may still be where the cutting left them or waiting elsewhere, so scale
  // and place are both set anew.
  item->setPosition(topping.waitsAt);
  slide(kRight, {fruitTray, item});
  allow(Step::AddTopping, 1, 8);
}

void Foods::addTopping() {
  const Topping& topping = kToppings[toppingNo];
  ProgressTimer* timer = toppingTimer[topping.timer];
  if (timer == toppingTimer[6]) timer->setZ(1);
  randomSound();
  timer->setPercentage(timer->percentage() + topping.percentPerTap);
  timer->run(repeat(2, backOut(scaleTo(0.1f, 1.05f, 0.95f)), scaleTo(0.1f, 1)));
  // Also runs for the tap that completes the topping. The block below therefore shuts input again,
  // and `closesAfter` must not be shorter than `betweenTaps`: 1 against 0.8 for the second
  // topping, 0.5 against 0.5 for the others.
  allow(Step::AddTopping, topping.betweenTaps, 8);
  if (timer->percentage() < 100) return;

  scheduleOnce(&Foods::pizzaPL, 0.1f);
  after(topping.closesAfter, [this] {
    step = Step::Watch;
    handHide();
    // `pizzaPL` makes the stars visible again before it restarts them, so they can be hidden here.
    if (toppingNo == 1) starParticle->setVisible(false);
  });
  clearAway(Out::Topping, 0.1f);
}

void Foods::servePizza() {
  whiteFlash(1.2f, 0.5f, wait(0));
  // The first flash is white from 1.2 to 1.7. The kitchen goes at 1.3 and the finished pizza grows
  // at 1.5, both out of sight.
  after(1.3f, [this] {
    setVisibility(toppingTimer, false);
    hideAll({washBg1, washBg2, makeBg[kCounter], makeBg[kBoard], pizzaBase[kDough], pizzaBase[kSauce]});
  });
  for (Sprite* layer : pizzaDecoration) layer->after(1.5f, scaleTo(0.1f, 1));
  for (Particles* joy : {heartsParticle, starParticle}) joy->run(wait(1.6f), show(), wait(0.6f), hide());
  after(1.5f, [this] { listCall(); });
  after(2, sound("delicious.mp3"));

  // Back in the kitchen, a quick child may have opened the lid before the flash has faded.
  whiteFlash(4, 0.8f, wait(0), [this] {
    if (step == Step::OpenLid) handoneway(9);
  });
  mangoThumb->setZ(fruitTray->z() + 1);
  after(4, [this] {
    setVisibility(pizzaDecoration, false);
    showAll({makeBg[kCounter], mangoThumb, blenderLayer});
    showAt(fruitTray, {130, 339});
    // The drop zone now lies over the lid, large enough to serve both the tap on the lid and the
    // drop of the mango and the milk.
    dropZone->setPosition(626, 489);
    dropZone->setScale(3);
    step = Step::OpenLid;
  });
}

// The mango shake.

void Foods::openLid() {
  // Goes straight to the next step without a delay. The hint follows a moment later and does not
  // hold the child up.
  step = Step::PickMango;
  mixBase[kLid]->setRotation(30);
  mixBase[kLid]->setPosition(637, 521);
  audio::play("appreciation_sound_2.mp3");
  pointer->after(0.1f, [this] { handoneway(10); });
}

void Foods::pickMango() {
  const Point home = fruitTray->position();
  carry({{{fruitTray, home}, {mangoThumb, home}}, dropZone, &Foods::dropMango, Step::PickMango, true});
  followFinger();
}

void Foods::dropMango() {
  fruitTray->setPosition(436, 498);
  mangoThumb->run(moveTo(0.3f, {619, 449}), hide(), sound("velcro.mp3"));
  mixBase[kMangoPieces]->run(wait(0.3f), moveTo(0.2f, {626, 350}), show());
  // The tray goes back to where it was picked up, which the finished load still knows, and it is
  // home at 0.8, before it leaves at 1.
  fruitTray->after(0.3f, backOut(moveTo(0.5f, load.pieces.front().home)));
  clearAway(Out::MangoTray, 1);
}

void Foods::openMilk() {
  milkBox[kCap]->run(spawn(jumpTo(0.2f, {245, 200}, 200), rotateBy(0.3f, 360), sound(kJumpSound)));
  appreciate_sound();
  allow(Step::PickMilk, 0.3f, 12);
}

void Foods::pickMilk() {
  milkBox[kCartonShadow]->setVisible(false);
  loopSound.loopPaused("milk_pouring.mp3");
  // The shadow on the table was hidden for the lift, so a miss has to bring it back, but only once
  // the carton is standing there again.
  carry({.pieces = {{milkBox[kCarton], milkBox[kCarton]->position()}},
         .target = dropZone,
         .onDrop = &Foods::pourMilk,
         .retry = Step::PickMilk,
         .onBack = [this] { milkBox[kCartonShadow]->setVisible(true); }});
}

void Foods::pourMilk() {
  Sprite* carton = milkBox[kCarton];
  carton->setRotation(30);
  carton->run(backOut(moveTo(0.5f, {435, 518})));
  // The carton gets there at 0.5, when the milk starts to rise and the sound sets in. Both sound
  // and stream end at 3.5, and the carton is home at 4.1, just before the box leaves.
  mixBase[kMilk]->after(0.5f, scaleTo(1, 1));
  milkParticle->setVisible(true);
  after(0.5f, [this] { loopSound.resume(); });
  after(3.5f, [this] {
    loopSound.stop();
    milkParticle->setVisible(false);
    ToolEnd({610, 402});
  });
  carton->run(wait(3.5f), rotateTo(0.1f, 0), moveTo(0.5f, load.pieces.front().home));
  clearAway(Out::Milk, 4.2f);
}

void Foods::closeLid() {
  step = Step::StartBlender;
  mixBase[kLid]->setRotation(0);
  mixBase[kLid]->setPosition(kLidHome);
  // The same zone now marks the switch, and the taps that start and stop the blender are both
  // tested against it.
  dropZone->setPosition(627, 253);
  audio::play("appreciation_sound_2.mp3");
  pointer->after(0.1f, [this] { handoneway(13); });
}

void Foods::startBlender() {
  loopSound.loop("mixer.mp3");
  // The jiggle goes first, so that the mango still shrinks and the shake still rises.
  for (Sprite* part : mixBase) jiggle(part);
  mixBase[kMangoPieces]->run(scaleTo(1, 0), hide());
  mixBase[kShake]->run(scaleTo(1, 1));
  // The blender cannot be stopped for three seconds, long enough for the one-second change from
  // mango to shake.
  allow(Step::StopBlender, 3, 13);
}

void Foods::stopBlender() {
  // Needed because the shaking has no end of its own. It also frees the parts for the movements of
  // the pour.
  for (Sprite* part : mixBase) part->stopActions();
  loopSound.stop();
  audio::play("appreciation_sound_5.mp3");
  bringIn(In::Glass, 0.1f);
  allow(Step::PickJar, 1, 14);
}

void Foods::pickJar() {
  loopSound.loopPaused(kPourSound);
  dropZone->setPosition(142, 458);
  // The jar is the piece that has to reach the glass. Milk and shake share one home and one
  // offset, so they stay together inside it.
  carry({.pieces = {{mixBase[kJar], kJarHome},
                    {mixBase[kMilk], kJarContents, {0, -20}},
                    {mixBase[kShake], kJarContents, {0, -20}},
                    {mixBase[kLid], kLidHome, {0, 80}}},
         .target = dropZone,
         .onDrop = &Foods::pourShake,
         .retry = Step::PickJar});
  followFinger();
}

void Foods::pourShake() {
  constexpr Point kPouring{298, 467};
  for (const Blender part : {kJar, kMilk, kShake}) mixBase[part]->setPosition(kPouring);
  mixBase[kLid]->setPosition(kPouring + Point{0, 100});
  mixBase[kJar]->run(rotateTo(0.1f, -30), wait(3), moveTo(0.5f, kJarHome));
  mixBase[kLid]->run(rotateTo(0.1f, -40), wait(3), moveTo(0.5f, kLidHome));
  // Jar and contents tilt in the same tenth of a second, and then the contents shrink sideways
  // until 3, while the glass fills.
  for (const Blender part : {kMilk, kShake}) mixBase[part]->run(rotateTo(0.1f, -30), scaleTo(2.9f, 0, 1));
  mangoParticle->run(
      wait(0.1f), [this] { loopSound.resume(); }, show(), wait(3), hide(), [this] { loopSound.stop(); });
  foodGlass[2]->after(0.5f, scaleTo(2.8f, 1));
  serveShake();
}

void Foods::serveShake() {
  // The glass is full at 3.3, so the flash at 3.4 comes after the pour. Counter and blender go and
  // the table is laid before the white ends at 3.9.
  whiteFlash(3.4f, 0.5f, sound(kFlashSound));
  makeBg[kCounter]->after(3.6f, hide());
  after(3.7f, [this] {
    setVisibility(mixBase, false);
    setGlassOnTable();
    for (int k = 1; k <= pizzaDecoration.size(); ++k) showAt(pizzaDecoration[k], kPizzaOnTable[k]);
  });
  run(wait(4.5f), sound("new2.mp3"), [this] { listCall(); });

  whiteFlash(8, 0.5f, sound(kFlashSound));
  seedTray[kBeans]->setZ(fruitTray->z() + 1);
  // The second flash, white from 8 to 8.5, covers the change from the table to the grinder. The
  // beans can be picked from 8.4.
  after(8.3f, [this] {
    setVisibility(crushMachine, true);
    setVisibility(foodGlass, false);
    setVisibility(pizzaDecoration, false);
    showAll({seedTray[kBeans], makeBg[kCounter]});
  });
  fruitTray->after(8.4f, place({147, 117}));
  allow(Step::PickBeans, 8.4f, 15);
}

void Foods::setGlassOnTable() {
  for (int k = 1; k <= foodGlass.size(); ++k) {
    // Shows all four parts whatever their state was, since this is used for two table scenes and
    // the parts are hidden in between.
    showAt(foodGlass[k], kGlassOnTable[k]);
    foodGlass[k]->run(scaleTo(0.1f, 0.6f));
  }
}

// The coffee.

void Foods::pickBeans() {
  const Point home = fruitTray->position();
  fruitTray->setZ(1);
  seedTray[kBeans]->setZ(2);
  carry({{{fruitTray, home}, {seedTray[kBeans], home}}, crushMachine[kHopper], &Foods::dropBeans, Step::PickBeans});
  followFinger();
}

void Foods::dropBeans() {
  crushMachine[kHandle]->setZ(7);
  fruitTray->setPosition(230, 674);
  seedTray[kBeans]->setPosition(fruitTray->position());
  seedTray[kBeans]->run(sound("velcro.mp3"), moveTo(0.5f, {446, 604}));
  // The hopper rises above the beans at 2, so that they sink in behind its front. The tray goes
  // above the handle at 7, so that it is not hidden on the way back.
  after(0.4f, [this] {
    crushMachine[kHopper]->setZ(4);
    fruitTray->setZ(8);
  });
  fruitTray->after(0.5f, moveTo(0.5f, load.pieces.front().home));
  after(0.6f, praiseAt({449, 608}));
  clearAway(Out::BeanTray, 1.1f);
}

void Foods::grind() {
  // The count moves on first, so the row is that of the turn being made.
  const GrinderTurn& turn = kTurns[++grindTurns];
  Sprite* beans = seedTray[kBeans];
  loopSound.loop("broom2.mp3");
  seedsParticle->setVisible(true);
  beans->run(scaleTo(3, turn.beansLeft));
  crushMachine[kHandle]->run(rotateTo(3, turn.handleAngle));
  // Five swings of 0.6 seconds last as long as the turn of the handle and the shrinking of the
  // beans, three seconds.
  beans->run(repeat(5, moveTo(0.3f, beans->position() - Point{5, 0}), moveTo(0.3f, beans->position() + Point{5, 0})));
  after(3.1f, [this] {
    seedsParticle->setVisible(false);
    loopSound.stop();
    ToolEnd({459, 624});
  });
  audio::play("wheel_1.mp3");
  // The next turn is possible once this one and its sound are over. After the last one the ground
  // coffee appears and the grinder leaves.
  if (grindTurns < kTurns.size()) return allow(Step::Grind, 3.5f, 16);

  seedTray[kGroundCoffee]->run(wait(3.5f), show(), place({166, 362}));
  after(3.7f, praiseAt({159, 398}));
  clearAway(Out::Grinder, 4.5f);
}

void Foods::pickSpoon() {
  seedTray[kSpoon]->setImage("Seed_Tray44_lurvel.png");
  seedTray[kSpoon]->setZ(1);
  seedTray[kSpoonful]->setZ(2);
  seedTray[kSpoonful]->setVisible(true);
  dropZone->setPosition(501, 517);
  // A spoon that has done its work returns to where the finger took it, while one that missed goes
  // to the fixed home in the load.
  spoonPickedAt = touchPoint;
  carry({.pieces = {{seedTray[kSpoon], {97, 429}}, {seedTray[kSpoonful], {161, 401}, kSpoonBowl}},
         .target = dropZone,
         .onDrop = &Foods::dropSpoonful,
         .retry = Step::PickSpoon,
         .onBack = [this] { seedTray[kSpoonful]->setVisible(false); }});
  followFinger();
}

void Foods::dropSpoonful() {
  constexpr Point kOverPot{464, 593};
  audio::play("velcro.mp3");
  seedTray[kSpoon]->setPosition(kOverPot);
  // Uses the same offset as the drag, so the coffee stays in the bowl when the spoon snaps over
  // the pot.
  seedTray[kSpoonful]->setPosition(kOverPot + kSpoonBowl);
  seedTray[kSpoonful]->run(moveTo(0.3f, {556, 526}), hide(), praiseAt({556, 526}));
  seedTray[kSpoon]->after(0.4f, moveTo(0.5f, spoonPickedAt));
  after(0.9f, praiseAt({559, 367}));
  jugCoffee[kGrounds]->setZ(1);
  jugCoffee[kGrounds]->run(show(), scaleTo(0.5f, 1));
  clearAway(Out::Spoon, 1.2f);
}

void Foods::pickPot() {
  dropZone->setPosition(556, 427);
  carry({.pieces = {{jugCoffee[kPot], jugCoffee[kPot]->position()},
                    {jugCoffee[kGrounds], {220, 384}},
                    {jugCoffee[kWater], {212, 385}, {0, 3}}},
         .target = dropZone,
         .onDrop = &Foods::setPotOnStove,
         .retry = Step::PickPot});
  followFinger();
}

void Foods::setPotOnStove() {
  // The pot shrinks to fit as it nears the stove, and may then have a little further to go.
  for (const Piece& piece : load.pieces) piece.node->setScale(kSmallPot);
  // `touchMoved` has already gone to `Watch`. If the smaller pot no longer reaches the target,
  // `Carry` is set again so that the drag goes on, and the next move tests the pot at its new
  // size.
  if (!jugCoffee[kPot]->overlaps(dropZone)) {
    step = Step::Carry;
    return;
  }
  // Places the brew along with the rest, although it was not carried, because it takes over from
  // coffee and water at this spot.
  for (Sprite* part : jugCoffee) part->setPosition(476, part == jugCoffee[kWater] ? 391 : 388);
  ToolEnd({475, 369});
  allow(Step::LightStove, 0.4f, 19);
}

void Foods::lightStove() {
  stove[kKnob]->setRotation(30);
  audio::play("appreciation_sound_8.mp3");
  // After one second the coffee and the water are swapped for the finished brew.
  jugCoffee[kGrounds]->after(1, hide());
  jugCoffee[kWater]->after(1, hide());
  jugCoffee[kBrew]->after(1, show());
  loopSound.loop("mixer.mp3");
  for (Sprite* part : stove) jiggle(part);
  for (Sprite* part : jugCoffee) jiggle(part, kSmallPot);
  // One flame each second. The last comes at 3, the thermometer sounds at 3.1 and the stove can be
  // turned off from 3.2.
  for (int flame = 1; flame <= 3; ++flame) stove[kKnob + flame]->after(flame, show());
  run(wait(3.1f), sound("Bip_Thermometer.mp3"), [this] { handoneway(19); });
  allow(Step::StopStove, 3.2f);
}

void Foods::stopStove() {
  audio::stopEffects();
  appreciate_sound();
  for (Sprite* part : stove) part->stopActions();
  // Ends the shaking of the pot and its contents before they are lifted, as it would pull them
  // away from the finger.
  for (Sprite* part : jugCoffee) part->stopActions();
  stove[kKnob]->setRotation(0);
  allow(Step::ServePot, 0.1f, 20);
}

void Foods::liftPot() {
  const Point home = jugCoffee[kPot]->position();
  dropZone->setPosition(147, 311);
  // The brew is given the pot's own home, so the two stay together even if the shaking left them
  // slightly apart.
  carry({{{jugCoffee[kPot], home}, {jugCoffee[kBrew], home}}, dropZone, &Foods::serveCoffee, Step::ServePot});
  followFinger();
}

void Foods::serveCoffee() {
  for (const Jug part : {kPot, kBrew}) {
    jugCoffee[part]->setPosition(159, 388);
    jugCoffee[part]->after(0.6f, moveBy(0.2f, {1000, 0}));
  }
  ToolEnd({165, 374});
  whiteFlash(0.5f, 0.5f, wait(0));
  after(0.5f, sound(kFlashSound));
  // The screen is white from 0.5 to 1. The kitchen goes at 0.6 and the table is laid at 0.7, while
  // the pot slides off to the right until 0.8.
  after(0.6f, [this] {
    setVisibility(crushMachine, false);
    setVisibility(stove, false);
    makeBg[kCounter]->setVisible(false);
    setGlassOnTable();
  });
  after(0.7f, [this] {
    setVisibility(pizzaDecoration, true);
    setVisibility(cup, true);
  });
  bringIn(In::Coffee, 2);
}

void Foods::bringCoffee() {
  // Anchored at its bottom edge, the brew sits low in the pot and sinks from the top as it is
  // poured out. Its position is therefore much lower than that of the pot.
  jugCoffee[kBrew]->setAnchor({0.5f, 0});
  jugCoffee[kBrew]->setZ(9);
  jugCoffee[kBrew]->setPosition(1183, 116);
  jugCoffee[kPot]->setZ(10);
  jugCoffee[kPot]->setPosition(1184, 203);
  for (const Jug part : {kBrew, kPot}) jugCoffee[part]->setScale(kSmallPot);
  slide(kLeft, {jugCoffee[kBrew], jugCoffee[kPot]});
  allow(Step::PourCoffee, 1, 22);
}

void Foods::pickCoffee() {
  dropZone->setPosition(386, 332);
  loopSound.loopPaused(kPourSound);
  // The offset of 90 downwards makes up for that anchor: at rest the pot stands at 204 and the
  // brew at 117.
  carry({.pieces = {{jugCoffee[kPot], jugCoffee[kPot]->position()}, {jugCoffee[kBrew], {184, 114}, {0, -90}}},
         .target = dropZone,
         .onDrop = &Foods::pourCoffee,
         .retry = Step::PourCoffee});
  followFinger();
}

void Foods::pourCoffee() {
  loopSound.resume();
  coffeeParticle->run(show(), wait(3.5f), hide(), [this] { loopSound.stop(); });
  jugCoffee[kPot]->setPosition(454, 340);
  jugCoffee[kBrew]->setAnchor({0.5f, 0.1f});
  // Position belongs with the anchor set just before, and changing one alone would shift the
  // coffee inside the tilted pot.
  jugCoffee[kBrew]->setPosition(484, 278);
  jugCoffee[kBrew]->run(scaleTo(3, 0.5f, 0.2f), hide());
  for (const Jug part : {kBrew, kPot}) jugCoffee[part]->setRotation(-30);
  cup[kCupCoffee]->run(scaleTo(1, 1));
  // The pot leaves as the stream and its sound end, at 3.5, half a second after the brew has run
  // out.
  clearAway(Out::Coffee, 3.5f);
}

void Foods::pickCream() {
  dropZone->setPosition(332, 329);
  loopSound.loopPaused("DT_Cream.mp3");
  carry({{{cup[kCreamJug], cup[kCreamJug]->position()}}, dropZone, &Foods::pourCream, Step::PickCream});
}

void Foods::pourCream() {
  // The jug moves for 0.3, 0.5 and 0.3 seconds after a wait of 0.2, so the sound stops at 1.3,
  // when the cream in the cup has reached full size.
  cup[kCreamJug]->run(
      wait(0.2f), [this] { loopSound.resume(); }, moveTo(0.3f, {260, 338}), moveTo(0.5f, {265, 373}),
      moveTo(0.3f, {260, 333}), [this] { loopSound.stop(); });
  cup[kCupCream]->after(1, scaleTo(0.3f, 1));
  after(1.5f, [this] { listCall(); });
  // The last departure. It brings nothing in and opens no step, so input stays at `Watch` during
  // the closing effects.
  clearAway(Out::Cream, 1.5f);
  after(2, [this] { fullscrnpartical(); });
  heartsParticle->run(wait(2), show(), wait(3), hide());
}

}  // namespace fw
