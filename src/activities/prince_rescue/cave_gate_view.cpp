/*
 * Runs one long touch-driven course: fell four trees, clear a web, mix a potion and melt a stone
 * with it, steer a cat through a maze, then light a cave and drive its bats out. The constructor
 * builds the later stages up front, hidden, faded, off screen or scaled to nothing, and the tasks
 * then reveal and move them. The field step is the gate for input: the touch handlers switch on
 * it, and Step::Watch lets nothing through while something plays out. Each task starts the next
 * through timed action sequences, so delays in different methods have to agree. The hidden
 * ringMarker is moved from target to target, and tools and taps are tested against it.
 */
#include "activities/prince_rescue/cave_gate_view.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/events.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/progress_timer.h"

namespace fw {

/// A tree, the stump that it leaves, the log that it becomes, and where the saw works on it.
struct CaveGate_View::Felling {
  // All three are indices counted from 1: tree and stump into gateTree, where the table in
  // dragGateTool uses 1 to 4 as stumps and 5 to 8 as trees, and fallen into fallenTree.
  int tree;
  int stump;
  int fallen;
  Point sawAt;
};

namespace {

constexpr Numbered<Point, 5> kSpiderHome{{{219, 931}, {508, 823}, {150, 637}, {603, 588}, {413, 383}}};
constexpr Numbered<Point, 8> kTrees{
    {{95, 575}, {413, 550}, {730, 566}, {418, 564}, {177, 552}, {201, 478}, {536, 531}, {585, 519}}};
constexpr Numbered<Point, 4> kFallenTrees{{{142, 304}, {232, 375}, {528, 345}, {591, 353}}};
constexpr Numbered<float, 3> kGateSlotX{{175, 385, 585}};
constexpr Numbered<float, 2> kCaveSlotX{{275, 485}};
// Both trays wait below the bottom edge. A rise of 500 brings the slots to y = 75, and ToolBack
// takes the same 500 off again, so the two constants belong together.
constexpr float kTrayWaitsAt = -425;
constexpr float kTrayRise = 500;
/// What is carried rides above the finger, where the child can see it.
constexpr Point kAboveFinger{0, 80};

constexpr Numbered<Point, 3> kBottles{{{211, 535}, {378, 535}, {533, 535}}};
constexpr Numbered<Point, 3> kFillBars{{{385, 227}, {383, 224}, {382, 225}}};
constexpr Numbered<Colour, 3> kPotionColour{{{16, 149, 244}, {56, 233, 66}, {234, 86, 220}}};
constexpr Colour kPotionPink{222, 110, 119};
constexpr Point kFlask{384, 227};
constexpr Point kPotionHome{662, 250};

constexpr Point kMazeWalls{321, 598};
constexpr Point kCatStart{70, 514};
constexpr Numbered<Point, 3> kBoxes{{{384, 928}, {380, 944}, {384, 928}}};
// The places that the guide arrow visits in turn. The last lies close to where openMaze puts the
// finish, (382, 861).
constexpr Numbered<Point, 16> kGuidePath{{{211, 510},
                                          {299, 511},
                                          {299, 427},
                                          {208, 425},
                                          {211, 342},
                                          {562, 341},
                                          {475, 429},
                                          {476, 508},
                                          {563, 512},
                                          {564, 680},
                                          {473, 681},
                                          {471, 597},
                                          {297, 594},
                                          {296, 680},
                                          {381, 681},
                                          {389, 863}}};
/// An arrow button, the cat's step in each frame that it is held, and how the cat turns and stretches.
struct Steering {
  Point button;
  Point stride;
  float rotation;
  Point scale;
};
// A stride is added once per frame, so the cat's speed follows the frame rate. The stretch for up
// and down makes the cat narrower and longer: 0.9 wide and 1.2 high.
constexpr Numbered<Steering, 4> kSteering{{{{280, 139}, {-2, 0}, -180, {1, 1}},
                                           {{480, 135}, {2, 0}, 0, {1, 1}},
                                           {{384, 66}, {0, -2}, 90, {0.9f, 1.2f}},
                                           {{384, 200}, {0, 2}, -90, {0.9f, 1.2f}}}};

constexpr Numbered<Point, 12> kBatHome{{{246, 953},
                                        {481, 874},
                                        {571, 750},
                                        {152, 730},
                                        {389, 660},
                                        {224, 526},
                                        {117, 391},
                                        {390, 421},
                                        {312, 283},
                                        {508, 507},
                                        {144, 187},
                                        {579, 282}}};
constexpr Point kCaveTarget{427, 517};

constexpr const char* kRing = "Ring_Indicator_Tovey_Black.png";
constexpr const char* kVeil = "popup_back_page_Tovey_C.png";
constexpr const char* kWalls = "Pazzle_3.png";
constexpr const char* kCat = "Cat_01_CGT.png";
constexpr const char* kTaskDone = "All_tool_final_pa.plist";
constexpr const char* kTapSound = "tapSd.mp3";
constexpr const char* kPopupSound = "pop_up_open.mp3";
constexpr const char* kPourSound = "RC_pour_liquid.mp3";

/// From a bat's home to where it waits: off each side of the screen in turn.
Point batStartOffset(int bat) {
  // Bats count from 1, hence the minus one: bat 1 waits 1000 to the right, bat 2 to the left, bat
  // 3 above, bat 4 below, and bat 5 is on the right again.
  constexpr Point kSides[] = {{1000, 0}, {-1000, 0}, {0, 1000}, {0, -1000}};
  return kSides[(bat - 1) % 4];
}

/// Round and round a small square of its own, odd numbers one way and even numbers the other.
Action wander(int number, Point home) {
  // The random lengths and times are drawn once, while the action is built, so a figure repeats
  // its own loop but differs from its neighbours.
  std::vector<Action> moves;
  for (const Point way : {Point{0, 1}, Point{1, 0}, Point{0, -1}, Point{-1, 0}}) {
    const int seconds = randomInt(1, 2);
    // Swapping x and y turns the order round: odd numbers go up, right, down, left, and even
    // numbers right, up, left, down.
    moves.push_back(moveBy(seconds, (number % 2 == 1 ? way : Point{way.y, way.x}) * randomInt(10, 20)));
  }
  // The four sides have different random lengths and rarely cancel out. Ending on the absolute
  // home closes the loop; without it the figure would drift further away with each round.
  moves.push_back(moveTo(randomInt(1, 2), home));
  return forever(sequence(std::move(moves)));
}

Action flyHome(Point home) { return flyBack(home, "ToolsBack.mp3"); }
/// A tool goes back into its slot.
Action stow(TraySlot* slot) {
  // The slot's position is read when the action is built, not when it runs, so build it while the
  // tray stands where the tool is to land. The icon returns only after the tool is hidden, so the
  // two never show together.
  return sequence(flyHome(slot->position()), hide(), [slot] { slot->showIcon(); });
}
/// For the debug log: the names of a figure's animations and slots, in the order of its file.
void logFigure(std::string_view who, const Skeleton& figure) {
  // The doubled braces come out of this format call as a plain pair, leaving a pattern such as
  // "prince_AnimationName {}" for the logger to fill in.
  logAnimations(figure, fmt::format("{}_AnimationName {{}}", who));
  logSlots(figure, fmt::format("{}->findSlot(\"{{}}\")->color.a=0;", who));
}

/// A whole layer grows or shrinks, with a hop.
Action hopToScale(float scale) { return spawn(scaleTo(1, scale), jumpBy(1, {}, 100)); }

}  // namespace

ScenePtr CaveGate_View::createScene() { return std::make_unique<CaveGate_View>(); }

// The stage.

CaveGate_View::CaveGate_View() : Activity({.screen = "CaveGateView"}) {
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  buildGate();
  buildGateTools();
  buildPotionPopup();
  buildMaze();
  buildMazePhysics();
  buildCave();
  buildBats();
  // A full course calls listCall six times: after the last tree, the web, the stone, the maze, the
  // lighting of the cave and the last bat. The six ticks here have to match if a task is added or
  // dropped.
  addTaskBook({.page = "Cave_Gate_View_Book_CGT.png",
               .ticks = tickColumn(6),
               .binding = kFancyBinding,
               .longWobble = true,
               .closedAt = {168, 445},
               .tickSparkle = kNoteBookSparkle,
               .squashOnTick = false});
  after(1, [this] { ToolCome(Tray::Gate); });
  // Among the scene's own things, under the book and the reward panel.
  Hint_Hand = add<HintHand>();
}

void CaveGate_View::buildGate() {
  add<Sprite>("BG_CVT.png").at(kCentre);
  // Stays hidden for the whole course and serves only as a hit area. Its scale sets how near a
  // tool must come: 2 here, 3 once ToolBack turns it into the cave entrance.
  ringMarker = add<Sprite>(kRing).parked().z(20).scale(2).hidden();
  bigStone = add<Sprite>("Big_Stone_CVT.png").at(383, 458);
  stoneSmoke = add<Particles>("stoneSmoke.plist").at(373, 372).endless().hidden();
  web = add<Sprite>("Web_CVT.png").at(384, 680);
  for (int k = 1; k <= 5; ++k) {
    gateSpider[k] = add<Sprite>("Spider_CVT.png").at(kSpiderHome[k]).run(wander(k, kSpiderHome[k]));
  }
  for (int k = 1; k <= 8; ++k) gateTree[k] = add<Sprite>(numbered("tree_0%d_CVT.png", k)).at(kTrees[k]);
  for (int k = 1; k <= 4; ++k) {
    fallenTree[k] = add<Sprite>("Broken_Tree_CVT.png").at(kFallenTrees[k]).hidden();
    fallenTree[k]->setFlippedX(k % 2 == 0);
  }
  add<Sprite>("LEaf_CVT.png").at(355, 254);
  leafFall = add<Particles>("leafFallen.plist").at(364, 770).endless().hidden();
}

void CaveGate_View::buildGateTools() {
  for (int k = 1; k <= 3; ++k) {
    gateSlot[k] = add<TraySlot>(numbered("ThumbIcon_%d_CVT.png", k), Point{66, 58}).at(kGateSlotX[k], kTrayWaitsAt);
  }
  for (int k = 1; k <= 3; ++k) gateTool[k] = add<Sprite>(numbered("thumbUse_%d_CVT.png", k)).parked();
  // The particles are children of their tools, so they travel and tilt with them and need no moves
  // of their own.
  sawSparks = gateTool[kSaw]->add<Particles>("Tree_Cut_Particle_CGT.plist").at(78, 130).endless().hidden();
  stickSparkle = gateTool[kStick]->add<Particles>("magicStick.plist").at(63, 208).endless().hidden();

  Sprite* potion = gateTool[kPotion];
  bottleSmoke[1] = potion->add<Particles>("flaskSmoke_1_CVT.plist").at(84, 187.4f).endless().hidden();
  bottleSmoke[2] = potion->add<Particles>("flaskSmoke_2_CVT.plist").at(75.8f, 40.1f).endless().hidden();
  pourStream = potion->add<Particles>("Color_CVT.plist").at(49, 203).rotation(75).endless().hidden();
  for (Particles* pink : {bottleSmoke[1], bottleSmoke[2], pourStream}) pink->setColours(kPotionPink);
}

void CaveGate_View::buildPotionPopup() {
  // Waits parked at scale 0; openPotionPopup has to place it at the origin before it grows, or its
  // contents would appear out of position.
  potionPopup = add<Layer>().parked().scale(0);
  potionPopup->add<Sprite>(kVeil).at(kCentre);
  potionPopup->add<Sprite>("Popup_CVT.png").at(384, 432);
  for (int k = 1; k <= 3; ++k) {
    popupBottle[k] = potionPopup->add<Sprite>(numbered("Use_Thumb_%d_CVT.png", k)).at(kBottles[k]);
  }
  popupFlask = potionPopup->add<Sprite>("B_U_2_CVT.png").at(kFlask);
  popupSmoke[1] = potionPopup->add<Particles>("flaskSmoke_1_CVT.plist").at(386, 217).endless().hidden();
  popupSmoke[2] = potionPopup->add<Particles>("flaskSmoke_2_CVT.plist").at(380, 175).endless().hidden();
  for (int k = 1; k <= 3; ++k) {
    const std::string image = numbered("progressColour_%d_CVT.png", k);
    fillBar[k] = potionPopup->add<ProgressTimer>(image, ProgressTimer::Fill::Upwards).at(kFillBars[k]);
  }
  // This bottle, the burst and the flask front belong to the scene and not to the popup layer.
  // They do not shrink with it, so each has to be hidden or shrunk separately.
  pouringBottle = add<Sprite>("Use_B_1_CVT.png").parked();
  colourBurst = add<Particles>("Color_CVT.plist").at(383, 396).endless().hidden();
  flaskFront = add<Sprite>("F_Bottle_FrontCVT.png").at(kFlask).hidden();
}

void CaveGate_View::buildMaze() {
  mazeLayer = add<Layer>().parked().scale(0);
  mazeLayer->add<Sprite>("BG2_CGT.png").at(kCentre);
  mazeLayer->add<Sprite>("Pazzle_2_CGT.png").at(322, 599);
  guideArrow = mazeLayer->add<Sprite>("Arrow_Puzzle_CGT.png").at(kGuidePath[1]).run(pulse(0.5f, 1.1f));
  // Never shown: its size is the area that advanceGuide tests the cat against.
  arrowRing = guideArrow->add<Sprite>(kRing).at(52, 36).hidden();
  mazeWalls = mazeLayer->add<Sprite>(kWalls).at(kMazeWalls);
  mazeCat = mazeLayer->add<Sprite>(kCat).at(kCatStart);
  for (int k = 1; k <= 3; ++k) mazeBox[k] = mazeLayer->add<Sprite>(numbered("Box_0%d_CGT.png", k)).at(kBoxes[k]);
  for (int k = 1; k <= 4; ++k) {
    arrowButton[k] = mazeLayer->add<Sprite>(numbered("button_%d_CGT.png", k)).at(kSteering[k].button);
  }
}

void CaveGate_View::buildMazePhysics() {
  // Copies of the maze's walls, cat and boxes in the scene itself. They stand at the same
  // coordinates as the originals, which match on screen once the layer is at the origin and at
  // scale 1, so showPhysicsCopies can swap them without a visible jump.
  wallBody = add<Sprite>(kWalls).at(kMazeWalls).hidden();
  physicsCat = add<Sprite>(kCat).at(kCatStart).hidden();
  catRing = physicsCat->add<Sprite>(kRing).at(26, 39).scale(0.2f).hidden();
  for (int k = 1; k <= 3; ++k) physicsBox[k] = add<Sprite>(numbered("Box_0%d_CGT.png", k)).at(kBoxes[k]).hidden();

  PhysicsWorld* world = add<PhysicsWorld>(Point{0, 0});
  // Only the walls and the cat get bodies. The boxes have none, so they do not bar the cat from
  // the finish beside them.
  world->attachWalls(*wallBody, "map1.plist", kWalls);
  world->attachBox(*physicsCat, {.density = 0, .restitution = 1, .friction = 0});
}

void CaveGate_View::buildCave() {
  caveBg = add<Sprite>("BGKc_CGT.png").at(kCentre).hidden();
  cavePrince =
      add<Skeleton>("prince1.json").at(263, 104).scale(0.6f).timeScale(1.05f).playing("Sad Animation").hidden();
  // The logging comes first, then the slots for the sitting pose are chosen; the same goes for the
  // mermaid below.
  Hide_All_Slot_Prince();
  Show_Slot_Prince();
  caveShade = add<Sprite>(kVeil).at(kCentre).hidden();
  mermaid = add<Skeleton>("Mermaid_CaveTovey.json")
                .at(680, -50)
                .scale(-0.6f, 0.6f)
                .timeScale(0.01f)
                .playing("Normal")
                .hidden();
  Hide_All_Slot_Princess();
  Show_Slot_Princess();
  floorLiquid = add<Sprite>("Liqwid_in_Floor_CGT.png").at(385, 397).opacity(0);
  for (int k = 1; k <= 2; ++k) {
    caveSlot[k] = add<TraySlot>(numbered("secThumb_%d_CGT.png", k), Point{70, 65}).at(kCaveSlotX[k], kTrayWaitsAt);
  }
  caveTool[kLight] = add<Sprite>("thumbUse_1_CGT.png").parked();
  // The jug is carried at 86 degrees; pourLiquid turns it to 0 to pour and back to 86 before it is
  // put away.
  caveTool[kLiquid] = add<Sprite>("thumbUse_2_CGT.png").parked().rotation(86);
  lightGlow = add<Sprite>("Light_CGT.png").at(380, 426).opacity(0);
}

void CaveGate_View::buildBats() {
  const Action flap = forever(animate(numbered("Bat_%d_CGT.png", 1, 3), 0.3f));
  for (int k = 1; k <= bat.size(); ++k) {
    // Each bat starts visible but off screen, at its home plus its offset: bat 2, at home on (481,
    // 874), waits at (-519, 874). batsFlyIn subtracts the same offset.
    bat[k] = add<Sprite>("Bat_1_CGT.png").at(kBatHome[k] + batStartOffset(k)).run(flap);
    bat[k]->setFlippedX(k % 2 == 0);
  }
  liquidPour = add<Particles>("LiquidPour_CGT.plist").at(357, 525).endless().hidden();
  bubbles = add<Particles>("Bubble_Fly_Tovey.plist").at(443, 637).endless().hidden();
}

// Writes the names of his animations and slots to the log; which slots are visible is settled by
// Show_Slot_Prince.
void CaveGate_View::Hide_All_Slot_Prince() { logFigure("prince", *cavePrince); }

void CaveGate_View::Hide_All_Slot_Princess() { logFigure("princess", *mermaid); }

void CaveGate_View::Show_Slot_Prince() {
  // The sitting limbs and the calm face are shown, and the list below hides the standing legs,
  // other expressions, dirt and leaves that share the same skeleton.
  cavePrince->showSlots({"sitting_shadow", "left_hand", "sitting_leg_left", "sitting_leg_right", "cler", "right_hand",
                         "white", "eye", "face", "eye_brow_noraml", "normal_lips", "eare", "hair", "1", "2",
                         "cler-red-Shape_1"});
  cavePrince->hideSlots({"left_leg", "right_leg", "red_eye", "eye_brow_sad", "open_lips", "open_happy_lips", "sad_lips",
                         "prince_stone", "prince_durt", "Face_Dust", "Face_Water", "Leg_Leaf_1", "Leg_Leaf_2", "Tube_1",
                         "Tube_2", "cler-red-Shape_2", "Leg_Body_1", "Leg_Body_2"});
}

void CaveGate_View::Show_Slot_Princess() {
  mermaid->showSlots({"Body", "Left Hand Middle", "Left Hand", "Right Hand Middle", "Right Hand", "Bra", "Down Body",
                      "White Eye", "Lens", "Face", "Left Lash", "Right Lash", "Lip", "Eyebrow", "Hair"});
}

// Touches.

void CaveGate_View::touchBegan() {
  // Steps not named here, Watch among them, ignore the touch. A successful pick moves step on to a
  // Hold value, which touchMoved and touchEnded then act on.
  switch (step) {
    case Step::PickGateTool: return pickTool(gateSlot, gateTool, Step::HoldGateTool);
    case Step::PickBottle: return pickBottle();
    case Step::PickPotion: return pickPotion();
    case Step::TapEntrance: return openMaze();
    case Step::SteerCat: return pressArrows();
    case Step::PickCaveTool: return pickTool(caveSlot, caveTool, Step::HoldCaveTool);
    default: return;
  }
}

void CaveGate_View::touchMoved() {
  switch (step) {
    case Step::HoldGateTool: return dragGateTool();
    case Step::HoldBottle: return pourBottle();
    case Step::HoldPotion: return meltStone();
    case Step::HoldCaveTool: return dragCaveTool();
    default: return;
  }
}

void CaveGate_View::touchEnded() {
  // When a tool has reached its target during the move, step is already Watch, so lifting the
  // finger does not send the tool home in the middle of its work.
  switch (step) {
    case Step::HoldGateTool: return releaseGateTool();
    case Step::HoldBottle: return releaseBottle();
    case Step::HoldPotion: return releasePotion();
    case Step::SteerCat: return releaseArrows();
    case Step::HoldCaveTool: return releaseCaveTool();
    default: return;
  }
}

Action CaveGate_View::allow(Step next) {
  // Nothing changes when this is called. The returned action sets step when its turn comes in a
  // sequence, which is how input stays shut until an animation is over.
  return [this, next] { step = next; };
}

Action CaveGate_View::tick() {
  return [this] { listCall(); };
}

void CaveGate_View::accept(Step next) {
  step = next;
  audio::play(kTapSound);
  Hint_Hand->HideHand_New();
}

void CaveGate_View::carry(Sprite* tool) { tool->setPosition(touchPoint + kAboveFinger); }

void CaveGate_View::OneWayMove_New(const Hint& path, float delay) {
  // The hand is withdrawn at once, even when the new hint has a delay, so it does not go on
  // pointing at the previous task.
  Hint_Hand->HideHand_New();
  Hint_Hand->OneWayMove_New(path.from, path.to, 0, delay);
}

CaveGate_View::Hint CaveGate_View::hintToMarker(const Node* slot) const {
  // The marker is read now, so it has to be moved to the new target before this is called, as
  // offerGateTool does.
  return {slot->position() - kBelowSlot, ringMarker->position()};
}

// The two trays.

void CaveGate_View::ToolCome(Tray tray) {
  if (tray == Tray::Gate) {
    birdsSound.loop("Birds.mp3");
    slideTray(gateSlot, kTrayRise);
    // Only the saw becomes live here. The stick and the potion wait for offerGateTool, which keeps
    // the tasks in order.
    run(
        wait(1.7f), [this] { gateSlot[kSaw]->makeLive(); }, allow(Step::PickGateTool));
    OneWayMove_New(kSawHint, 1.7f);
  } else {
    showAll({caveBg, caveShade, cavePrince, mermaid});
    // The tray sets off one second later than at the gate, so the light goes live at 2.7 seconds
    // instead of 1.7.
    slideTray(caveSlot, kTrayRise, 1);
    run(
        wait(2.7f), [this] { caveSlot[kLight]->makeLive(); }, allow(Step::PickCaveTool));
    OneWayMove_New(kLightHint, 1.7f);
    ringMarker->setPosition(kCaveTarget);
  }
}

void CaveGate_View::ToolBack(Tray tray) {
  if (tray == Tray::Gate) {
    slideTray(gateSlot, -kTrayRise);
    // The potion's target is no longer needed, so the marker becomes the cave entrance that
    // openMaze checks for a tap. Touches there count only after 2.1 seconds.
    ringMarker->setPosition(307, 475);
    ringMarker->setScale(3);
    Hint_Hand->TapEffect_New({292, 440}, 2);
    after(2.1f, allow(Step::TapEntrance));
  } else {
    after(0.4f, sound("ToolCome.mp3"));
    slideTray(caveSlot, -kTrayRise);
  }
}

void CaveGate_View::pickTool(std::span<TraySlot* const> slots, std::span<Sprite* const> tools, Step holding) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]->pick(touchPoint)) continue;
    accept(holding);
    // The spans count from 0 but inHand counts from 1, to match the Numbered arrays: the first
    // slot gives 1. Slots and tools are paired by index, so both arrays must keep the same order.
    inHand = static_cast<int>(i) + 1;
    return showAt(tools[i], slots[i]->position());
  }
}

