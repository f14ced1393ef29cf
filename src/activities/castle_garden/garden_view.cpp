/*
 * Runs a repair game in a ruined garden: the child enchants a dragon, puts out fires, swaps burnt
 * pots for new ones, saws and clears logs, then mends and paints a statue and taps a bottle to
 * finish. `Step_No` decides what a touch means: touchBegan picks a thing up, touchMoved carries it
 * and calls that step's work method, and touchEnded sends it back if the work is not done.
 * Finished jobs lead on through ToolBack and ToolCome, whose delayed actions move the props and
 * set the next step. `Step::Watch` blocks touches in between, and opacity doubles as each prop's
 * state, with `kLive` meaning still to do.
 */
#include "activities/castle_garden/garden_view.h"

#include <cmath>

#include "engine/render/clipping_node.h"
#include "frame/hint_report.h"

namespace fw {

// A path for the pointer to show. Equal `from` and `to` mark a place to tap instead of a drag, as
// for the cart's icon and the statue.
struct Garden_View::Hint {
  Point from;
  Point to;
  float rotation = 0;
};

namespace {

constexpr Numbered<Point, 3> kFires{{{86, 509}, {687, 514}, {464, 298}}};
// Where the spray counts as a hit, slightly above and to the right of each flame: fire 1 burns at
// (86, 509) and is hit around (107, 531).
constexpr Numbered<Point, 3> kFireZones{{{107, 531}, {699, 541}, {470, 318}}};
// Hits are counted per touch move with the spray on a fire, so this is a number of moves and not a
// time.
constexpr int kHitsPerFire = 30;

/// Two burnt pots in the garden, and two new ones that will come with the cart.
constexpr Numbered<Point, 4> kPots{{{687, 520}, {88, 508}, {-853, 399}, {-776, 373}}};
constexpr Numbered<Point, 2> kPotsInCart{{{185, 371}, {225, 371}}};
constexpr Numbered<Point, 2> kPotSpots{{{92, 452}, {703, 480}}};
constexpr float kNewPotInCart = 0.6f;
// The pointer that shows where the pots go is tilted, so that its tip stands 30 left of and 11 below its place. It
// starts with its tip on the burnt pot's right-hand flower, and on the body of the tulip pot, the last in the cart:
// from the empty corner above the flower, or the margin right of the rim, a finger 15 further out missed the pot.
constexpr Point kBurntPotHint{165, 546};
constexpr Point kNewPotHint{274, 375};
constexpr Point kOverCart{213, 362};

constexpr Numbered<Point, 2> kLogs{{{421, 268}, {415, 300}}};
constexpr Numbered<Point, 3> kWood{{{289, 264}, {427, 303}, {542, 338}}};
constexpr Numbered<Point, 3> kWoodInCart{{{225, 371}, {195, 351}, {175, 371}}};
constexpr Point kSawRest{178, 100};
// One saw cut: where the saw works, where the praise appears, how many seconds pass before the
// piece drops and how far it drops. The drop takes 0.2 s and must be over when finishCut runs at
// 4.3 s; the first cut's ends at 4 + 0.2 = 4.2 s.
struct Cut {
  Point saw;
  Point praise;
  float fallsAfter;
  float drop;
};
constexpr Numbered<Cut, 2> kCuts{{{{380, 293}, {362, 280}, 4, 40}, {{536, 342}, {536, 342}, 3.5f, 10}}};
// The opacity of a piece of wood. It is `kLive` while it is the next to be sawn off.
constexpr int kLying = 254;
// Marks a piece that has been picked up. pickWood accepts only `kLying`, so a piece in the cart
// cannot be taken out again, while a miss sets it back to `kLying`. The values differ by one so
// that the change cannot be seen.
constexpr int kLifted = 253;

constexpr Point kStatue{387, 654};
constexpr Numbered<Point, 4> kGaps{{{435, 841}, {319, 567}, {455, 657}, {505, 765}}};
constexpr Numbered<Point, 9> kCracks{
    {{415, 743}, {338, 704}, {326, 648}, {441, 612}, {466, 594}, {464, 509}, {299, 499}, {344, 426}, {457, 431}}};
constexpr Numbered<Point, 46> kPaintPoints{
    {{392, 864}, {410, 823}, {404, 786}, {365, 738}, {337, 702}, {439, 783}, {460, 744}, {417, 753},
     {416, 715}, {417, 686}, {417, 639}, {397, 658}, {371, 626}, {362, 664}, {353, 575}, {405, 568},
     {440, 604}, {440, 560}, {449, 493}, {475, 461}, {455, 438}, {404, 478}, {398, 501}, {353, 486},
     {322, 437}, {381, 425}, {405, 435}, {368, 535}, {290, 441}, {370, 405}, {320, 514}, {501, 421},
     {476, 531}, {339, 618}, {411, 530}, {379, 771}, {349, 449}, {303, 411}, {406, 886}, {419, 868},
     {496, 745}, {518, 747}, {369, 894}, {386, 903}, {375, 887}, {425, 860}}};
// Four of the 46 points may be missed, so the child need not hunt for the last unpainted corner.
constexpr int kPaintedEnough = 42;
constexpr Numbered<Colour, 5> Paint_Colour{
    {{24, 24, 214}, {195, 33, 233}, {221, 40, 43}, {229, 152, 41}, {134, 70, 78}}};
constexpr float kDabRadius = 45;
// The size of the grid cells in which drawStroke allows one dot each. It is far smaller than the
// dab radius, so neighbouring dots overlap into a solid stroke.
constexpr float kDabSpacing = 6;

// Trays and pop-ups wait below the screen.
constexpr Numbered<Point, 3> kSlots{{{181, -900}, {386, -900}, {578, -900}}};
// Two sets of three icons, one set after the other on the same three slots.
constexpr Numbered<Point, 6> kIcons{{{190, -908}, {389, -908}, {584, -911}, {190, -908}, {389, -908}, {584, -909}}};
constexpr Numbered<Point, 4> kPieceThumbs{{{208, -418}, {335, -412}, {458, -410}, {572, -411}}};
constexpr Numbered<Point, 5> kBrushThumbs{{{175, -401}, {280, -403}, {376, -400}, {469, -398}, {566, -399}}};
// Panel and thumbs wait 500 below their place and travel by this much, so anything that must line
// up with a raised thumb adds it to the thumb's position.
constexpr Point kPopupRise{0, 500};
/// The opacity of an icon whose turn it is not.
constexpr int kDimmed = 180;

// The tray and cart moves are relative, so they must not overlap on one node. A slot waiting at
// (181, -900) rises to (182, 100).
Action rise() { return backOut(moveBy(1, {1, 1000})); }
Action sink() { return backInOut(moveBy(1, {1, -999})); }
Action rollRight() { return backInOut(moveBy(1, {1001, 1})); }
Action rollLeft() { return backInOut(moveBy(1, {-999, 1})); }
// Growing and rising run together. popOut undoes both, which lets the same panel serve first the
// statue pieces and then the brushes.
Action popIn() { return spawn(backOut(scaleTo(0.4f, 1)), moveBy(0.3f, kPopupRise)); }
Action popOut() { return spawn(backIn(scaleTo(0.3f, 0)), moveBy(0.5f, -kPopupRise)); }
Action shrink() { return backIn(scaleTo(0.4f, 0)); }
Action wobble() { return forever(scaleTo(0.4f, 1.1f), rotateTo(0.5f, -10), scaleTo(0.3f, 1), rotateTo(0.4f, 10)); }

Action tossTo(Point place, const char* soundFile) {
  return spawn(jumpTo(0.5f, place, 100), rotateBy(0.5f, 360), sound(soundFile));
}

// A wobble can be cut off at any angle between -10 and 10 degrees, so the icon is set upright
// again.
void stopWobble(Node* icon) {
  settle(icon);
  icon->setRotation(0);
}

/// Sets a marker bouncing, in place of any earlier bounce.
void mark(Node* marker, Point at) {
  marker->stopActions();
  marker->setPosition(at);
  marker->run([marker] { hint_report::arrow(*marker); }, forever(show(), jumpTo(0.5f, at, 10, 2)));
}

// The opacity records that this target is done: code that looks for `kLive` markers passes over it
// from now on. It serves the statue's outlines too, where it ends their pulsing.
void unmark(Node* marker) {
  marker->stopActions();
  marker->setVisible(false);
  marker->setOpacity(kBusy);
}

// The wing beat and the flight loop separately, since one cycle of frames is far shorter than a
// path. The path uses fixed points, so each new round starts from wherever the last one ended.
void flutter(Sprite* flier, const char* frames, Action path) {
  flier->run(forever(animate({numbered(frames, 2), numbered(frames, 3), numbered(frames, 1)}, 0.1f)));
  flier->run(forever(show(), std::move(path)));
}

}  // namespace

ScenePtr Garden_View::createScene() { return std::make_unique<Garden_View>(); }

// The stage.

Garden_View::Garden_View() : StepActivity("GardenView") {
  add<Sprite>("garden_view_bg.png").at(385, 512);
  buildStatue();
  buildLawn();
  buildTrayAndDragon();
  buildTools();
  buildClosing();
  // Six entries for the six calls to listCall: the dragon, the fires, the new pots, the wood, the
  // cracks and the paint.
  addBook("Garden_Books.png", tickColumn(6, {546, 660}));

  scheduleOnce(&Garden_View::fullscreenSmoke, 0.5f);
  scheduleOnce(&Garden_View::dragonMove, 0.7f);
  after(3.6f, bring(Group::FirstTools));
  // The tray needs 1 s to rise, hence 3.6 + 1. ToolCome sets no step for this group, so without
  // this line the first touch would never be accepted.
  after(4.6f, goOn(Step::PickFirstTools));
}

void Garden_View::buildStatue() {
  add<Sprite>("statue_1_lurvel.png").at(415, 389);
  Statue = add<Sprite>("statue_2_lurvel.png").at(kStatue);
  ClippingNode* paintClip = add<ClippingNode>();
  // Paint_Statue is the coloured statue, seen only where dots have been drawn into this stencil.
  // Painting therefore uncovers a finished picture.
  Paint_Stencil = paintClip->stencil();
  Paint_Statue = paintClip->add<Sprite>("statue_22_lurvel.png").at(kStatue);
  // These points only measure progress: paint() counts the ones the brush has passed over.
  for (int i = 1; i <= kPaintPoints.size(); ++i) Paint_Point[i] = add<DragTip>().at(kPaintPoints[i]).scale(0.5f);
  for (int i = 1; i <= kCracks.size(); ++i) {
    Crack[i] = add<Sprite>(numbered("crack_0%dshow_lurvel.png", i)).at(kCracks[i]);
    Crack_Pointer[i] = add<Sprite>("common_pointer.png").at(kCracks[i]).scale(0.6f).z(5).hidden();
  }

  const auto piece = [](int i) { return numbered("statue_use_0%d_lurvel.png", i); };
  for (int i = 1; i <= 4; ++i)
    Shadow[i] = add<Sprite>(numbered("statue_shadow_0%d_lurvel.png", i)).at(kGaps[i]).opacity(0);
  Popup_Panel = add<Sprite>("Gpenal.png").at(382, -413).scale(0);
  for (int i = 1; i <= 4; ++i)
    Piece_Thumb[i] = add<Sprite>(numbered("statue_thumb_0%d.png", i)).at(kPieceThumbs[i]).scale(0);
  // The copy that the finger drags lies where its thumb will stand once the panel is up: thumb 1
  // waits at (208, -418), so its copy is at (208, 82).
  for (int i = 1; i <= 4; ++i) Piece_Hand[i] = add<Sprite>(piece(i)).at(kPieceThumbs[i] + kPopupRise).hidden();
  for (int i = 1; i <= 4; ++i) Piece_Placed[i] = add<Sprite>(piece(i)).at(kGaps[i]).scale(0);
}

void Garden_View::buildLawn() {
  for (int i = 1; i <= kLogs.size(); ++i) Log[i] = add<Sprite>(numbered("wood_%d_lurvel.png", i)).at(kLogs[i]);
  for (int i = 1; i <= kWood.size(); ++i) {
    Wood_Piece[i] = add<Sprite>(numbered("wood_cut_0%d.png", i)).at(kWood[i]).z(4 - i).hidden();
    // Only the first piece may be cut at the start; finishCut passes `kLive` on to the second. The
    // third has no cut of its own, being what the other two leave behind.
    Wood_Piece[i]->setOpacity(i == 1 ? kLive : kLying);
  }
  Cart_Back = add<Sprite>("cart_use_back.png").at(-860, 313);
  for (int i = 1; i <= kPots.size(); ++i)
    Flower_Pot[i] = add<Sprite>(numbered("flower_pot_%d_lurvel.png", i)).at(kPots[i]).scale(i > 2 ? kNewPotInCart : 1);
  for (int i = 1; i <= kFires.size(); ++i) {
    Fire[i] = add<Particles>("fire_newOnes.plist").at(kFires[i]).endless();
    Fire_Pointer[i] = add<Sprite>("common_pointer.png").at(kFires[i]).scale(0.7f).hidden();
    Fire_Zone[i] = add<DragTip>().at(kFireZones[i]).scale(3);
  }
}

void Garden_View::buildTrayAndDragon() {
  for (int i = 1; i <= kSlots.size(); ++i) Tray_Slot[i] = add<Sprite>("thumb_button_garden.png").at(kSlots[i]);
  for (int i = 1; i <= kIcons.size(); ++i)
    Tool_Icon[i] = add<Sprite>(numbered("Gpanel_%d_lurvel.png", i)).at(kIcons[i]).opacity(kDimmed);
  Dragon = add<Skeleton>("Dragon_St.json").at(615, 696).timeScale(2).playing("animation", 1);
  // As a child of the dragon, the flame follows its flight without being moved itself.
  Dragon_Flame = Dragon->add<Particles>("dragan_fire.plist").at(-70, 90).endless();
}

void Garden_View::buildTools() {
  for (int i = 1; i <= kBrushThumbs.size(); ++i) {
    Brush_Thumb[i] = add<Sprite>(numbered("Brush_thumb_%d.png", i)).at(kBrushThumbs[i]).scale(0);
    Brush_Hand[i] = add<Sprite>(numbered("Brush_Use_%d.png", i)).rotation(-90).z(15).hidden();
  }
  Magic_Spark = add<Particles>("doneParticles.plist").at(55, 108).z(1).hidden().endless();
  for (int i = 1; i <= Tool_Use.size(); ++i) Tool_Use[i] = add<Sprite>(numbered("Guse_%d_lurvel.png", i)).hidden();
  showAt(Tool_Use[kCart], {-861, 314});
  Tool_Use[kSaw]->setZ(5);
  Tool_Use[kTrowel]->setZ(6);
  Sawdust_Particle = Tool_Use[kSaw]->add<Particles>("Varakh_Particle.plist").at(30, 90).endless();
  Sawdust_Particle->setColours({223, 109, 105});
  Spray_Particle = Tool_Use[kExtinguisher]->add<Particles>("fire_exhaust.plist").at(169, 149).hidden().endless();
  Cart_Front = add<Sprite>("cart_use_up.png").at(-860, 311);
  Tip_Sprite = add<DragTip>().parked().z(20);
  Hint_Pointer = add<ScenePointer>().scale(0.8f).z(20).hidden();
  Hint_Pointer->setImage("common_pointer.png");
}

void Garden_View::buildClosing() {
  Miracle_Liquid = add<Sprite>("miracle_liquid_use_lurvel.png").at(1401, 548).globalZ(100);
  Pink_Fly = add<Sprite>("pink_fly1.png").at(105, 288).globalZ(1).hidden();
  Butterfly[1] = add<Sprite>("butterfly_1.png").at(105, 288).rotation(-80).globalZ(1).hidden();
  Butterfly[2] = add<Sprite>("butterfly_1.png").at(387, 80).globalZ(1).hidden();
  Blast_Particle = add<Particles>("blast_liquid.plist").at(407, 618).scale(1.1f).globalZ(100).hidden().endless();
  Garden_Smoke = add<Particles>("Ful_sm.plist").at(393, 303).z(1).hidden().endless();
}

void Garden_View::fullscreenSmoke() {
  add<Particles>("full_s.plist").at(459, 171).endless().run(wait(2), removeSelf());
  add<Particles>("FullScreen_Smoke.plist").at(439, 610).endless().run(wait(2), removeSelf());
  // The two bursts above remove themselves after 2 s, but this smoke hangs over the garden until
  // the closing sweep in pourLiquid hides it.
  Garden_Smoke->setVisible(true);
  run(sound("bomb_blast.mp3"), wait(0.4f), sound("Aaaaaaaaaaa.mp3"));
}

void Garden_View::dragonMove() {
  Dragon->run(forever(moveTo(2, {605, 696}), wait(0.8f), moveTo(8, {158, 699}), moveTo(8, {604, 203}), wait(0.8f),
                      moveTo(8, {154, 182}), wait(0.8f), moveTo(2, {561, 638}), moveTo(7, {395, 189})));
  Dragon_Flame->run(
      forever(wait(3), sound("dragon_fire.mp3"), [this] { Dragon_Flame->run(show(), wait(0.8f), hide()); }));
}

// Touches.

void Garden_View::touchBegan() {
  // Steps in which something is already held, and `Watch`, fall to the default, so a new touch
  // cannot pick up a second thing.
  switch (Step_No) {
    case Step::PickFirstTools: return pickFirstTool();
    case Step::PickBurntPot: return pickBurntPot();
    case Step::PickNewPot: return pickNewPot();
    case Step::PickSaw: return pickSaw();
    case Step::PickWood: return pickWood();
    case Step::TapStatue: return openPieces();
    case Step::PickPiece: return pickPiece();
    case Step::PickTrowel: return pickTrowel();
    case Step::TapPalette: return openColours();
    case Step::PickColour: return pickColour();
    case Step::TapBottle: return pourLiquid();
    default: return;
  }
}

void Garden_View::touchMoved() {
  // The thing is moved before its work method runs, so overlap tests see it where the finger is
  // now.
  const auto carry = [this](void (Garden_View::*work)()) {
    inHand->setPosition(touchPoint);
    (this->*work)();
  };
  switch (Step_No) {
    case Step::WaveWand: return carry(&Garden_View::enchantDragon);
    case Step::Spray: return carry(&Garden_View::sprayFires);
    case Step::LoadBurntPot: return carry(&Garden_View::loadBurntPot);
    case Step::SetNewPot: return carry(&Garden_View::setNewPot);
    case Step::Saw: return carry(&Garden_View::sawLogs);
    case Step::LoadWood: return carry(&Garden_View::loadWood);
    case Step::SetPiece: return carry(&Garden_View::setPiece);
    case Step::RubCracks: return carry(&Garden_View::rubCracks);
    case Step::Paint: return carry(&Garden_View::paint);
    default: return;
  }
}

/// Whatever is still in hand has missed.
void Garden_View::touchEnded() {
  // A work method that succeeds sets `Watch` at once, so lifting the finger afterwards ends in the
  // default and does not send the thing home.
  switch (Step_No) {
    case Step::WaveWand: audio::stopEffects(); return sendToolBack(kWand, Step::PickFirstTools);
    case Step::Spray: audio::stopEffects(); return sendToolBack(kExtinguisher, Step::PickFirstTools);
    case Step::Saw: audio::stopEffects(); return sendToolBack(kSaw, Step::PickSaw);
    case Step::RubCracks: return sendToolBack(kTrowel, Step::PickTrowel);
    case Step::LoadBurntPot:
      audio::stopEffects();
      // Undoes what pickBurntPot did to slip the pot into the cart, and brings it in front so that
      // the flight home is not hidden behind the cart.
      inHand->setZ(Cart_Front->z() + 1);
      inHand->setScale(1);
      return sendBack(Step::PickBurntPot);
    case Step::SetNewPot:
      inHand->setZ(Cart_Front->z() - 1);
      inHand->setScale(kNewPotInCart);
      return sendBack(Step::PickNewPot);
    case Step::LoadWood:
      inHand->setOpacity(kLying);
      inHand->setScale(1);
      return sendBack(Step::PickWood);
    case Step::SetPiece: inHand->after(0.5f, hide()); return sendBack(Step::PickPiece);
    case Step::Paint: return sendBrushBack();
    default: return;
  }
}

// Trays and hints.

void Garden_View::ToolCome(Group group) {
  switch (group) {
    case Group::FirstTools:
      moveTray(kWand, rise());
      after(0.4f, sound("tool_come.mp3"));
      Tool_Icon[kWand]->after(1, fadeTo(0.1f, kLive));
      return Tool_Icon[kWand]->run(
          wait(1), [this] { Hint_Pointer->HandOneWayRun(Tool_Icon[kWand]->position(), Dragon->position()); }, wobble());
    case Group::CartForPots:
      moveCart(rollRight());
      // The pointers of fires 1 and 2 were used up by the spraying. They are made live again
      // because the same two now mark the spots for the new pots.
      for (const int spot : {1, 2}) Fire_Pointer[spot]->setOpacity(kLive);
      return run(sound("tool_come.mp3"), wait(1), goOn(Step::PickBurntPot));
    case Group::CartWithNewPots:
      moveCart(rollRight());
      for (const int pot : {3, 4}) {
        // Puts the new pots in front of the cart's back. They roll by the same distance as the
        // cart and so arrive in it: pot 3 goes from x = -853 to 148.
        Flower_Pot[pot]->setZ(Cart_Back->z() + 1);
        Flower_Pot[pot]->run(rollRight());
      }
      return run(sound("woosh.mp3"), wait(1), goOn(Step::PickNewPot), HandOneWay({kNewPotHint, {712, 528}, 70}));
    case Group::SecondTools:
      moveTray(kSaw, rise());
      Tool_Icon[kSaw]->run(wait(1), fadeTo(0.1f, kLive), HandOneWay({{224, 153}, {349, 349}}));
      Tool_Icon[kSaw]->after(1, wobble());
      return run(wait(0.4f), sound("tool_come.mp3"), wait(0.6f), goOn(Step::PickSaw));
    case Group::CartForWood:
      // Fixed positions instead of another relative roll: they clear the small offsets left by the
      // earlier trips and place the cart 48 higher for the wood, at (141, 362) once it has rolled
      // in.
      Cart_Front->setPosition(-860, 361);
      Cart_Back->setPosition(-860, 361);
      Tool_Use[kCart]->setPosition(-861, 364);
      moveCart(rollRight());
      return run(sound("woosh.mp3"), wait(1), goOn(Step::PickWood), HandOneWay({{448, 336}, {241, 381}}));
    case Group::Pieces:
      // The panel comes up where the tray stands, so the tray shrinks away first. ToolBack grows
      // it again after the pieces, as the trowel and palette are still needed.
      moveTray(kSaw, shrink());
      for (Sprite* thumb : Piece_Thumb) thumb->run(popIn());
      return Popup_Panel->run(sound("popup_open.mp3"), goOn(Step::PickPiece), popIn());
    case Group::Colours:
      moveTray(kSaw, shrink());
      for (Sprite* thumb : Brush_Thumb) thumb->run(popIn());
      return Popup_Panel->run(sound("popup_open.mp3"), goOn(Step::PickColour), popIn());
    case Group::Bottle: return Miracle_Liquid->run(sound("woosh.mp3"), rollLeft(), goOn(Step::TapBottle));
  }
}

// Sends a group away and starts whatever comes next. After the new pots, for example, the cart
// rolls off, the first tray sinks 1.2 s later and the second is called 2 s after that.
void Garden_View::ToolBack(Group group) {
  after(0.4f, sound("woosh.mp3"));
  switch (group) {
    case Group::CartForPots:
      moveCart(rollLeft());
      for (const int pot : {1, 2}) Flower_Pot[pot]->run(rollLeft());
      // The cart takes 1 s to leave. Bringing it back sooner would mix two relative moves on the
      // same parts.
      return after(1.3f, bring(Group::CartWithNewPots));
    case Group::CartWithNewPots: moveCart(rollLeft()); return after(1.2f, takeAway(Group::FirstTools));
    case Group::FirstTools: moveTray(kWand, sink()); return after(2, bring(Group::SecondTools));
    case Group::CartForWood:
      moveCart(rollLeft());
      for (Sprite* piece : Wood_Piece) piece->run(rollLeft());
      return run(wait(1), HandOneWay({{418, 639}, {418, 639}}), goOn(Step::TapStatue));
    case Group::Pieces:
      Popup_Panel->run(sound("popup_close.mp3"), popOut());
      for (Sprite* thumb : Piece_Thumb) thumb->run(popOut());
      moveTray(kSaw, backOut(scaleTo(0.5f, 1)));
      Tool_Icon[kSaw]->after(0.6f, setOpacityTo(kDimmed));
      // The wobble changes the scale as well, so it waits until the icon has spent its 0.5 s
      // growing back to full size.
      Tool_Icon[kTrowel]->after(0.5f, wobble());
      return Tool_Icon[kTrowel]->run(wait(0.6f), setOpacityTo(kLive), goOn(Step::PickTrowel));
    case Group::Colours:
      Popup_Panel->run(popOut());
      for (Sprite* thumb : Brush_Thumb) thumb->run(popOut());
      return after(1.2f, bring(Group::Bottle));
    default: return;
  }
}

Action Garden_View::bring(Group group) {
  return [this, group] { ToolCome(group); };
}

Action Garden_View::takeAway(Group group) {
  return [this, group] { ToolBack(group); };
}

Action Garden_View::goOn(Step step) {
  return [this, step] { Step_No = step; };
}

Action Garden_View::HandOneWay(const Hint& hint) {
  return [this, hint] {
    // Set for every hint, so the 70 degree tilt used for the pots does not carry over to the next
    // one.
    Hint_Pointer->setRotation(hint.rotation);
    Hint_Pointer->HandOneWayRun(hint.from, hint.to);
  };
}

/// Moves the three slots, and the three icons from `first` on.
void Garden_View::moveTray(Tool first, const Action& motion) {
  for (int i = 1; i <= Tray_Slot.size(); ++i) {
    Tray_Slot[i]->run(motion);
    // The slots are shared by both sets, so only the icons depend on `first`: with `first` at 4,
    // the three turns move icons 4, 5 and 6.
    Tool_Icon[first + i - 1]->run(motion);
  }
}

void Garden_View::moveCart(const Action& motion) {
  for (Sprite* part : {Cart_Back, Tool_Use[kCart], Cart_Front}) part->run(motion);
}

// A thing's turn in the hand.

void Garden_View::pick(Sprite* thing, Step holding) {
  Hint_Pointer->HandHide();
  audio::play(kTapSound);
  inHand = thing;
  // Must be read before the first drag moves the thing, since sendBack flies it to this place.
  Tool_Home = thing->position();
  Step_No = holding;
}

// Swaps the icon for the larger tool. The tool is put on the icon's place before pick() is called,
// because pick() records that position as home. Stopping its actions ends anything left over from
// an earlier turn.
void Garden_View::pickTool(Tool tool, Step holding) {
  stopWobble(Tool_Icon[tool]);
  Tool_Icon[tool]->setVisible(false);
  Tool_Use[tool]->stopActions();
  showAt(Tool_Use[tool], Tool_Icon[tool]->position());
  pick(Tool_Use[tool], holding);
}

bool Garden_View::isOverCart(const Sprite* thing) const {
  return thing->overlaps(Cart_Front) || thing->overlaps(Cart_Back);
}

// Touches stay blocked for the 0.5 s flight; only then does `pickAgain` allow another try.
void Garden_View::sendBack(Step pickAgain) {
  Step_No = Step::Watch;
  loopSound.stop();
  audio::play(kBackSound);
  inHand->run(backOut(moveTo(0.5f, Tool_Home)), goOn(pickAgain));
}

// The tool vanishes and its icon returns at 0.5 s, the moment the flight ends, so the two seem to
// be one thing.
void Garden_View::sendToolBack(Tool tool, Step pickAgain) {
  inHand->after(0.5f, hide());
  Tool_Icon[tool]->after(0.5f, show());
  sendBack(pickAgain);
}

// The dragon, the fires and the flower pots.

void Garden_View::pickFirstTool() {
  if (isLiveAt(Tool_Icon[kWand], touchPoint)) {
    pickTool(kWand, Step::Watch);
    after(0.1f, goOn(Step::WaveWand));
  } else if (isLiveAt(Tool_Icon[kExtinguisher], touchPoint)) {
    pickTool(kExtinguisher, Step::Spray);
    // Only fires not yet hit get a pointer. The first hit on a fire removes its pointer for good,
    // even if the child puts the extinguisher down before the fire is out.
    for (int i = 1; i <= kFires.size(); ++i)
      if (Fire_Pointer[i]->opacity() == kLive) mark(Fire_Pointer[i], kFires[i]);
    loopSound.loopPaused("fire_Extinguisher_sprayk.mp3");
  } else if (isLiveAt(Tool_Icon[kCart], touchPoint)) {
    // The cart is tapped, not carried. The step stays `Watch` until ToolCome has rolled it in,
    // about 1.1 s later.
    pick(Tool_Icon[kCart], Step::Watch);
    stopWobble(Tool_Icon[kCart]);
    after(0.1f, bring(Group::CartForPots));
    after(0.9f, HandOneWay({kBurntPotHint, {195, 444}, 70}));
  }
}

void Garden_View::enchantDragon() {
  Sprite* wand = Tool_Use[kWand];
  if (!wand->overlaps(Dragon)) return;
  Step_No = Step::Watch;
  // The dragon has to stop here, because the wand and the sparks below are placed from its present
  // position.
  Dragon->stopActions();
  Dragon_Flame->remove();
  Dragon->run(repeat(4, scaleTo(0.3f, 0.7f), scaleTo(0.3f, 1)));
  Dragon->run(sound("death1.mp3"), wait(3), sound("death1.mp3"), scaleTo(1, 0), hide());
  scheduleOnce(&Garden_View::MovesStar, 4.3f);

  wand->setZ(1);
  wand->setPosition(Dragon->position() - Point{0, 100});
  wand->run(repeat(4, wait(0.1f), repeat(2, scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1))));
  wand->run(wait(4.2f), moveTo(0.5f, Tool_Home), hide());
  // The wand's tip. With the wand 100 below the dragon it lies at the dragon's position plus (48,
  // 8), and the sparks fly from there to a point 100 above the dragon.
  const Point tip = wand->position() + Point{48, 108};
  Magic_Spark->setPosition(tip);
  Magic_Spark->run(repeat(3, show(), moveTo(0.5f, Dragon->position() + Point{0, 100}), sound("magicWand.mp3"), hide(),
                          moveTo(0.1f, tip), wait(0.5f)));

