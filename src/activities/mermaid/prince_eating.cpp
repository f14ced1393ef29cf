/*
 * Plays a breakfast of three dishes, cornflakes, sandwich and juice, as one long chain of steps. A
 * dish is chosen on the panel, its things slide in from the wings, and they are tapped or dragged
 * until the prince has been fed and the panel rises again. `touchBegan` accepts what `wanted`
 * names and advances `step`; `touchMoved` carries or rubs until the target is met and advances it
 * again; `touchEnded` steps back after a miss. What follows a success is a set of parallel timed
 * sequences whose lengths are matched by hand, so a changed duration usually has partners to
 * change with it.
 */
#include "activities/mermaid/prince_eating.h"

#include <utility>

#include "engine/render/progress_timer.h"

namespace fw {

/// How one ingredient is tipped out.
struct Prince_Eating::Pour {
  // Where the item jumps to before it tips. The fields are filled by designated initialisers,
  // which have to keep this order.
  Point at;
  // A pattern with one number in it, filled from 1 to `frameCount`.
  const char* frames;
  int frameCount = 4;
  float secondsEach;
  const char* sound = "garden_pouring_seeds.mp3";
  // The end of this time stops the other sound effects as well, so it shouldn't cut into something
  // that must be heard.
  float soundSeconds = 1;
  /// A carton stands up again as this image, and what it poured wells up slowly.
  const char* upright = nullptr;
  /// Anything else is spent: its last frame is turned level by this much, and what it poured appears at once.
  float levelling = 0;
  // Added to the place the item was picked from. It makes up for a last frame that sits
  // differently in its picture: the banana lands 22 to the left and 3 lower.
  Point returnOffset;
};

namespace {

// Positions, from 1, in the `hints` list that the constructor passes on. The two must be kept in
// the same order.
enum HintNumber {
  kLeftToMiddle = 1,
  kCornflakesToBowl,
  kBananaToBowl,
  kSpoonToBowl,
  kToMouth,
  kBreadToPlate,
  kButterToBread,
  kJamToBread,
  kMangoToMixer,
  kMilkToMixer,
  kJarToGlass,
};
// The same for `pointerSpots`. The sandwich and juice spots are where `ToolOut` has moved those
// icons by the time they are pointed at, not where they were built.
enum Spot { kCornflakeSpot = 1, kSandwichSpot, kJamCapSpot, kJamKnifeSpot, kJuiceSpot, kButtonSpot, kLidSpot };

constexpr Point kBowl{475, 433};
constexpr Point kPlate{533, 422};
constexpr Point kMixer{225, 565};
constexpr Point kGlass{550, 475};
constexpr Point kJamCapPlace{703, 465};
constexpr Point kJamCapAside{733, 325};
constexpr Point kJarKnifePlace{703, 415};
// An offset for the whole panel layer. At {0, 0} the icons stand at the coordinates they were
// added with.
constexpr Point kPanelDown{0, -500};
/// Things wait this far from their place at the table.
constexpr Point kWings{1000, 0};
/// Where the in-hand images of the sandwich wait.
constexpr Point kInHandRest{1187, 453};

// The spoon's working end, 50 left of the finger, for scooping and feeding. Stirring uses another
// picture and its own offset.
constexpr Point kSpoonTip{-50, 0};
// The moves on target that finish a rub. It ties in with two other numbers: the stirring pictures
// change last at move 91, and a spread at 2 per move has an opacity of 196 when the last one
// lands.
constexpr int kRubMoves = 98;
constexpr int kSpoonfuls = 3;
// The quarters move 1.5 outwards, each towards its own corner, so that the cuts show.
constexpr Numbered<Point, 4> kPiecesPart{{{1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, -1.5f}, {-1.5f, 1.5f}}};

constexpr const char* kPouringSound = "pouring-milk.mp3";
constexpr const char* kSitting = "1_normal_sitting";
constexpr Sparkle kBreakfastPraise = with(kPraise, &Sparkle::voice, Variety{"appreciate_song_%d.mp3", 10});

std::vector<Point> bookTicks() {
  std::vector<Point> ticks;
  // Eight ticks go down the first column and the ninth starts the second. That is one for each
  // `praiseAndTick` in the game: three fillings for the bowl, two slices, two spreads and two
  // pourings into the mixer.
  for (const int y : {733, 649, 566, 484, 400, 320, 239, 159}) ticks.emplace_back(358, y);
  ticks.emplace_back(548, 729);
  return ticks;
}

template <class... Actions>
void runAll(std::initializer_list<Node*> nodes, const Actions&... actions) {
  for (Node* node : nodes) node->run(actions...);
}

// Swells for a quarter of a second, then shrinks and fades for another. Two groups whose delays
// differ by 0.5 therefore go one after the other. The nodes end at opacity 0 but are not removed.
void popAway(float delay, std::initializer_list<Node*> items) {
  runAll(items, wait(delay), spawn(scaleTo(0.25f, 1.2f), fadeTo(0.25f, 250)),
         spawn(scaleTo(0.25f, 0.8f), fadeTo(0.25f, 0)));
}

// Changes the picture when the action is reached, not when it is built. The pointer is kept until
// then, so pass a literal.
Action becomes(Sprite* sprite, const char* image) {
  return [sprite, image] { sprite->setImage(image); };
}

// `show()` works on the node that runs it. This one names its node, so the sequence of one item
// can reveal another, such as its shadow.
Action appears(Node* node) {
  return [node] { node->setVisible(true); };
}

/// Its end silences every other effect too.
Action soundFor(float seconds, const char* file) {
  return sequence([file] { audio::loop(file); }, wait(seconds), [] { audio::stopEffects(); });
}

}  // namespace

ScenePtr Prince_Eating::createScene() { return std::make_unique<Prince_Eating>(); }

// The stage.

Prince_Eating::Prince_Eating()
    : StepLockActivity(
          {.screen = "PrinceEatingView",
           .hints = {{{161, 455}, {498, 409}},
                     {{305, 439}, {498, 409}},
                     {{710, 367}, {498, 409}},
                     // The spoon stirs with its bowl 50 below the finger: the hand ends where that puts it in the
                     // middle of the cereal, so that a scrub around the end, wherever the fingertip lands, stirs.
                     {{715, 336}, {475, 500}},
                     // The spoonful rides 50 left of the finger: the hand ends far enough right of the mouth that
                     // a fingertip a little left of its end still brings the spoon to the lips.
                     {{498, 409}, {572, 646}},
                     {{192, 427}, {530, 397}},
                     {{354, 407}, {530, 397}},
                     {{711, 460}, {530, 397}},
                     {{470, 406}, {257, 566}},
                     {{653, 374}, {287, 566}},
                     {{249, 497}, {543, 452}}},
           .pointerSpots = {{137, 209}, {225, 208}, {698, 519}, {714, 406}, {384, 227}, {225, 500}, {225, 675}},
           .praise = kBreakfastPraise}) {
  // The order of building is the order of drawing: what is added later lies on top.
  buildRoom();
  buildDishPanel();
  buildCornflakes();
  buildSandwich();
  buildJuice();
  // One small probe for the working end of whatever tool is in hand; `carryTipTo` moves it.
  Drag_Tip = add<DragTip>().parked();
  Mouth_Drop_Zone = add<DragTip>().at(563, 671);
  Sound_Gate = add<SoundGate>();
  Shine_Particle = add<Particles>("HO_ToolSuccessShine.plist").parked().z(40).stopped();
  addTaskBook(stepLockBook("Eating_book_pe.png", bookTicks()));
  // Comes last, since it moves the panel and sets up a pointer.
  ToolCome(Arrival::Panel);
}

void Prince_Eating::buildRoom() {
  add<Sprite>("bg_pev.png").at(kCentre);
  add<Sprite>("chair_pev.png").at(kCentre);
  Prince = add<Skeleton>("prince.json").at(572, 119).scale(0.5f).timeScale(0.5f).playing(kSitting);
  Prince->hideSlots({"red_eye", "1", "2", "prince_stone", "prince_durt"});
  logAnimations(*Prince);
  // Added after the prince, so that he sits behind it.
  add<Sprite>("table_pev.png").at(kCentre);
}

void Prince_Eating::buildDishPanel() {
  // The parts are children of one layer, so that moving the layer moves panel and icons together.
  Dish_Panel = add<Layer>().at(kPanelDown);
  Dish_Panel->add<Sprite>("penal_pev.png").at(384, 125);
  Cornflake_Icon = Dish_Panel->add<Sprite>("1_cornflake_pev.png").at(136, 136);
  Sandwich_Icon = Dish_Panel->add<Sprite>("2_sandwich-_pev.png").at(419, 130);
  Juice_Icon = Dish_Panel->add<Sprite>("3_Juice_pev.png").at(660, 180);
}

// Something meant for x 160 waits at 1160. `bringSet` and `bringTool` move things by `kWings` and
// don't know their places, so this distance has to be the same for whatever they bring.
Setup<Sprite> Prince_Eating::addWaiting(const char* image, Point workingPlace) {
  return add<Sprite>(image).at(workingPlace + kWings);
}

void Prince_Eating::buildCornflakes() {
  Milk_Shadow = addWaiting("Shadow_milk_pev.png", {160, 440});
  Milk = addWaiting("milk_pev.png", {160, 495});
  Cornflakes_Shadow = addWaiting("cornflakes_shadow_pev.png", {300, 475});
  Cornflakes_Box = addWaiting("cornflakes_pev.png", {300, 475});
  Banana_Shadow = addWaiting("banana_shadow_pev.png", {676, 395});
  Banana = addWaiting("banana_pev.png", {676, 395});
  Bowl_Shadow = addWaiting("shadow_pev.png", kBowl);
  Bowl = addWaiting("bowl_pev.png", kBowl);
  // The fillings lie in place from the start, unseen in the way `pour` will reveal them: scale 0
  // for what wells up, hidden for what appears at once. The two ways can't be swapped without
  // changing `pour`.
  Milk_In = add<Sprite>("milk_in_pev.png").at(kBowl).scale(0);
  Cornflakes_In = add<Sprite>("cornflakes_in_pev.png").at(kBowl).scale(0);
  Banana_In = add<Sprite>("banana_in_pev.png").at(kBowl).hidden();
  Bowl_Mix = add<Sprite>("bowl_mix_animation1_pev.png").at(kBowl).hidden();
  // Added after the fillings, so that the front of the bowl covers their lower edge.
  Bowl_Up = addWaiting("bowlup_pev.png", kBowl);
  Bowl_Drop_Zone = add<DragTip>().at(475, 450).scale(2.5f);
  Spoon = addWaiting("spoon_pev.png", {676, 375});
  // Hidden besides being in the wings; `takeInHand` shows it and the first move brings it under
  // the finger.
  Spoon_In_Hand = addWaiting("spoon_use_new_pev.png", {676, 375}).hidden();
}

void Prince_Eating::buildSandwich() {
  Dish = addWaiting("dish_pev.png", {187, 453});
  Bread_Shadow = addWaiting("breadshadow_pev.png", {182, 468});
  Bread_Stack = addWaiting("bread_all_pev.png", {182, 468});
  Butter_Dish = addWaiting("dish_butter_pev.png", {345, 438});
  Butter_Knife = addWaiting("butterknife_pev.png", {350, 450});

  Sandwich_Plate = addWaiting("sandwich_dish_pev.png", kPlate);
  Sandwich = add<Sprite>("sandwich_pev.png").at(kPlate).hidden();
  // Two pictures per quarter: one lies on the plate, the other is carried to the mouth.
  for (int k = 1; k <= 4; ++k) Cut_Piece[k] = add<Sprite>(numbered("cut_%d_pev.png", k)).at(kPlate).hidden();
  for (int k = 1; k <= 4; ++k) Cut_Piece_In_Hand[k] = add<Sprite>(numbered("cut_%d_new_pe.png", k)).at(kPlate).hidden();
  // From here the layers are stacked from bottom to top. The slices are hidden and the spreads
  // have opacity 0, matching how `carrySlice` and `spread` bring them out. Though unseen, they
  // already serve as the targets for bread and knives.
  Bread_Down = add<Sprite>("bread_down_pev.png").at(kPlate).hidden();
  Butter_Layer = add<Sprite>("butter_pev_main.png").at(kPlate).opacity(0);
  Jam_Layer = add<Sprite>("jam_pev.png").at(kPlate).opacity(0);
  Bread_Up = add<Sprite>("bread_up_pev.png").at(kPlate).hidden();

  Jam_Jar_Shadow = addWaiting("Shadow-copy-8_pev.png", {703, 372});
  Jam_Jar_Down = addWaiting("jam_botal_down_pev.png", {703, 452});
  Jam_Knife = add<Sprite>("jam_knife_1_pev.png").at(703, 535).hidden();
  Jam_Jar_Up = addWaiting("jam_botal_up_pev.png", {703, 452});
  Jam_Jar_Knife = addWaiting("jam_botal_knife_pev.png", kJarKnifePlace);
  Jam_Cap_Shadow = add<Sprite>("cap_shadoe_pev.png").at(kJamCapAside).hidden();
  Jam_Cap = addWaiting("cap_pev.png", kJamCapPlace);

  Bread_In_Hand = add<Sprite>("bread_up_pev.png").at(kInHandRest).hidden();
  Butter_Knife_Tool = add<Sprite>("knife_use1_pev_butter.png").at(338, 439).hidden();
  // The anchor puts the finger towards the right end of the picture, with the blade reaching left.
  // `spread` is given the matching offset to the blade.
  Butter_Knife_In_Hand = add<Sprite>("knife_use2_pev_butter.png").at(kInHandRest).anchor(0.8f, 0.4f).hidden();
  Jam_Knife_In_Hand = add<Sprite>("knife_use2_pev_jam.png").at(kInHandRest).anchor(0.8f, 0.4f).hidden();
  // This knife waits on the left, unlike the rest, and so is brought in by plus `kWings`.
  Cut_Knife = add<Sprite>("knife_tool_pev.png").at(Point{230, 433} - kWings);
  Cut_Knife_In_Hand = add<Sprite>("knifeuse_pev_main.png").at(kInHandRest).anchor(0.25f, 0.25f);
}

void Prince_Eating::buildJuice() {
  Mixer_Base = addWaiting("down_pev.png", kMixer);
  Mango_Inside = add<Sprite>("mango_inside_pev.png").at(kMixer).hidden();
  // Scale 0 because the milk wells up, while the mango above is hidden because it appears at once.
  Milk_Inside = add<Sprite>("milk_inside_pev.png").at(kMixer).scale(0);
  Mixer_Juice = add<Sprite>("Mixer_juice_pev.png").at(kMixer).scale(0);
  Mixer_Jar = addWaiting("up_glass_pev.png", kMixer);
  Mixer_Cap = addWaiting("cap_clouse_pev.png", kMixer);
  Mixer_Button = addWaiting("button_pev.png", {225, 455});
  Mango_Dish_Shadow = addWaiting("Mango_Dish_Shadow_new_pev.png", {451, 428});
  Mango_Dish = addWaiting("Mango_Dish_new_pev.png", {450, 433});
  Juice_Milk_Shadow = addWaiting("Shadow_milk_pev.png", {650, 378});
  Juice_Milk = addWaiting("milk_pev.png", {650, 433});
  Mixer_Drop_Zone = add<DragTip>().at(250, 600).scale(2);
  Glass_Shadow = addWaiting("glass_shadow_juice_pev.png", kGlass);
  Glass_Back = addWaiting("glass_back_juice_pev.png", kGlass);
  // Stands at its place and not in the wings, as it is empty until `carryJar` fills it.
  Glass_Fill = add<ProgressTimer>("glass_inside_juice_pev.png", ProgressTimer::Fill::Upwards).at(kGlass);
  Glass_Straw = addWaiting("glass_storw_juice_pev.png", kGlass);
  Glass_Up = addWaiting("glass_up_juice_pev.png", kGlass);
  // Its position is also where the jar jumps to, so moving this picture moves the whole pouring.
  Juice_Pour = add<Sprite>("juice_use3_pev.png").at(475, 575).hidden();
}

// Bringing things on and taking them off.

void Prince_Eating::ToolCome(Arrival arrival) {
  switch (arrival) {
    case Arrival::Panel: return raisePanel();
    case Arrival::Cornflakes:
      return bringSet({{Milk_Shadow, Milk},
                       {Cornflakes_Shadow, Cornflakes_Box},
                       {Bowl_Shadow, Bowl, Bowl_Up},
                       {Banana_Shadow, Banana}});
    // The spoon and the knife arrive outside a dish choice, so `bringTool` gives their hint and
    // unlocks by itself. For a set, `lowerPanel` does both.
    case Arrival::Spoon: return bringTool({Spoon}, -kWings, 1, kSpoonToBowl);
    case Arrival::Sandwich:
      return bringSet({{Dish, Bread_Shadow, Bread_Stack},
                       {Butter_Dish, Butter_Knife},
                       {Sandwich_Plate},
                       {Jam_Jar_Up, Jam_Cap, Jam_Jar_Down, Jam_Jar_Shadow, Jam_Jar_Knife}});
    case Arrival::CutKnife: return bringTool({Cut_Knife}, kWings, 1.05f, kLeftToMiddle);
    case Arrival::Juice:
      return bringSet({{Mixer_Base, Mixer_Cap, Mixer_Jar, Mixer_Button},
                       {Mango_Dish, Mango_Dish_Shadow},
                       {Juice_Milk, Juice_Milk_Shadow}});
    case Arrival::Glass: return bringTool({Glass_Back, Glass_Up, Glass_Straw, Glass_Shadow}, -kWings, 1, kJarToGlass);
  }
}

void Prince_Eating::raisePanel() {
  audio::play("tool_come.mp3");
  Dish_Panel->run(backOut(moveTo(1, {0, 0})));
  // The panel rises for whichever dish `step` has come to, so `step` must be past the previous
  // dish before this runs.
  Spot spot = kCornflakeSpot;
  if (step == Step::ChooseSandwich) spot = kSandwichSpot;
  if (step == Step::ChooseJuice) spot = kJuiceSpot;
  after(1, [this, spot] { ArrowHand_method(spot); });
  unlockAfter(1.1f);
}

// The rows come half a second apart. Four rows are in place after 2 seconds and three after 1.5;
// `chooseDish` is told to wait 0.1 longer than that.
void Prince_Eating::bringSet(std::initializer_list<Nodes> rows) {
  float delay = 0;
  for (const Nodes& row : rows) {
    after(delay, sound("ToolCome.mp3"));
    // A relative move: what was added by `addWaiting` lands exactly on its working place.
    runAll(row, wait(delay), backOut(moveBy(0.5f, -kWings)));
    delay += 0.5f;
  }
}

void Prince_Eating::bringTool(Nodes parts, Point by, float hintDelay, int hint) {
  audio::play("tool_come.mp3");
  runAll(parts, backOut(moveBy(1, by)));
  after(hintDelay, [this, hint] { OneWayHand(hint); });
  unlockAfter(1.1f);
}

void Prince_Eating::ToolOut(Departure departure) {
  audio::play("tool_back.mp3");
  // While the panel is out of sight, the dishes still to come close up towards its middle.
  const auto closeUp = [](Node* icon, float x) { icon->after(0.5f, place({x, icon->y()})); };
  const Action nextDish = [this] { ToolCome(Arrival::Panel); };
  switch (departure) {
    case Departure::PanelForCornflakes:
      closeUp(Sandwich_Icon, 225);
      closeUp(Juice_Icon, 550);
      return lowerPanel(Cornflake_Icon, [this] { OneWayHand(kLeftToMiddle); });
    case Departure::Bowl:
      // The mixed cereal isn't in the list, because the last spoonful has already hidden it.
      runAll({Bowl, Bowl_Up, Bowl_Shadow, Spoon}, backIn(moveBy(0.5f, kWings)));
      return after(0.5f, nextDish);
    case Departure::PanelForSandwich:
      closeUp(Juice_Icon, 384);
      return lowerPanel(Sandwich_Icon, [this] { OneWayHand(kBreadToPlate); });
    // Nothing follows here; `carryCutKnife` goes on with its own sequence.
    case Departure::CutKnife: return Cut_Knife->run(backIn(moveTo(0.5f, -kWings)));
    case Departure::Plate: Sandwich_Plate->run(backIn(moveTo(0.5f, kWings))); return after(0.5f, nextDish);
    case Departure::PanelForJuice: return lowerPanel(Juice_Icon, [this] { ArrowHand_method(kLidSpot); });
  }
}

// The chosen icon is hidden after the panel has gone down, so it isn't seen to vanish. Picking is
// unlocked just after the hint is given.
void Prince_Eating::lowerPanel(Sprite* chosen, Action nextHint) {
  Dish_Panel->run(backIn(moveTo(0.5f, kPanelDown)));
  chosen->after(0.5f, hide());
  after(0.5f, std::move(nextHint));
  unlockAfter(0.6f);
}

void Prince_Eating::tool_hide_method(Leftovers leftovers) {
  switch (leftovers) {
    case Leftovers::Cornflakes:
      popAway(0, {Milk});
      popAway(0.5f, {Cornflakes_Box});
      popAway(1, {Banana});
      // A shadow goes 0.3 seconds into its item's exit, about when the item starts to fade.
      Milk_Shadow->after(0.3f, hide());
      Cornflakes_Shadow->after(0.8f, hide());
      Banana_Shadow->after(1.3f, hide());
      return run(shineAt(Milk), wait(0.5f), shineAt(Cornflakes_Box), wait(0.5f), shineAt(Banana));
    case Leftovers::Sandwich:
      popAway(0, {Dish, Bread_Stack});
      popAway(0.5f, {Butter_Dish, Butter_Knife});
      popAway(1, {Jam_Jar_Up, Jam_Cap, Jam_Jar_Down, Jam_Jar_Knife});
      runAll({Bread_Shadow, Jam_Jar_Shadow}, wait(0.3f), hide());
      // The four loose layers give way to the single picture of the sandwich at the same moment,
      // 1.3 seconds in, so the change isn't noticed.
      runAll({Bread_Down, Butter_Layer, Jam_Layer, Bread_Up}, wait(1.3f), hide());
      Sandwich->after(1.3f, show());
      // The sparkles keep pace with the three groups. The knife arrives after 2 seconds, when the
      // plate shows the finished sandwich.
      return run(shineAt(Bread_Stack), wait(0.5f), shineAt(Butter_Knife), wait(0.5f), shineAt(Jam_Jar_Up), wait(1),
                 [this] { ToolCome(Arrival::CutKnife); });
    case Leftovers::Juice:
      popAway(0, {Mango_Dish, Mango_Dish_Shadow});
      popAway(0.5f, {Juice_Milk, Juice_Milk_Shadow});
      return run(shineAt(Mango_Dish), wait(0.5f), shineAt(Juice_Milk), wait(0.5f), offerPointer(kButtonSpot));
    case Leftovers::Mixer:
      // The juice isn't among these, having been hidden for good when the jar was tipped.
      popAway(0, {Mixer_Cap, Mixer_Base, Mixer_Jar, Mixer_Button});
      return run(shineAt(Mixer_Jar), wait(1), offerHint(kToMouth));
    case Leftovers::Glass:
      popAway(0, {Glass_Up, Glass_Back, Glass_Fill, Glass_Straw, Glass_Shadow});
      return run(shineAt(Glass_Fill), wait(1), [this] { ViewCompleteParticle(); });
  }
}

Action Prince_Eating::shineAt(const Node* item) {
  return [this, item] {
    // Read when the action runs, so the sparkle is where the item is by then. One particle node
    // serves for each item in turn, which is why it is moved and restarted.
    Shine_Particle->setPosition(item->position());
    Shine_Particle->restart();
    sparkle({.chime = kPraise.chime}, item->position());
  };
}

// Touches.

/// What this step waits to have picked or tapped, if anything.
const Node* Prince_Eating::wanted() const {
  // The holding and rubbing steps fall to `default` and give null, so a new touch during them
  // picks nothing.
  switch (step) {
    case Step::ChooseCornflakes: return Cornflake_Icon;
    case Step::PickMilk: return Milk;
    case Step::PickCornflakes: return Cornflakes_Box;
    case Step::PickBanana: return Banana;
    case Step::PickStirringSpoon:
    case Step::PickSpoon: return Spoon;
    case Step::ChooseSandwich: return Sandwich_Icon;
    case Step::PickLowerSlice:
    case Step::PickUpperSlice: return Bread_Stack;
    case Step::PickButterKnife: return Butter_Knife;
    case Step::OpenJam: return Jam_Cap;
    case Step::DipJamKnife: return Jam_Jar_Knife;
    case Step::PickJamKnife: return Jam_Knife;
    case Step::PickCutKnife: return Cut_Knife;
    // The whole sandwich is hidden by now but still marks the area to touch. The child can't
    // choose a quarter: `Piece_Index` says which is next.
    case Step::PickPiece: return Sandwich;
    case Step::ChooseJuice: return Juice_Icon;
    case Step::OpenMixer:
    case Step::CloseMixer: return Mixer_Cap;
    case Step::PickMango: return Mango_Dish;
    case Step::PickJuiceMilk: return Juice_Milk;
    case Step::StartMixer:
    // One button, first to start and then to stop.
    case Step::StopMixer: return Mixer_Button;
    case Step::PickJar: return Mixer_Jar;
    case Step::PickGlass: return Glass_Back;
    default: return nullptr;
  }
}

void Prince_Eating::touchBegan() {
  // The null test must come before `isTouching`.
  if (isLocked() || !wanted() || !isTouching(wanted())) return;
  // Before the click, which must still be heard.
  if (step == Step::StopMixer) audio::stopEffects();
  acceptPick();
  // Remembered because the step moves on before the handler runs. After a pick, `step` already
  // names the holding step, so the next move of the finger carries the item. After a mere tap,
  // such as on the jam cap, it names the next thing to touch.
  const Step picked = step;
  advanceStep();
  switch (picked) {
    case Step::ChooseCornflakes: return chooseDish(Arrival::Cornflakes, 2.1f, Departure::PanelForCornflakes);
    case Step::PickMilk: return liftOverBowl(Milk, Milk_Shadow);
    case Step::PickCornflakes: return liftOverBowl(Cornflakes_Box, Cornflakes_Shadow);
    case Step::PickBanana: return liftOverBowl(Banana, Banana_Shadow);
    case Step::PickStirringSpoon: return takeInHand(Spoon, Spoon_In_Hand);
    case Step::PickSpoon: return lift(Spoon);
    case Step::ChooseSandwich: return chooseDish(Arrival::Sandwich, 2.1f, Departure::PanelForSandwich);
    case Step::PickLowerSlice: return takeSlice("bread_2_pev.png");
    case Step::PickButterKnife: return takeButterKnife();
    case Step::OpenJam: return openJam();
    case Step::DipJamKnife: return dipJamKnife();
    case Step::PickJamKnife: return takeInHand(Jam_Knife, Jam_Knife_In_Hand);
    case Step::PickUpperSlice: return takeSlice("bread_1_pev.png");
    case Step::PickCutKnife: return takeInHand(Cut_Knife, Cut_Knife_In_Hand);
    case Step::PickPiece: return takePiece();
    case Step::ChooseJuice: return chooseDish(Arrival::Juice, 1.6f, Departure::PanelForJuice);
    case Step::OpenMixer: return moveMixerLid("cap_open_pev.png", offerHint(kMangoToMixer));
    case Step::PickMango: return lift(Mango_Dish, Mango_Dish_Shadow);
    case Step::PickJuiceMilk: return lift(Juice_Milk, Juice_Milk_Shadow);
    case Step::CloseMixer: return moveMixerLid("cap_clouse_pev.png", [this] { tool_hide_method(Leftovers::Juice); });
    case Step::StartMixer: return startMixer();
    case Step::StopMixer: return stopMixer();
    case Step::PickJar: return lift(Mixer_Jar);
    case Step::PickGlass: return lift(Glass_Back, Glass_Shadow);
    default: return;
  }
}

void Prince_Eating::touchMoved() {
  switch (step) {
    case Step::HoldMilk: return carryMilk();
    case Step::HoldCornflakes: return carryCornflakes();
    case Step::HoldBanana: return carryBanana();
    case Step::Stir: return stir();
    case Step::Scoop: return scoop();
    case Step::HoldSpoonful: return carrySpoonful();
    // The lower slice lands 10 below the centre of the plate, the upper one right on it.
    case Step::HoldLowerSlice: return carrySlice(Bread_Down, kPlate - Point{0, 10}, offerHint(kButterToBread));
    case Step::SpreadButter:
      return spread(Butter_Knife_In_Hand, {-56, 25}, Butter_Layer, becomes(Butter_Knife, "butterknife_pev.png"),
                    offerPointer(kJamCapSpot));
    case Step::SpreadJam:
      return spread(
          Jam_Knife_In_Hand, {-62, 16}, Jam_Layer, [this] { closeJam(); }, offerHint(kBreadToPlate));
    case Step::HoldUpperSlice: return carrySlice(Bread_Up, kPlate, [this] { tool_hide_method(Leftovers::Sandwich); });
    case Step::HoldCutKnife: return carryCutKnife();
    case Step::HoldPiece: return carryPiece();
    case Step::HoldMango: return carryMango();
    case Step::HoldJuiceMilk: return carryJuiceMilk();
    case Step::HoldJar: return carryJar();
    case Step::HoldGlass: return carryGlass();
    default: return;
  }
}

/// Whatever is still in hand has missed. Only a loaded spoon stays where it is, for the next drag to carry on.
void Prince_Eating::touchEnded() {
  switch (step) {
    case Step::HoldMilk: return putBack(Milk, Milk_Shadow, kLeftToMiddle);
    case Step::HoldCornflakes: return putBack(Cornflakes_Box, Cornflakes_Shadow, kCornflakesToBowl);
    case Step::HoldBanana: return putBack(Banana, Banana_Shadow, kBananaToBowl);
    case Step::Stir:
      // The picture changes back after half a second and not at once, so the spoon keeps its
      // stirring look at first.
      Spoon_In_Hand->after(0.5f, becomes(Spoon_In_Hand, "spoon_use_new_pev.png"));
      return returnRubber(Spoon_In_Hand, Spoon, kSpoonToBowl);
    // The spoon is still empty here. Once loaded, the step is `HoldSpoonful`, which falls to
    // `default` and leaves it in place.
    case Step::Scoop: return sendBack(Spoon, kToMouth);
    case Step::HoldLowerSlice: return returnSlice("bread_all_pev.png");
    case Step::SpreadButter: return returnRubber(Butter_Knife_In_Hand, Butter_Knife_Tool, kButterToBread);
    case Step::SpreadJam: return returnRubber(Jam_Knife_In_Hand, Jam_Knife, kJamToBread);
    case Step::HoldUpperSlice: return returnSlice("bread_2_pev.png");
    // Shares the milk's hint, because the knife also lies at the left.
    case Step::HoldCutKnife: return returnTool(Cut_Knife_In_Hand, Cut_Knife, kLeftToMiddle);
    case Step::HoldPiece: return returnTool(Cut_Piece_In_Hand[Piece_Index], Cut_Piece[Piece_Index], kToMouth);
    case Step::HoldMango: return putBack(Mango_Dish, Mango_Dish_Shadow, kMangoToMixer);
    case Step::HoldJuiceMilk: return putBack(Juice_Milk, Juice_Milk_Shadow, kMilkToMixer);
    // The jar is three nodes. Just one goes through `sendBack`, or the step would go back three
    // times and the hint would be given three times.
    case Step::HoldJar: runAll({Mixer_Cap, Mixer_Juice}, flyBack(Pick_Home)); return sendBack(Mixer_Jar, kJarToGlass);
    case Step::HoldGlass:
      runAll({Glass_Up, Glass_Straw, Glass_Fill}, flyBack(Pick_Home));
      return putBack(Glass_Back, Glass_Shadow, kToMouth);
    default: return;
  }
}

// Plain arithmetic on the enumerators, so they have to stand in the order of play, with a holding
// step directly after its pick.
void Prince_Eating::advanceStep(int by) { step = static_cast<Step>(static_cast<int>(step) + by); }

// `seconds` has to outlast the arrival of the set, since the panel's exit ends by giving the first
// hint and unlocking.
void Prince_Eating::chooseDish(Arrival set, float seconds, Departure panel) {
  run(
      wait(0.2f), [this, set] { ToolCome(set); }, wait(seconds), [this, panel] { ToolOut(panel); });
}

void Prince_Eating::lift(Node* item, Node* shadow) {
  if (shadow) shadow->setVisible(false);
  // The fly-backs aim here. It is one shared place, good for the item picked last.
  Pick_Home = item->position();
}

void Prince_Eating::takeInHand(Node* resting, Node* inHand) {
  resting->setVisible(false);
  inHand->setVisible(true);
  // Taken from the resting picture: the one in hand may still be in the wings.
  Pick_Home = resting->position();
}

/// Puts the item under the finger, and says whether it has reached the target.
bool Prince_Eating::carryTo(const Node* target, Node* item) {
  item->setPosition(touchPoint);
  return item->overlaps(target);
}

/// The same for a thing of which only the working end counts.
bool Prince_Eating::carryTipTo(const Node* target, Nodes parts, Point tipOffset) {
  // The parts are drawn to fit on one shared centre, so they get the same position.
  for (Node* part : parts) part->setPosition(touchPoint);
  Drag_Tip->setPosition(touchPoint + tipOffset);
  return Drag_Tip->overlaps(target);
}

void Prince_Eating::sendBack(Node* item, int hint, Action restore) {
  // From holding back to picking. It happens before the flight, so the end of a touch can't send
  // the item back twice.
  advanceStep(-1);
  item->run(flyHome(), std::move(restore), offerHint(hint));
}

void Prince_Eating::putBack(Node* item, Node* shadow, int hint) {
  // Undoes what `liftOverBowl` raised; for other items it changes nothing. The shadow returns
  // after the landing.
  sendBack(item, hint, sequence([item] { item->setGlobalZ(0); }, appears(shadow)));
}

void Prince_Eating::returnTool(Node* inHand, Node* resting, int hint) {
  sendBack(inHand, hint, sequence(hide(), appears(resting)));
}

/// The rub sound stops with the tool, but the next one still waits for the gate to open.
void Prince_Eating::returnRubber(Node* inHand, Node* resting, int hint) {
  // `Rub_Progress` is kept, so the next try goes on from where this one stopped.
  Sound_Gate->stopSound();
  returnTool(inHand, resting, hint);
}

// What the dishes share.

void Prince_Eating::land() {
  // First, so that further moves of the same finger don't land the item again and lifting it
  // doesn't count as a miss.
  advanceStep();
  audio::play("bubble_pop.mp3");
  audio::play("jumping.mp3");
}

Action Prince_Eating::praiseAndTick(float delay, const Node* at) {
  // `listCall` comes between the two waits, half a second after the praise, and the follow-up 0.3
  // seconds after that.
  return sequence(
      wait(delay), praiseAt(at), wait(0.5f), [this] { listCall(); }, wait(0.3f));
}

void Prince_Eating::pour(const Pour& how, Sprite* item, Sprite* shadow, Sprite* contents, Action followUp) {
  land();
  // The jump ends at 0.5 seconds, just as the sound begins.
  after(0.5f, soundFor(how.soundSeconds, how.sound));
  // The zero duration turns the spent item level in one go, before it flies home.
  const Action straighten = how.upright ? becomes(item, how.upright) : rotateTo(0, how.levelling);
  // Without a shadow, an empty wait fills the slot in the sequence. The milk tips from 0.5 to 2.5
  // seconds, in four frames of 0.5; the banana from 0.5 to 1.5, in five of 0.2.
  item->run(wait(0.1f), jumpTo(0.4f, how.at, 100), animate(numbered(how.frames, 1, how.frameCount), how.secondsEach),
            wait(0.1f), straighten, flyBack(Pick_Home + how.returnOffset), shadow ? appears(shadow) : wait(0));
  // Timed to the frames: a filling that wells up is full at 2.5 seconds, when its carton is empty,
  // and the others appear at 1.5, when their last frame is reached. The praise follows half a
  // second later in both cases.
  contents->run(how.upright ? sequence(wait(1), scaleTo(1.5f, 1)) : sequence(wait(1.5f), show()));
  run(praiseAndTick(how.upright ? 3 : 2, contents), std::move(followUp));
}

void Prince_Eating::pourMilk(Point at, Sprite* carton, Sprite* shadow, Sprite* contents, Action followUp) {
  // Both cartons, at the bowl and at the mixer, use the same pictures and differ in place and
  // contents.
  const Pour how{.at = at,
                 .frames = "animation%d_pev.png",
                 .secondsEach = 0.5f,
                 .sound = kPouringSound,
                 .soundSeconds = 2,
                 .upright = "milk_pev.png"};
  pour(how, carton, shadow, contents, std::move(followUp));
}

/// Says whether this move of the finger counted.
bool Prince_Eating::rub(Node* tool, Point tipOffset, const Node* target, const char* soundFile, float gateSeconds) {
  if (!carryTipTo(target, {tool}, tipOffset)) return false;
  Sound_Gate->play(soundFile, gateSeconds);
  // Counts moves and not distance or time. A move with the tip off the target counts for nothing.
  ++Rub_Progress;
  return true;
}

/// Ends the rub if it has gone on long enough.
bool Prince_Eating::finishRub() {
  // The 98th move ends the rub. The counter is then cleared for the next tool, as stirring, butter
  // and jam share it.
  if (Rub_Progress < kRubMoves) return false;
  Sound_Gate->stopSound();
  Rub_Progress = 0;
  advanceStep();
  return true;
}

void Prince_Eating::feed(float praiseDelay, bool wasLast, Action nextBite, Departure dish) {
  // Leaves the holding step at once, so the bite can't be fed twice. When more bites are to come,
  // `nextBite` sets the step back to the pick; after the last, it already points to the next dish.
  advanceStep();
  // Runs from 0.5 to 2 seconds and ends as he sits back.
  after(0.5f, soundFor(1.5f, "eating_eating_normal.mp3"));
  run(princePlays("5_eating_open"), wait(0.2f), princePlays("6_eating"), wait(1.8f), princePlays(kSitting));
  const Action clearTable = sequence(cheer(), princePlays(kSitting), [this, dish] { ToolOut(dish); });
  // The last bite brings the cheer and clears the dish away. The others restore the pick before
  // the hint is given.
  run(wait(praiseDelay), praiseAt(Mouth_Drop_Zone), wait(0.5f),
      wasLast ? clearTable : sequence(std::move(nextBite), offerHint(kToMouth)));
}

Action Prince_Eating::princePlays(const char* animation) {
  return [this, animation] { Prince->play(animation); };
}

Action Prince_Eating::cheer() { return sequence(princePlays("4_happy"), sound("human_laugh.mp3"), wait(1.5f)); }

// The cornflakes.

void Prince_Eating::liftOverBowl(Node* item, Node* shadow) {
  // Raised above the bowl's own layers while it is carried; `putBack` lowers it again.
  item->setGlobalZ(1);
  lift(item, shadow);
}

void Prince_Eating::carryMilk() {
  if (carryTo(Bowl_Drop_Zone, Milk)) pourMilk({499, 517}, Milk, Milk_Shadow, Milk_In, offerHint(kCornflakesToBowl));
}

void Prince_Eating::carryCornflakes() {
  if (!carryTo(Bowl_Drop_Zone, Cornflakes_Box)) return;
  const Pour how{
      .at = {373, 507}, .frames = "c_animation%d_pev.png", .secondsEach = 0.5f, .upright = "cornflakes_pev.png"};
  pour(how, Cornflakes_Box, Cornflakes_Shadow, Cornflakes_In, offerHint(kBananaToBowl));
}

void Prince_Eating::carryBanana() {
  if (!carryTo(Bowl_Drop_Zone, Banana)) return;
  const Pour how{.at = {558, 501},
                 .frames = "banana_animatio%d_pev.png",
                 .frameCount = 5,
                 .secondsEach = 0.2f,
                 .levelling = 30,
                 .returnOffset = {-22, -3}};
  // The clearing takes 1.5 seconds, so the wait of 2 brings the spoon to a tidy table.
  const Action clearAway = [this] { tool_hide_method(Leftovers::Cornflakes); };
  const Action bringSpoon = [this] { ToolCome(Arrival::Spoon); };
  pour(how, Banana, Banana_Shadow, Banana_In, sequence(clearAway, wait(2), bringSpoon));
}

void Prince_Eating::stir() {
  if (!rub(Spoon_In_Hand, {0, -50}, Bowl_Drop_Zone, "bowl_mix_new.mp3", 0.73f)) return;
  Spoon_In_Hand->setImage("spoon_use_pev.png");
  // The fillings swirl together after ten moves, and a little more after every twenty.
  if (Rub_Progress % 20 == 11) {
    hideAll({Milk_In, Cornflakes_In, Banana_In});
    // The pictures 1 to 5 come at moves 11, 31, 51, 71 and 91: at 31, for instance, 31 / 20 + 1 is
    // 2. The fillings are hidden again at each change, which does no harm.
    Bowl_Mix->setImage(numbered("bowl_mix_animation%d_pev.png", Rub_Progress / 20 + 1));
    Bowl_Mix->setVisible(true);
  }
  if (!finishRub()) return;
  Bowl_Mix->setImage("in_mix_pev.png");
  Spoon_In_Hand->setImage("spoon_use_new_pev.png");
  // The spoon in hand flies home first, then the resting one takes its place, ready for the first
  // spoonful.
  Spoon_In_Hand->run(wait(0.1f), flyBack(Pick_Home), hide(), appears(Spoon));
  run(wait(0.5f), praiseAt(Bowl_Mix), wait(0.8f), offerHint(kToMouth));
}

void Prince_Eating::scoop() {
  if (!carryTipTo(Bowl_Drop_Zone, {Spoon}, kSpoonTip)) return;
  advanceStep();
  Spoon->setImage("spoon2_pev.png");
  audio::play("pick_up_tool.mp3");
  // `Spoonful_Count` holds the spoonfuls eaten, not this one. The first scoop sets picture 2, the
  // second picture 3, and the third empties the bowl.
  if (Spoonful_Count + 1 < kSpoonfuls) {
    Bowl_Mix->setImage(numbered("in_mix%d_pev.png", Spoonful_Count + 2));
  } else {
    Bowl_Mix->setVisible(false);
  }
  // The same move goes on to the mouth test, so no movement is lost between scooping and feeding.
  carrySpoonful();
}

void Prince_Eating::carrySpoonful() {
  if (!carryTipTo(Mouth_Drop_Zone, {Spoon}, kSpoonTip)) return;
  // Set down at the lips and no longer under the finger. It empties after 0.2 seconds and flies
  // home after 0.5.
  Spoon->setPosition(611, 650);
  Spoon->after(0.2f, becomes(Spoon, "spoon_pev.png"));
  Spoon->after(0.5f, flyBack(Pick_Home));
  // The count rises here, at the mouth, so a spoon that is loaded but not yet eaten doesn't count.
  // The third makes the bowl leave.
  feed(
      2.5f, ++Spoonful_Count == kSpoonfuls, [this] { step = Step::PickSpoon; }, Departure::Bowl);
}

// The sandwich.

void Prince_Eating::takeSlice(const char* stackLeft) {
  Bread_In_Hand->setVisible(true);
  // The stack already shows one slice fewer. `returnSlice` is given the former picture to undo
  // this after a miss.
  Bread_Stack->setImage(stackLeft);
  Pick_Home = Bread_Stack->position();
}

void Prince_Eating::carrySlice(Sprite* layer, Point landing, Action followUp) {
  // The target is the hidden layer itself, at its place on the plate.
  if (!carryTipTo(layer, {Bread_In_Hand})) return;
  land();
  // The jump of 0.1 and two bounces of 0.2 take 0.5 seconds, the moment at which the layer appears
  // in place of the slice in hand.
  Bread_In_Hand->run(jumpTo(0.1f, landing, 100), repeat(2, scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)), hide());
  layer->after(0.5f, show());
  run(praiseAndTick(0.5f, layer), std::move(followUp));
}