void CaveGate_View::returnTool(TraySlot* slot, Sprite* tool, Step pickAgain) {
  // No other tool can be taken during the flight. The slot goes live only after stow has shown its
  // icon, and step opens last.
  step = Step::Watch;
  tool->run(
      stow(slot), [slot] { slot->makeLive(); }, allow(pickAgain));
}

// The gate.

void CaveGate_View::dragGateTool() {
  static constexpr Felling kFellings[] = {
      {5, 1, 2, {114, 452}}, {6, 2, 1, {274, 402}}, {7, 4, 4, {470, 437}}, {8, 3, 3, {660, 450}}};
  Sprite* tool = gateTool[inHand];
  carry(tool);
  if (inHand == kSaw) {
    for (const Felling& felling : kFellings) {
      // Felled trees are skipped by their visibility. Where the saw touches two standing trees at
      // once, the earlier row of the table wins.
      const Sprite* tree = gateTree[felling.tree];
      if (tree->isVisible() && tool->overlaps(tree)) return fellTree(felling);
    }
  } else if (tool->overlaps(ringMarker)) {
    // The saw was dealt with above, so anything but the stick is the potion.
    inHand == kStick ? clearWeb() : openPotionPopup();
  }
}

void CaveGate_View::releaseGateTool() {
  returnTool(gateSlot[inHand], gateTool[inHand], Step::PickGateTool);
  if (inHand != kSaw) return OneWayMove_New(hintToMarker(gateSlot[inHand]), 0.5f);
  // The saw's hint comes back only until the first tree is down; the other tools get theirs after
  // each failed try.
  if (treesFelled == 0) OneWayMove_New(kSawHint, 0.5f);
}