  // The wand starts home at 4.2 s and needs 0.5 s, so its icon returns at 4.7 s. The
  // extinguisher's turn follows at 4.8 s, after the dragon has shrunk away and the stars have
  // begun.
  Tool_Icon[kWand]->run(setOpacityTo(kDimmed), wait(4.7f), show());
  Tool_Icon[kExtinguisher]->run(wait(4.8f), fadeTo(0.1f, kLive), goOn(Step::PickFirstTools));
  Tool_Icon[kExtinguisher]->after(4.8f, wobble());
}

void Garden_View::MovesStar() {
  listCall();
  sparkle({.particles = {"star_1.plist"}, .chime = {"magical_sound_8.mp3"}, .z = 0, .duration = 1}, {395, 246});
}

void Garden_View::sprayFires() {
  Tip_Sprite->setPosition(touchPoint + Point{60, 30});
  // Tip_Sprite is shared between tools. sawLogs sets no scale and works with this one, while
  // paint() sets its own.
  Tip_Sprite->setScale(2);
  for (int i = 1; i <= Fire.size(); ++i) {
    if (Fire_Zone[i]->opacity() != kLive || !Tip_Sprite->overlaps(Fire_Zone[i])) continue;
    Spray_Particle->setVisible(true);
    loopSound.resume();
    unmark(Fire_Pointer[i]);
    if (!Fire[i]->isBusy()) Fire[i]->run(scaleTo(0.5f, 0.8f));
    // The fires share one count: the one under the last hit goes out.
    if (++Fire_Hits == kHitsPerFire) putOut(i);
  }
  if (Fires_Out == Fire.size()) finishSpraying();
}