void Prince_Eating::returnSlice(const char* stack) {
  sendBack(Bread_In_Hand, kBreadToPlate, sequence(hide(), becomes(Bread_Stack, stack)));
}

void Prince_Eating::takeButterKnife() {
  // The dish is now drawn without its knife. After a miss the knife rests as `Butter_Knife_Tool`,
  // but `wanted` goes on naming the dish, so that is where the next pick is made.
  Butter_Knife->setImage("butter_pev.png");
  takeInHand(Butter_Knife_Tool, Butter_Knife_In_Hand);
}

void Prince_Eating::spread(Node* knife, Point tipOffset, Node* layer, Action tidyUp, Action followUp) {
  if (!rub(knife, tipOffset, layer, "butter_apply.mp3", 1.15f)) return;
  // The spread grows visible with the rubbing. After 98 moves it stands at 196, and the line below
  // the finish test completes it to 255.
  layer->setOpacity(layer->opacity() + 2);
  if (!finishRub()) return;
  layer->setOpacity(255);
  knife->run(flyBack(Pick_Home), hide(), std::move(tidyUp));
  run(praiseAndTick(0.5f, layer), std::move(followUp));
}

void Prince_Eating::openJam() {
  Jam_Cap->run(jumpTo(0.3f, kJamCapAside, 100), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
  // Appears as the cap touches the table.
  Jam_Cap_Shadow->after(0.3f, show());
  run(wait(0.5f), praiseAt(Jam_Cap), wait(0.8f), offerPointer(kJamKnifeSpot));
}

void Prince_Eating::dipJamKnife() {
  // The knife from the jar jumps and turns in 0.5 seconds, then hides as `Jam_Knife` appears at
  // the same spot.
  Jam_Jar_Knife->run(jumpTo(0.3f, Jam_Knife->position(), 100), rotateTo(0.2f, -90), hide());
  // Dips by 75 and rises by 75, so the knife ends where it began. The picture with jam on it is
  // put in at the lowest point.
  Jam_Knife->run(wait(0.5f), show(), sound("Entry_SFX_1.mp3"), moveBy(0.5f, {0, -75}),
                 becomes(Jam_Knife, "jam_knife_2_pev.png"), moveBy(0.5f, {0, 75}));
  run(wait(1.5f), praiseAt(Jam_Knife), wait(0.8f), offerHint(kJamToBread));
}

void Prince_Eating::closeJam() {
  // Undoes the quarter turn from `dipJamKnife`, or the knife would lie across the closed jar.
  Jam_Jar_Knife->setRotation(0);
  showAt(Jam_Jar_Knife, kJarKnifePlace);
  Jam_Cap_Shadow->setVisible(false);
  Jam_Cap->setPosition(kJamCapPlace);
}

void Prince_Eating::carryCutKnife() {
  if (!carryTipTo(Sandwich, {Cut_Knife_In_Hand}, {80, 43})) return;
  advanceStep();
  run(sound("cutfood_1.mp3"), wait(0.5f), sound("cutfood_1.mp3"));
  const auto cutAt = [](Point at) {
    // A jump of 0.1 and two strokes of 0.2 make 0.5 seconds per cut. Both cuts and the pause
    // between them take 1.1.
    return sequence(jumpTo(0.1f, at, 100), repeat(2, backIn(scaleTo(0.1f, 1)), backOut(scaleTo(0.1f, 1.1f))));
  };
  Cut_Knife_In_Hand->run(cutAt({462, 422}), becomes(Cut_Knife_In_Hand, "knifeuse2_pev_main.png"), wait(0.1f),
                         cutAt({537, 446}), flyBack(Pick_Home), hide(), appears(Cut_Knife));
  // The whole sandwich gives way to the quarters at 1 second, towards the end of the second cut.
  // They then drift apart.
  Sandwich->after(1, hide());
  for (int k = 1; k <= 4; ++k) Cut_Piece[k]->run(wait(1), show(), moveBy(0.25f, kPiecesPart[k]));
  const Action knifeLeaves = [this] { ToolOut(Departure::CutKnife); };
  run(wait(1.5f), praiseAt(Sandwich), wait(0.1f), knifeLeaves, wait(0.7f), offerHint(kToMouth));
}

void Prince_Eating::takePiece() {
  takeInHand(Cut_Piece[Piece_Index], Cut_Piece_In_Hand[Piece_Index]);
  // Replaces the place `takeInHand` has just stored: the quarter on the plate was shifted by
  // `kPiecesPart`, and the one in hand is drawn for the plate's centre.
  Pick_Home = Sandwich->position();
}

void Prince_Eating::carryPiece() {
  Sprite* piece = Cut_Piece_In_Hand[Piece_Index];
  if (!carryTo(Mouth_Drop_Zone, piece)) return;
  piece->run(spawn(jumpTo(0.5f, Mouth_Drop_Zone->position(), 10), scaleTo(0.5f, 0)));
  const Action nextPiece = [this] {
    step = Step::PickPiece;
    // Counts down, so quarter 1 is the last. It changes after the praise, together with the step,
    // so both fit the next pick.
    --Piece_Index;
  };
  feed(2, Piece_Index == 1, nextPiece, Departure::Plate);
}

// The juice.

void Prince_Eating::moveMixerLid(const char* image, Action followUp) {
  Mixer_Cap->setImage(image);
  run(wait(0.1f), praiseAt(Mixer_Cap), wait(0.5f), std::move(followUp));
}

void Prince_Eating::carryMango() {
  if (!carryTo(Mixer_Drop_Zone, Mango_Dish)) return;
  const Pour how{.at = {317, 648}, .frames = "m_animation%d_pev.png", .secondsEach = 0.25f, .levelling = 45};
  // No shadow is passed, so the one hidden at the pick stays away after the dish is set down.
  pour(how, Mango_Dish, nullptr, Mango_Inside, offerHint(kMilkToMixer));
}

void Prince_Eating::carryJuiceMilk() {
  if (!carryTo(Mixer_Drop_Zone, Juice_Milk)) return;
  pourMilk({280, 660}, Juice_Milk, Juice_Milk_Shadow, Milk_Inside, offerPointer(kLidSpot));
}

void Prince_Eating::startMixer() {
  audio::loop("Mixture.mp3");
  // The jar, its cap and its contents shake together by one degree to either side, until
  // `stopMixer` ends it.
  runAll({Mango_Inside, Milk_Inside, Mixer_Juice, Mixer_Cap, Mixer_Jar},
         forever(rotateTo(0.1f, 1), rotateTo(0.1f, 0), rotateTo(0.1f, -1)));
  // The juice grows during the first second and the pieces shrink during the next, so the jar
  // isn't empty in between. Both are done when the button is offered, at 2 seconds.
  runAll({Mango_Inside, Milk_Inside}, wait(1), scaleTo(1, 0));
  Mixer_Juice->run(scaleTo(1, 1));
  after(2, offerPointer(kButtonSpot));
}

void Prince_Eating::stopMixer() {
  // Ends the endless shaking. The sound was already stopped in `touchBegan`.
  for (Node* part : {Mango_Inside, Milk_Inside, Mixer_Juice, Mixer_Cap, Mixer_Jar}) part->stopActions();
  run(wait(0.1f), praiseAt(Mixer_Jar), wait(1), [this] { ToolCome(Arrival::Glass); });
}

void Prince_Eating::carryJar() {
  if (!carryTipTo(Glass_Back, {Mixer_Cap, Mixer_Jar, Mixer_Juice})) return;
  land();
  // The tilted jar is a picture of its own, which stands in for the three parts.
  const Action tipOver = sequence(jumpTo(0.1f, Juice_Pour->position(), 10), hide());
  // The jar is away from 0.1 to 3.4 seconds, which is just as long as `Juice_Pour` needs below:
  // five frames of 0.5 and its pauses. Change one and the jar would show twice or not at all.
  runAll({Mixer_Cap, Mixer_Jar}, tipOver, wait(3.3f), show(), flyBack(Pick_Home));
  // Not shown again, as the juice has left the jar.
  Mixer_Juice->run(tipOver);
  after(0.2f, soundFor(3, kPouringSound));
  const Action flow = animate(
      {"juice_use1_pev.png", "juice_use2_pev.png", "juice_use3_pev.png", "juice_use2_pev.png", "juice_use3_pev.png"},
      0.5f);
  Juice_Pour->run(wait(0.1f), show(), wait(0.1f), flow, wait(0.1f), becomes(Juice_Pour, "juice_use_pev.png"),
                  wait(0.6f), hide());
  // Fills while the stream is to be seen, from 0.3 to 3.3 seconds.
  Glass_Fill->after(0.3f, progressTo(3, 100));
  run(wait(3.8f), praiseAt(Glass_Fill), wait(0.8f), [this] { tool_hide_method(Leftovers::Mixer); });
}

void Prince_Eating::carryGlass() {
  const Nodes glass{Glass_Up, Glass_Back, Glass_Straw, Glass_Fill};
  // The offset is to the point of the glass that has to reach his mouth, to the right of the
  // finger and well above it.
  if (!carryTipTo(Mouth_Drop_Zone, glass, {46, 96})) return;
  land();
  runAll(glass, wait(0.1f), jumpTo(0.1f, {514, 570}, 10), wait(3), flyBack(Pick_Home));
  // Empty at 3.1 seconds, just before the glass flies back at 3.2.
  Glass_Fill->after(0.3f, progressTo(2.8f, 0));
  Glass_Shadow->after(3.7f, show());
  after(0.6f, soundFor(2.8f, kPouringSound));
  // The last sequence of the game: praise, cheer, then the glass goes and `ViewCompleteParticle`
  // closes the scene.
  run(wait(3.8f), praiseAt(Mouth_Drop_Zone), wait(1), cheer(), [this] { tool_hide_method(Leftovers::Glass); });
}

}  // namespace fw