void CaveGate_View::offerGateTool(GateTool tool, Point target) {
  gateSlot[tool]->makeLive();
  step = Step::PickGateTool;
  ringMarker->setPosition(target);
  OneWayMove_New(hintToMarker(gateSlot[tool]), 0);
}

void CaveGate_View::fellTree(const Felling& felling) {
  step = Step::Watch;
  Sprite* tree = gateTree[felling.tree];
  Sprite* stump = gateTree[felling.stump];
  // Tree and stump rock by one degree either way as long as the saw works. The action is endless,
  // so both have to be stopped explicitly.
  for (Sprite* part : {tree, stump}) part->run(forever(rotateTo(0.3f, -1), rotateTo(0.3f, 1)));
  // Runs after two seconds, before the saw can be picked up again, so the same tree cannot be
  // felled twice. The pointers are captured by value because the locals are gone by then.
  const auto topple = [tree] {
    tree->setVisible(false);
    tree->stopActions();
  };
  const auto praise = [this, stump] {
    stump->stopActions();
    // Stopping ends the rocking and could also cut the fade short in its last frame, so the
    // opacity is set to 0 directly.
    stump->setOpacity(0);
    hints->Appriciation();
    hints->Particle(kTaskDone, kCentre, 0, 2);
  };
  // The log appears at 2 seconds, starts to fade together with the stump at 3, and the praise
  // follows at 4.
  fallenTree[felling.fallen]->run(
      wait(2), sound("treeFallen.mp3"), topple, show(), wait(1), [stump] { stump->run(fadeOut(1)); }, fadeOut(1),
      praise);
  runSaw(felling.sawAt);

  Sprite* saw = gateTool[kSaw];
  // The first three trees give the saw back for another go. The fourth stows it without making its
  // slot live, ticks the task, and leaves step on Watch until the stick is offered at 4 seconds.
  if (++treesFelled < fallenTree.size()) {
    saw->after(3.1f, [this, saw] { returnTool(gateSlot[kSaw], saw, Step::PickGateTool); });
  } else {
    saw->run(
        wait(3.1f), [this] { birdsSound.stop(); }, stow(gateSlot[kSaw]), tick());
    after(4, [this] { offerGateTool(kStick, {410, 789}); });
  }
}