void Garden_View::putOut(int fire) {
  ++Fires_Out;
  Fire[fire]->stopActions();
  Fire[fire]->run(scaleTo(0.5f, 0), removeSelf());
  // sprayFires tests this opacity before it touches `Fire[i]`, which matters because the flame is
  // removed from the scene half a second from now.
  Fire_Zone[fire]->setOpacity(kBusy);
  ToolEnd(kFireZones[fire]);
  // Until this reset the count only climbs past 30, and the test for exactly 30 cannot succeed
  // again. One burst therefore cannot put out a second fire.
  after(0.1f, [this] { Fire_Hits = 0; });
}

void Garden_View::finishSpraying() {
  Step_No = Step::Watch;
  Spray_Particle->setVisible(false);
  loopSound.stop();
  listCall();
  inHand->run(backOut(moveTo(0.6f, Tool_Home)), hide());
  Tool_Icon[kExtinguisher]->run(wait(0.6f), show(), setOpacityTo(150));
  Tool_Icon[kCart]->run(wait(0.7f), setOpacityTo(kLive), goOn(Step::PickFirstTools),
                        HandOneWay({{586, 168}, {586, 168}}), wobble());
}

void Garden_View::pickBurntPot() {
  for (const int i : {1, 2}) {
    if (!isLiveAt(Flower_Pot[i], touchPoint)) continue;
    Pot_Index = i;
    pick(Flower_Pot[i], Step::LoadBurntPot);
    inHand->setZ(Cart_Back->z() + 1);
    return inHand->setScale(0.7f);
  }
}

void Garden_View::loadBurntPot() {
  if (!isOverCart(inHand)) return;
  Step_No = Step::Watch;
  inHand->setOpacity(kBusy);
  // The pot went to one above the cart's back when it was picked, so the front now goes to two
  // above and the pot lands between them.
  Cart_Front->setZ(inHand->z() + 1);
  inHand->run(tossTo(kPotsInCart[Pot_Index], "item_dust.mp3"));
  after(1, praiseAt(kOverCart));
  if (++Pot_Count < kPotsInCart.size()) return after(1, goOn(Step::PickBurntPot));
  // setNewPot uses the same counter for the new pots and needs it to start from zero.
  Pot_Count = 0;
  after(1.3f, takeAway(Group::CartForPots));
}

void Garden_View::pickNewPot() {
  for (const int i : {3, 4}) {
    if (!isLiveAt(Flower_Pot[i], touchPoint)) continue;
    pick(Flower_Pot[i], Step::SetNewPot);
    // Fixes the layers for this turn: back at 1, waiting pots at 4, front at 5 and the pot in hand
    // at 6. Pots already planted are `kBusy` and keep their own layer.
    Cart_Back->setZ(1);
    Cart_Front->setZ(5);
    for (const int pot : {3, 4})
      if (Flower_Pot[pot]->opacity() == kLive) Flower_Pot[pot]->setZ(Cart_Front->z() - 1);
    inHand->setZ(Cart_Front->z() + 1);
    inHand->setScale(1);
    for (int spot = 1; spot <= kPotSpots.size(); ++spot)
      if (Fire_Pointer[spot]->opacity() == kLive) mark(Fire_Pointer[spot], kPotSpots[spot]);
    return;
  }
}