/// Three seconds of sawing.
void CaveGate_View::runSaw(Point at) {
  showAll({leafFall, sawSparks});
  effectSound.loop("cuttingTreeSound.mp3");
  Sprite* saw = gateTool[kSaw];
  saw->setPosition(at);
  saw->run(repeat(6, animate(numbered("Chain_Saw_Use_%d_CVT.png", 1, 2), 0.3f)));
  // Five swings of 0.6 seconds make the three seconds after which the sound and particles stop.
  // fellTree sends the saw home at 3.1, so that flight does not compete with the swings.
  saw->run(repeat(5, moveTo(0.3f, at + Point{20, -20}), moveTo(0.3f, at)));
  after(3, [this] {
    effectSound.stop();
    hideAll({leafFall, sawSparks});
  });
}

void CaveGate_View::clearWeb() {
  // Equals the stick's path, three rounds of five moves at half a second each. Change one and the
  // other has to follow, or the web will vanish before or after the stick stops.
  constexpr float kSeconds = 7.5f;
  step = Step::Watch;
  Sprite* stick = gateTool[kStick];
  stick->setPosition(410, 510);
  stickSparkle->setVisible(true);
  effectSound.loop("magicChime.mp3");
  stick->run(repeat(3, moveTo(0.5f, {625, 581}), moveTo(0.5f, {629, 426}), moveTo(0.5f, {446, 303}),
                    moveTo(0.5f, {155, 468}), moveTo(0.5f, {410, 737})));
  web->run(fadeOut(kSeconds), [this, stick] {
    effectSound.stop();
    hints->Appriciation();
    stick->run(stow(gateSlot[kStick]));
    listCall();
  });
  for (Sprite* spider : gateSpider) spider->run(fadeOut(kSeconds));
  hints->Particle("progressDone_tovey.plist", web->position(), kSeconds);
  // One second after the web is gone, which leaves time for the stick to be stowed before the
  // potion is offered.
  after(kSeconds + 1, [this] { offerGateTool(kPotion, {321, 640}); });
}