void Garden_View::setNewPot() {
  for (int spot = 1; spot <= kPotSpots.size(); ++spot) {
    if (Fire_Pointer[spot]->opacity() != kLive || !inHand->overlaps(Fire_Pointer[spot])) continue;
    Step_No = Step::Watch;
    unmark(Fire_Pointer[spot]);
    audio::play("numberclick.mp3");
    inHand->setZ(0);
    inHand->setOpacity(kBusy);
    inHand->setPosition(Fire_Pointer[spot]->position());
    inHand->run(backOut(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1))));
    after(1, praiseAt(inHand->position()));
    if (++Pot_Count < kPotSpots.size()) return after(1, goOn(Step::PickNewPot));
    listCall();
    return after(1.3f, takeAway(Group::CartWithNewPots));
  }
}

// The logs.

void Garden_View::pickSaw() {
  if (!isLiveAt(Tool_Icon[kSaw], touchPoint)) return;
  pickTool(kSaw, Step::Saw);
  // The saw appears beside its icon's place, but `Tool_Home` still holds the icon's position, and
  // that is where a miss returns it.
  inHand->setPosition(kSawRest);
  loopSound.loopPaused("cutting-tree-sound-effect.mp3");
}

void Garden_View::sawLogs() {
  Tip_Sprite->setPosition(touchPoint - Point{0, 10});
  // Stops at the first hit, as cutLogs takes over and ignores touches until the cut is finished.
  for (int i = 1; i <= kCuts.size(); ++i)
    if (Wood_Piece[i]->opacity() == kLive && Tip_Sprite->overlaps(Wood_Piece[i])) return cutLogs(i);
}

// Plays a whole cut without the child: touching the live piece is enough. The whole logs give way
// to the three pieces that make them up, the saw works for about 4 s, and finishCut clears up at
// 4.3 s.
void Garden_View::cutLogs(int number) {
  Step_No = Step::Watch;
  const Cut& cut = kCuts[number];
  Sprite* saw = Tool_Use[kSaw];
  Sprite* falling = Wood_Piece[number];
  for (Sprite* log : Log) log->setVisible(false);
  for (Sprite* piece : Wood_Piece) piece->setVisible(true);
  falling->setOpacity(kLying);
  // Halfway through, the piece comes in front of the saw, so the blade seems to have sunk into the
  // wood.
  falling->after(2.5f, [saw, falling] { falling->setZ(saw->z() + 1); });
  falling->after(cut.fallsAfter, moveBy(0.2f, {0, -cut.drop}));

  saw->setPosition(cut.saw);
  saw->run(forever(animate({"Guse_4_lurvel.png", "Chain_Saw_Use_02.png"}, 0.1f)));
  saw->run(sound("jump_once.mp3"), jumpTo(0.5f, cut.saw, 30),
           forever(moveTo(0.5f, cut.saw + Point{0, 8}), moveTo(0.5f, cut.saw - Point{0, 8})));
  saw->after(4, moveTo(0.3f, cut.saw - Point{0, 15}));
  after(0.5f, [this] {
    Sawdust_Particle->setVisible(true);
    loopSound.resume();
  });
  after(4.3f, [this, number] { finishCut(number); });
}