// The potion.

void CaveGate_View::openPotionPopup() {
  step = Step::Watch;
  gateTool[kPotion]->setPosition(401, 485);
  potionPopup->run(place({0, 0}), hopToScale(1));
  // The popup needs one second to grow; bottles can be taken from 1.7 seconds on.
  run(wait(0.6f), sound(kPopupSound), wait(1.1f), allow(Step::PickBottle));
  OneWayMove_New(kBottleHint, 1);
}

void CaveGate_View::pickBottle() {
  for (int k = 1; k <= 3; ++k) {
    if (!isLiveAt(popupBottle[k], touchPoint)) continue;
    accept(Step::HoldBottle);
    inHand = k;
    // The opacity marks the bottle as used. releaseBottle puts kLive back after a failed try,
    // while a finished pour leaves kDone in place.
    popupBottle[k]->setOpacity(kDone);
    hideAll({popupBottle[k], popupSmoke[1], popupSmoke[2]});
    pouringBottle->setImage(numbered("Use_B_%d_CVT.png", k));
    showAt(pouringBottle, kBottles[k]);
    // Smoke and burst take the new colour while hidden, so the change itself is not seen.
    for (Particles* tinted : {popupSmoke[1], popupSmoke[2], colourBurst}) tinted->setColours(kPotionColour[k]);
    return;
  }
}

void CaveGate_View::pourBottle() {
  carry(pouringBottle);
  if (!pouringBottle->overlaps(popupFlask)) return;
  step = Step::Watch;
  pouringBottle->setPosition(450, 395);
  flaskFront->setVisible(true);
  colourBurst->run(
      wait(0.5f), show(), [this] { effectSound.loop(kPourSound); }, wait(2), hide(),
      [this] {
        effectSound.stop();
        showAll({popupSmoke[1], popupSmoke[2]});
      });
  // Each bottle fills a bar of its own, over the same two seconds in which the burst shows.
  fillBar[inHand]->run(wait(0.5f), progressTo(2, 100));

  // Decided now and captured by value. After the third bottle step stays on Watch, and
  // closePotionPopup opens the next step.
  const bool last = ++bottlesPoured == popupBottle.size();
  // The callback reads inHand about three seconds later. That holds because step is Watch until
  // then, so no other bottle can be picked in between.
  pouringBottle->run(rotateTo(0.5f, -75), wait(2), rotateTo(0.5f, 0), flyHome(kBottles[inHand]), hide(), [this, last] {
    popupBottle[inHand]->setVisible(true);
    if (!last) step = Step::PickBottle;
  });
  if (last) closePotionPopup();
}

/// Timed from the start of the last pour.
void CaveGate_View::closePotionPopup() {
  const Action shrink = backOut(scaleTo(0.5f, 0));
  // Tilting, pouring and tilting back take three seconds, which leaves one for the bottle to fly
  // home before the popup shrinks.
  potionPopup->run(wait(4), shrink);
  // The flask front lies outside the layer, so it copies the shrinking and moves to the centre
  // itself, as if carried along with the popup.
  flaskFront->run(wait(4), spawn(shrink, moveTo(0.5f, kCentre)));
  // The potion moves at 4.2 seconds, during the shrink, and can be taken one second later. From
  // here it rests at kPotionHome and not in its slot, so pickPotion tests the sprite itself.
  gateTool[kPotion]->run(
      wait(4.2f), sound(kPopupSound), place(kPotionHome),
      [this] {
        showAll({bottleSmoke[1], bottleSmoke[2]});
      },
      wait(1), allow(Step::PickPotion));
  OneWayMove_New(kPotionHint, 4.5f);
}