void Garden_View::finishCut(int number) {
  Sprite* saw = Tool_Use[kSaw];
  ToolEnd(kCuts[number].praise);
  loopSound.stop();
  Sawdust_Particle->setVisible(false);
  // The blade's animation and the rocking run forever and would otherwise fight the move home.
  saw->stopActions();
  saw->run(moveTo(0.5f, kSawRest), hide());
  Tool_Icon[kSaw]->after(0.5f, show());
  if (number == 1) {
    Wood_Piece[2]->setOpacity(kLive);
    saw->setZ(6);
    run(HandOneWay({{224, 153}, {479, 388}}), wait(0.5f), goOn(Step::PickSaw));
  } else {
    // Nothing is left to cut, so the saw's icon comes back but cannot be picked.
    Wood_Piece[1]->setZ(Wood_Piece[2]->z() + 1);
    saw->setZ(10);
    after(0.4f, bring(Group::CartForWood));
  }
}

void Garden_View::pickWood() {
  for (int i = 1; i <= Wood_Piece.size(); ++i) {
    // Accepts the pieces in whatever order the child chooses. `Wood_Index` remembers which one it
    // is, since each has its own place in the cart.
    if (Wood_Piece[i]->opacity() != kLying || !isTouching(Wood_Piece[i])) continue;
    Wood_Index = i;
    pick(Wood_Piece[i], Step::LoadWood);
    inHand->setOpacity(kLifted);
    inHand->setZ(Cart_Back->z() + 1);
    return inHand->setScale(0.7f);
  }
}

void Garden_View::loadWood() {
  inHand->setZ(Cart_Front->z() + 1);
  if (!isOverCart(inHand)) return;
  Step_No = Step::Watch;
  // The last step runs when the toss lands, after 0.5 s. `inHand` is still this piece then,
  // because the next one cannot be picked before 1.3 s.
  inHand->run(tossTo(kWoodInCart[Wood_Index], "jump_once.mp3"), [this] { Cart_Front->setZ(inHand->z() + 1); });
  after(1.3f, praiseAt(kOverCart));
  if (++Wood_Count < Wood_Piece.size()) return after(1.3f, goOn(Step::PickWood));
  listCall();
  after(1.3f, takeAway(Group::CartForWood));
}

// The statue.

void Garden_View::openPieces() {
  if (!isTouching(Statue)) return;
  pick(Statue, Step::Watch);
  for (Sprite* outline : Shadow) outline->after(0.5f, forever(fadeTo(0.5f, 230), fadeTo(0.5f, 100)));
  ToolCome(Group::Pieces);
}

void Garden_View::pickPiece() {
  for (int i = 1; i <= Piece_Thumb.size(); ++i) {
    if (!isLiveAt(Piece_Thumb[i], touchPoint)) continue;
    Piece_Index = i;
    Piece_Hand[i]->setVisible(true);
    return pick(Piece_Hand[i], Step::SetPiece);
  }
}

void Garden_View::setPiece() {
  const int i = Piece_Index;
  // Only the piece's own outline counts; over another gap it stays in hand.
  if (!inHand->overlaps(Shadow[i])) return;
  Step_No = Step::Watch;
  audio::play("numberclick.mp3");
  inHand->setPosition(kGaps[i]);
  inHand->run(backIn(scaleTo(0.2f, 0)));
  Piece_Thumb[i]->setOpacity(kDimmed);
  unmark(Shadow[i]);
  // The held copy shrinks for 0.2 s, and only then does the fixed piece grow in its place. With
  // the pause that makes 0.2 + 0.2 + 0.5 = 0.9 s, which is when the next piece can be picked.
  Piece_Placed[i]->run(backOut(sequence(wait(0.2f), scaleTo(0.2f, 1), wait(0.5f), praiseAt(kGaps[i]))));
  if (++Piece_Count < kGaps.size()) return after(0.9f, goOn(Step::PickPiece));
  after(1.1f, takeAway(Group::Pieces));
}

void Garden_View::pickTrowel() {
  if (!isLiveAt(Tool_Icon[kTrowel], touchPoint)) return;
  loopSound.loopPaused("ad_rub.mp3");
  pickTool(kTrowel, Step::RubCracks);
  // A crack already partly rubbed is no longer `kLive`, but its pointer is still bouncing from the
  // earlier pick and needs no new mark.
  for (int i = 1; i <= Crack.size(); ++i)
    if (Crack[i]->opacity() == kLive) mark(Crack_Pointer[i], kCracks[i]);
}

void Garden_View::rubCracks() {
  for (int i = 1; i <= Crack.size(); ++i) {
    if (!Crack[i]->isVisible() || !inHand->overlaps(Crack[i])) continue;
    loopSound.resume();
    const bool mended = rubAway(Crack[i], 5, 9);
    // The pointer goes slightly before the crack does, once there is hardly anything left to see.
    if (Crack[i]->opacity() < 12) unmark(Crack_Pointer[i]);
    if (!mended) continue;
    Crack[i]->setVisible(false);
    ToolEnd(kCracks[i]);
    if (++Crack_Count == Crack.size()) finishCracks();
  }
}

void Garden_View::finishCracks() {
  Step_No = Step::Watch;
  listCall();
  loopSound.stop();
  inHand->run(moveTo(0.2f, Tool_Home), hide());
  Tool_Icon[kTrowel]->run(wait(0.2f), show(), setOpacityTo(kDimmed));
  Tool_Icon[kPalette]->run(wait(0.2f), setOpacityTo(kLive), goOn(Step::TapPalette), wobble());
}

void Garden_View::openColours() {
  if (!isTouching(Tool_Icon[kPalette])) return;
  pick(Tool_Icon[kPalette], Step::Watch);
  stopWobble(inHand);
  inHand->setVisible(false);
  after(1.1f, bring(Group::Colours));
}

void Garden_View::pickColour() {
  for (int i = 1; i <= Brush_Thumb.size(); ++i) {
    if (!isTouching(Brush_Thumb[i])) continue;
    for (Sprite* piece : Piece_Placed) piece->setVisible(false);
    // The same picture as Paint_Statue and at the same place, so the colour lies exactly over it.
    // The separate pieces are hidden because they would cover the paint.
    Statue->setImage("statue_22_lurvel.png");
    loopSound.loopPaused("NA_color_paint.mp3");
    Brush_Thumb[i]->setVisible(false);
    showAt(Brush_Hand[i], Brush_Thumb[i]->position());
    pick(Brush_Hand[i], Step::Paint);
    // Picking the same brush again carries on with the painting; the stencil and the count stay as
    // they were.
    if (std::exchange(Colour_Index, i) == i) return;

    // A new colour starts the painting over.
    Paint_Statue->setColour(Paint_Colour[i]);
    // Stencil and `dabbed` have to be cleared together: a cell still listed in `dabbed` would
    // never be drawn again.
    Paint_Stencil->clear();
    dabbed.clear();
    Paint_Count = 0;
    for (Sprite* point : Paint_Point) point->setOpacity(kLive);
    return;
  }
}

void Garden_View::paint() {
  Tip_Sprite->setPosition(touchPoint);
  Tip_Sprite->setScale(0.6f);
  // Fills the gap since the last touch event, so a quick swipe leaves an unbroken line.
  drawStroke(touchPoint, previousTouchPoint);
  for (Sprite* point : Paint_Point) {
    if (point->opacity() != kLive || !point->overlaps(Tip_Sprite)) continue;
    loopSound.resume();
    point->setOpacity(kBusy);
    ++Paint_Count;
  }
  if (Paint_Count >= kPaintedEnough) finishPainting();
}

void Garden_View::drawStroke(Point from, Point to) {
  const float length = distance(from, to);
  // Walks back along the stroke one unit at a time: a length of 2.5 gives points at 0, 0.4 and 0.8
  // of the way. Without movement the length is 0 and the loop, with its division, does not run.
  for (int step = 0; step < length; ++step) {
    const Point at = from + (to - from) * (static_cast<float>(step) / length);
    // Skips dots that lie wholly outside the statue's box, where they would show nothing.
    if (!Statue->box().overlaps(Rect::around(at, {2 * kDabRadius, 2 * kDabRadius}))) continue;
    const Point cell = at / kDabSpacing;
    // One dot per cell keeps the stencil from growing when the child rubs the same place. With a
    // spacing of 6, x = 100 and x = 104 both round to column 17, while x = 105 starts column 18.
    if (dabbed.emplace(std::lround(cell.x), std::lround(cell.y)).second) Paint_Stencil->drawDot(at, kDabRadius);
  }
}

void Garden_View::finishPainting() {
  Step_No = Step::Watch;
  loopSound.stop();
  ToolEnd({395, 639});
  listCall();
  inHand->run(wait(0.5f), moveTo(0.5f, Tool_Home), hide());
  Brush_Thumb[Colour_Index]->after(0.5f, show());
  // Out of its clip, the colour covers the whole statue.
  Paint_Statue->moveToParent(*this);
  after(1.3f, takeAway(Group::Colours));
}

void Garden_View::sendBrushBack() {
  Step_No = Step::Watch;
  audio::play(kBackSound);
  loopSound.stop();
  inHand->run(moveTo(0.5f, Tool_Home), hide());
  Brush_Thumb[Colour_Index]->after(0.5f, show());
  // Slightly after the brush is home and its thumb is back at 0.5 s, so the next touch finds the
  // thumb in place.
  after(0.6f, goOn(Step::PickColour));
}

// The closing.

void Garden_View::pourLiquid() {
  if (!isTouching(Miracle_Liquid)) return;
  // The last step: nothing sets another one after this, so the closing plays out without touches.
  Step_No = Step::Watch;
  audio::play("bomb_blast.mp3");
  Blast_Particle->run(show(), wait(0.5f), hide());
  Miracle_Liquid->run(scaleTo(0.2f, 0));
  scheduleOnce(&Garden_View::flyMove, 0.2f);

  // Seven turns of 0.3 s send the spark zigzagging up the screen in 2.1 s. The smoke disappears
  // when it reaches the top.
  std::vector<Action> sweep;
  for (const Point turn : {Point{729, 279}, {91, 433}, {656, 544}, {80, 665}, {673, 800}, {104, 945}, {565, 1023}})
    sweep.push_back(moveTo(0.3f, turn));
  Magic_Spark->setPosition(69, 125);
  Magic_Spark->run(wait(0.5f), sound("magical_sound_1.mp3"), show(), sequence(std::move(sweep)), hide(),
                   sound("magical_sound_9.mp3"), [this] { Garden_Smoke->setVisible(false); });
  // Leaves the sweep and the first flight of the butterflies time to be seen. The wing sound stops
  // at 7.5 s, though the butterflies fly on.
  run(
      wait(5), [this] { fullscrnpartical(); }, wait(2.5f), [this] { flySound.stop(); });
}

void Garden_View::flyMove() {
  flySound.loop("butter_fly.mp3");
  flutter(Pink_Fly, "pink_fly%d.png", sequence(moveTo(5, {646, 870}), moveTo(4, {111, 731}), moveTo(4, {519, 475})));
  flutter(Butterfly[1], "butterfly_%d.png",
          sequence(moveTo(5, {659, 309}), moveTo(4, {592, 583}), moveTo(4, {410, 274}), moveTo(3, {351, 630})));
  flutter(Butterfly[2], "butterfly_%d.png",
          sequence(moveTo(5, {700, 268}), moveTo(4, {89, 346}), moveTo(4, {689, 644}), moveTo(3, {75, 769}),
                   moveTo(5, {698, 933}), moveTo(5, {387, 80})));
}

}  // namespace fw