void CaveGate_View::releaseBottle() {
  step = Step::Watch;
  pouringBottle->run(flyHome(kBottles[inHand]), hide(), [this] {
    popupBottle[inHand]->setOpacity(kLive);
    popupBottle[inHand]->setVisible(true);
    step = Step::PickBottle;
  });
  if (bottlesPoured == 0) OneWayMove_New(kBottleHint, 0.5f);
}

void CaveGate_View::pickPotion() {
  if (isTouching(gateTool[kPotion])) accept(Step::HoldPotion);
}

void CaveGate_View::meltStone() {
  Sprite* potion = gateTool[kPotion];
  carry(potion);
  // The marker still stands where offerGateTool put it for the potion.
  if (!potion->overlaps(ringMarker)) return;
  step = Step::Watch;
  constexpr Point kStart{203, 642};
  potion->setPosition(kStart);
  // Tilting takes 0.5 seconds and the two passes over the stone 8. The stream below runs from 0.5
  // to 8.5 seconds and so covers exactly the passes.
  potion->run(rotateTo(0.5f, -75), repeat(2, moveTo(2, {753, 619}), moveTo(2, kStart)), rotateTo(0.5f, 0),
              stow(gateSlot[kPotion]), tick(), wait(0.5f), [this] { ToolBack(Tray::Gate); });
  const auto startSounds = [this] {
    effectSound.loop(kPourSound);
    burnSound.loop("burning.mp3");
  };
  pourStream->run(wait(0.5f), show(), startSounds, wait(8), hide(), [this] {
    effectSound.stop();
    burnSound.stop();
  });
  stoneSmoke->run(wait(2), show(), wait(6), hide());
  // The stone changes at 4 seconds and again at 7, both while the potion is still pouring. The
  // last picture also needs a lower position.
  bigStone->run(
      wait(4), [this] { bigStone->setImage("Big_Stone_2ndCGT.png"); }, wait(3), place({383, 326}),
      [this] { bigStone->setImage("Plane_Stone_CVT.png"); });
}

void CaveGate_View::releasePotion() {
  step = Step::Watch;
  gateTool[kPotion]->run(flyHome(kPotionHome), allow(Step::PickPotion));
  OneWayMove_New(kPotionHint, 0.5f);
}

// The maze.

void CaveGate_View::openMaze() {
  if (!isTouching(ringMarker)) return;
  accept(Step::Watch);
  // The copies may replace the originals only when the layer has reached full scale; before that
  // the two would not coincide.
  mazeLayer->run(place({0, 0}), hopToScale(1), [this] {
    ringMarker->setPosition(382, 861);
    // The layer's cat is hidden here and not in showPhysicsCopies, which would otherwise bring it
    // back at the start of the maze when the layer closes.
    mazeCat->setVisible(false);
    showPhysicsCopies(true);
  });
  run(wait(0.6f), sound(kPopupSound), wait(1.1f), allow(Step::SteerCat));
}

void CaveGate_View::showPhysicsCopies(bool shown) {
  wallBody->setVisible(shown);
  physicsCat->setVisible(shown);
  for (Sprite* box : physicsBox) box->setVisible(shown);
  mazeWalls->setVisible(!shown);
  for (Sprite* box : mazeBox) box->setVisible(!shown);
}

void CaveGate_View::pressArrows() {
  for (int k = 1; k <= 4; ++k) {
    if (!isTouching(arrowButton[k])) continue;
    audio::play(kTapSound);
    moveFlag[k] = true;
    arrowButton[k]->run(scaleTo(0.1f, 0.9f));
    physicsCat->setRotation(kSteering[k].rotation);
    physicsCat->setScale(kSteering[k].scale.x, kSteering[k].scale.y);
    schedule(&CaveGate_View::Btn_Manage, 0);
  }
}

void CaveGate_View::releaseArrows() {
  for (int k = 1; k <= 4; ++k) {
    // The exchange clears the flag and tells whether this button was down, so only a pressed
    // button grows back.
    if (std::exchange(moveFlag[k], false)) arrowButton[k]->run(scaleTo(0.1f, 1));
  }
  unschedule(&CaveGate_View::Btn_Manage);
}

/// Once a frame while an arrow is held. It is the physics world that keeps the cat out of the walls.
void CaveGate_View::Btn_Manage() {
  for (int k = 1; k <= 4; ++k) {
    if (!moveFlag[k]) continue;
    physicsCat->setPosition(physicsCat->position() + kSteering[k].stride);
    // One direction per frame: if several flags are set, the lowest number wins and the cat never
    // moves diagonally.
    break;
  }
  // A frame in which the guide arrow moves on does not test for the finish; the next frame does.
  // The guide need not have reached its last point for the maze to be solved.
  if (!advanceGuide() && physicsCat->overlaps(ringMarker)) finishMaze();
}

bool CaveGate_View::advanceGuide() {
  Rect target = Rect::around(guideArrow->position(), arrowRing->size());
  target.width -= 20;
  // At point 16 the arrow stays where it is, and this check also keeps the index below within the
  // path.
  if (guidePoint == kGuidePath.size() || !physicsCat->box().overlaps(target)) return false;
  guideArrow->setPosition(kGuidePath[++guidePoint]);
  return true;
}

// The box opens in steps: the lid slides off at 0.5 seconds, the key wobbles at 1 and the sparkle
// comes at 1.7. Btn_Manage has to be unscheduled first, because the cat still overlaps the marker
// and would finish the maze again in each frame.
void CaveGate_View::finishMaze() {
  step = Step::Watch;
  // The cat stops, but the arrow under the finger stays pressed in until the maze has closed over it.
  unschedule(&CaveGate_View::Btn_Manage);
  guideArrow->setVisible(false);
  physicsCat->run(moveTo(0.5f, {383, 910}));
  Sprite* key = physicsBox[2];
  Sprite* lid = physicsBox[3];
  lid->run(wait(0.5f), moveBy(0.5f, {-300, 0}));
  key->run(wait(1), jellySquash(), [this] { hints->Appriciation(); });
  hints->Particle(kTaskDone, key->position(), 1.7f);
  // The originals return just before the layer shrinks, since the copies would stay behind at full
  // size. The cave is brought in at 4.8 seconds, after the maze has closed at 3.7.
  mazeLayer->run(
      wait(2.7f), [this] { showPhysicsCopies(false); }, hopToScale(0), tick());
  run(wait(3.7f), sound(kPopupSound), wait(1.1f), [this] { ToolCome(Tray::Cave); });
}

// The cave.

void CaveGate_View::dragCaveTool() {
  carry(caveTool[inHand]);
  if (!caveTool[inHand]->overlaps(ringMarker)) return;
  step = Step::Watch;
  if (inHand == kLight) return lightCave();
  // All three start at the same moment and wait on their own timers, counted from the start of the
  // pour.
  pourLiquid();
  batsFlyOut();
  celebrate();
}

void CaveGate_View::releaseCaveTool() {
  returnTool(caveSlot[inHand], caveTool[inHand], Step::PickCaveTool);
  OneWayMove_New(inHand == kLight ? kLightHint : hintToMarker(caveSlot[kLiquid]), 0.5f);
}

void CaveGate_View::lightCave() {
  caveTool[kLight]->setPosition(428, 466);
  // The glow takes two seconds, the flight in one, and only then do the bats begin to wander. The
  // liquid goes live after the first two seconds.
  lightGlow->run(
      fadeIn(2), [this] { batsFlyIn(); }, wait(1), [this] { batAction(); }, tick());
  caveShade->run(wait(2), fadeOut(2));
  hints->Particle("buttonShine.plist", caveTool[kLight]->position());
  hints->Appriciation();
  run(
      wait(2), [this] { caveSlot[kLiquid]->makeLive(); }, allow(Step::PickCaveTool));
  OneWayMove_New({caveSlot[kLiquid]->position() + Point{30, 0} - kBelowSlot, kCaveTarget}, 1.9f);
}

void CaveGate_View::batsFlyIn() {
  batflySound.loop("batfly.mp3");
  for (int k = 1; k <= bat.size(); ++k) bat[k]->run(moveBy(1, -batStartOffset(k)));
}

void CaveGate_View::batAction() {
  for (int k = 1; k <= bat.size(); ++k) bat[k]->run(wander(k, kBatHome[k]));
}

void CaveGate_View::pourLiquid() {
  // The light was left standing in the cave by lightCave, so it is put back into its slot here
  // without a flight.
  caveTool[kLight]->setVisible(false);
  caveSlot[kLight]->showIcon();
  Sprite* jug = caveTool[kLiquid];
  jug->setPosition(411, 568);
  jug->run(rotateTo(0.5f, 0), wait(3), rotateTo(0.5f, 86), stow(caveSlot[kLiquid]), wait(0.5f),
           [this] { ToolBack(Tray::Cave); });
  liquidPour->run(wait(0.5f), show(), wait(3), hide());
  bubbles->run(
      wait(0.5f), [this] { effectSound.loop(kPourSound); }, wait(3), [this] { effectSound.stop(); }, show(), wait(6),
      hide());
  // Fades out from 3.5 to 9.5 seconds, the same span in which the bubbles rise.
  floorLiquid->run(wait(0.5f), fadeIn(2), wait(1), fadeOut(6));
}

/// One by one, once the liquid is poured.
void CaveGate_View::batsFlyOut() {
  for (int k = 1; k <= bat.size(); ++k) {
    // Bat 1 leaves at 3 seconds and bat 12 at 8.5. The last one also stops the shared wing sound
    // and ticks the task.
    after(3 + 0.5f * (k - 1), [this, k] {
      // Wandering is endless and would pull against the flight out, so it has to stop first.
      bat[k]->stopActions();
      bat[k]->run(moveBy(1, batStartOffset(k)));
      if (k < bat.size()) return;
      batflySound.stop();
      listCall();
    });
  }
}

/// NEXT comes early; a child who stays sees the last bat go and the prince cheer up.
void CaveGate_View::celebrate() {
  const auto princePlays = [this](const char* animation) {
    // Returns an action for later use, so the animation name is captured as a pointer; it must
    // point to text that lives on, as the literals below do.
    return [this, animation] {
      cavePrince->clearTracks();
      cavePrince->play(animation, 1);
    };
  };
  hints->Full_Screen_Particle("View_End.plist", kCentre, 10);
  // Happy starts at 10 seconds, after the last bat has left, and gives way to Normal at 15.
  run(
      wait(10), [this] { book->putAway(); }, princePlays("Happy"), wait(5), princePlays("Normal"));
  after(3, [this] { complete(); });
}

}  // namespace fw
