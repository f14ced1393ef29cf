/*
 * Leads a princess from fever to recovery, one task after another. ToolCome brings a tool on stage
 * and offer, after a delay, sets the task and opens Step_No to Pick; a touch turns that to Hold,
 * and reaching the target or letting go turns it to Watch until the next offer or the end of the
 * flight home. Most task functions end in finishTask, which ticks the book, clears the stage
 * through ToolBack and calls ToolCome for the next task. The touch handlers depend on task,
 * Step_No, inHand, pickedIcon and Tool_Home agreeing with one another.
 */
#include "activities/castle_garden/doctor_view.h"

#include <fmt/format.h>

#include <array>
#include <numeric>
#include <utility>

#include "engine/core/events.h"
#include "engine/core/random.h"
#include "engine/render/label.h"
#include "engine/render/progress_timer.h"

namespace fw {
namespace {

// Trays wait below the screen, and the bowl and the glass to its right.
constexpr Point kBarParked{382, -905};
constexpr Point kPanelParked{385, -939};
constexpr Numbered<Point, 7> kIcons{
    {{387, -914}, {391, -917}, {387, -909}, {394, -901}, {392, -909}, {392, -909}, {382, -909}}};
// The fourth piece waits one slide further out: the slide that brings the others from about 1380
// to 380 takes it from 2616 to 1617, still out of view.
constexpr Numbered<Point, 6> kBowlPieces{{{1373, 85}, {1379, 90}, {1380, 105}, {2616, 90}, {1381, 105}, {1379, 108}}};

constexpr Numbered<Point, 2> kTears{{{421, 747}, {361, 743}}};
constexpr Numbered<Point, 3> kPopupPanels{{{401, 503}, {383, 63}, {411, 630}}};
constexpr Numbered<Point, 6> kBottles{{{298, 640}, {427, 637}, {529, 644}, {291, 468}, {423, 460}, {544, 468}}};
constexpr Numbered<Point, 4> kGlassParts{{{34.4, -1.16}, {33.2, 61.2}, {33.2, -1.16}, {34.4, 56.7}}};
constexpr std::array<Point, 3> Recipe_Point{{{295, 797}, {413, 795}, {514, 801}}};
/// The parts of the glass that are juice.
constexpr std::array kJuice{1, 3};

/// The opacity of a bottle that the recipe does not call for, or no longer does.
constexpr int kUnwanted = 180;
// Every stir takes one from the opacity of the syrups in the bowl.
constexpr int kTurnsGreen = 191;
constexpr int kDissolved = 16;
constexpr float kSpoonRest = 30;
constexpr Point kSpoonInBowl{423, 116};
constexpr float kFinalReading = 22.5f;

/// What lies in front of what, in and about the bowl.
enum BowlDepth { kSyrupDepth = 1, kBrewDepth = 3, kInBowlDepth, kRimDepth, kOverBowlDepth };
constexpr int kFaceTrack = 1;

// The moves are relative and their pairs do not cancel exactly: rise and then sink leaves a node 2
// to the right and 1 up. Code that needs an exact start sets the position first.
Action rise() { return backOut(moveBy(1, {1, 1000})); }
Action sink() { return backInOut(moveBy(1, {1, -999})); }
Action slideIn() { return backInOut(moveBy(1, {-999, 1})); }
Action slideOut() { return backInOut(moveBy(1, {1001, 1})); }
Action glideTo(Point home) { return backOut(moveTo(0.5f, home)); }

Action looping(const char* file) {
  return [file] { audio::loop(file); };
}

Action silence() {
  // Stops every effect, not one chosen loop, so its timing must leave other sounds room to finish.
  return [] { audio::stopEffects(); };
}

}  // namespace

ScenePtr Doctor_View::createScene() { return std::make_unique<Doctor_View>(); }

// The stage.

Doctor_View::Doctor_View() : StepActivity("DoctorView", with(kStepPraise, &Sparkle::z, 0)) {
  coinPanel->Youtube_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  buildBedroom();
  buildTray();
  buildSyrups();
  buildAftercare();
  addBook("Doctor_Book.png", tickColumn(8));
  // Comes last, since it raises icons that the build functions create.
  ToolCome(Task::Thermometer);
}

void Doctor_View::buildBedroom() {
  add<Sprite>("doctor_view_bg_back_lurvel.png").at(385, 519);
  // Added between the two background pictures, so the second one covers her lower part.
  Princess = add<Skeleton>("c princess pos.json").at(399, -270).playing("sad", kFaceTrack);
  Princess->hideSlots({"nosy"});
  for (int i = 1; i <= kTears.size(); ++i) {
    Tear_Drop[i] = add<Sprite>("water_drop.png").at(kTears[i]).scale(0.8f).opacity(0);
    // Each tear drips 20 down and jumps back unseen, once a second, from the very start. Opacity 0
    // conceals the loop, and setCrying turns the tears on and off through opacity without touching
    // it.
    Tear_Drop[i]->run(forever(show(), moveTo(0.8f, kTears[i] - Point{0, 20}), hide(), moveTo(0.2f, kTears[i])));
  }
  add<Sprite>("doctor_view_bg_up_lurvel.png").at(385, 510);
}

void Doctor_View::buildTray() {
  Tray_Bar = add<Sprite>("thumb_buttons.png").at(kBarParked);
  for (int i = 1; i <= kIcons.size(); ++i) Tool_Icon[i] = add<Sprite>(numbered("panel_item%d.png", i)).at(kIcons[i]);
  for (int i = 1; i <= Tool_Use.size(); ++i) Tool_Use[i] = add<Sprite>(numbered("use_item%d.png", i)).at(1388, 89);
  // A child of the thermometer, so the red column moves with it.
  Thermo_Bar =
      Tool_Use[kThermometer]->add<ProgressTimer>("Thermometer_use_red.png", ProgressTimer::Fill::Rightwards).at(60, 46);
  Bowl_Thumb = add<Sprite>("bowel_thumb_lurvel.png").at(388, -911);
}

void Doctor_View::buildSyrups() {
  const auto syrup = [](int i) { return numbered("syrup_%d.png", i); };
  Popup_Layer = add<Layer>().scale(0);
  for (int i = 1; i <= 3; ++i) Popup_Layer->add<Sprite>(numbered("popup_penal%d_lurvel.png", i)).at(kPopupPanels[i]);
  // Bottles start at kUnwanted, which pickSyrup refuses. generate_random later raises the three of
  // the recipe to kLive.
  for (int i = 1; i <= 6; ++i) Syrup_Bottle[i] = Popup_Layer->add<Sprite>(syrup(i)).at(kBottles[i]).opacity(kUnwanted);
  for (int i = 1; i <= 6; ++i) Recipe_Icon[i] = Popup_Layer->add<Sprite>(syrup(i)).scale(0);
  // Icons and ticks are numbered by syrup, not by place in the recipe; generate_random gives them
  // their places.
  for (int i = 1; i <= 6; ++i) Recipe_Tick[i] = Popup_Layer->add<Sprite>("right.png").scale(0);

  Tray_Panel = add<Sprite>("popup_penal2_lurvel.png").at(kPanelParked);
  for (int i = 1; i <= 6; ++i) Bowl[i] = add<Sprite>(numbered("bowl_%d_lurvel.png", i)).at(kBowlPieces[i]);
  spoon()->setRotation(kSpoonRest);
  Spoon_Syrup = spoon()->add<Sprite>("syrup_spoon.png").at(30, 30).hidden();
  // The drops belong to the scene and not to the popup, because they have to leave it for the
  // bowl.
  for (int i = 1; i <= 6; ++i) Syrup_Drop[i] = add<Sprite>(syrup(i)).hidden();
  Bubble_Anim = add<Sprite>("water_animation_01_lurvel.png").at(1385, 101).z(kInBowlDepth);
  Bubble_Anim->run(forever(animate({"water_animation_02_lurvel.png", "water_animation_01_lurvel.png"}, 0.5f)));
}

void Doctor_View::buildAftercare() {
  Nose_Drip = add<Sprite>("nosy_lurvel.png").at(388, 730).opacity(0);
  Juice_Glass = add<Sprite>("main_glass.png").at(1387, 89);
  for (int i = 1; i <= kGlassParts.size(); ++i)
    Glass_Part[i] = Juice_Glass->add<Sprite>(numbered("glass_%d_lurvel.png", i)).at(kGlassParts[i]);
  // With the anchor at the bottom edge, shrinking the height in drinkJuice lowers the surface
  // instead of squeezing the juice to its middle.
  for (const int i : kJuice) Glass_Part[i]->setAnchor({0.5, 0});
  Red_Dot = add<Sprite>("red_dot.png").at(292, 557).hidden().z(20);
  // The first zone follows the tool's working end and the second marks the target. The thermometer
  // uses the second as placed here; later tasks move it with aimAt.
  for (Sprite*& zone : Drop_Zone) zone = add<DragTip>().at(393, 711).z(20);
  Hand_Pointer = add<ScenePointer>().globalZ(11);
  Reading_Label = Tool_Use[kDigitalThermometer]->add<Label>("0.0", "arial.ttf", 28).at(65, 56).rotation(-10).hidden();
  Reading_Label->setBold(true);
}

// Touches.

void Doctor_View::touchBegan() {
  if (Step_No != Step::Pick) return;
  switch (task) {
    case Task::Thermometer: pickFromTray(kThermometer); break;
    case Task::IceBag:
      if (pickFromTray(kIceBag)) aimAt({392, 870}, 3);
      break;
    // A tap is the whole task, so nothing stays in hand.
    case Task::OpenCabinet: return openCabinet();
    case Task::Pour: return pickSyrup();
    case Task::Stir: return pickSpoonToStir();
    case Task::Feed: return pickSpoonToFeed();
    case Task::Tissue: return pickTissue();
    case Task::Injection: return pickSyringe();
    case Task::Cloth:
      if (pickFromTray(kCloth)) aimAt({385, 863}, 3);
      break;
    case Task::Juice:
      if (pick(Juice_Glass)) aimAt({390, 714.8}, 3);
      break;
    case Task::FinalCheck:
      if (pickFromTray(kDigitalThermometer)) aimAt({285, 529}, 3);
      break;
  }
}

void Doctor_View::touchMoved() {
  if (Step_No != Step::Hold) return;
  inHand->setPosition(touchPoint);
  const auto dropIf = [this](bool onTarget, void (Doctor_View::*work)()) {
    if (!onTarget) return;
    // Set before the work starts: the finger may still be moving, and another move must not start
    // the same work twice.
    Step_No = Step::Watch;
    (this->*work)();
  };
  switch (task) {
    case Task::Thermometer: return dropIf(reaches({40, 40}, Drop_Zone[2]), &Doctor_View::takeTemperature);
    case Task::IceBag: return dropIf(reaches({40, 40}, Drop_Zone[2]), &Doctor_View::coolForehead);
    case Task::OpenCabinet: return;
    case Task::Pour: return dropIf(inHand->overlaps(Bowl[kBowlBack]), &Doctor_View::pourSyrup);
    // Stirring and wiping build up over many moves, so they stay in Hold and switch to Watch
    // themselves when done.
    case Task::Stir: return stir();
    case Task::Feed: return dropIf(reaches({0, 0}, Drop_Zone[2]), &Doctor_View::feedSyrup);
    case Task::Tissue: return wipeNose();
    case Task::Injection: return dropIf(reaches({20, -10}, Red_Dot), &Doctor_View::inject);
    case Task::Cloth: return dropIf(reaches({0, 0}, Drop_Zone[2]), &Doctor_View::layCloth);
    case Task::Juice: return dropIf(reaches({0, 0}, Drop_Zone[2]), &Doctor_View::drinkJuice);
    case Task::FinalCheck: return dropIf(reaches({-91, 116}, Drop_Zone[2]), &Doctor_View::takeFinalReading);
  }
}

/// A miss: the thing in hand flies back, and may then be picked again.
void Doctor_View::touchEnded() {
  if (Step_No != Step::Hold) return;
  // Blocks new touches until the flight ends and the callback returns to Pick.
  Step_No = Step::Watch;
  loopSound.stop();
  audio::play(kBackSound);
  if (task == Task::Stir) spoon()->setRotation(kSpoonRest);
  if (task == Task::Feed) spoon()->setZ(kInBowlDepth);

  inHand->run(glideTo(task == Task::Feed ? kSpoonInBowl : Tool_Home), [this] {
    Step_No = Step::Pick;
    Stir_Started = false;
    if (pickedIcon || task == Task::Pour) inHand->setVisible(false);
    if (pickedIcon) pickedIcon->setVisible(true);
    // pickSyrup took the bottle out of play; this makes it available again.
    if (task == Task::Pour) Syrup_Bottle[Picked_Syrup]->setOpacity(kLive);
    if (task == Task::Feed) {
      Spoon_Syrup->setVisible(false);
      spoon()->setRotation(0);
    }
  });
}

// Trays and hints.

void Doctor_View::ToolCome(Task next) {
  audio::play(kTraySound);
  const auto offerWithHint = [this, next](float delay) {
    offer(next, delay);
    HandOneWay(next, delay);
  };
  switch (next) {
    case Task::Thermometer:
    case Task::IceBag:
      raiseTray(iconOf(next == Task::Thermometer ? kThermometer : kIceBag));
      // The hand shows the way as soon as the tray has risen, about a second before the tool can
      // be taken.
      HandOneWay(next, 1);
      return offer(next, next == Task::Thermometer ? 2 : 2.1f);
    case Task::OpenCabinet: raiseTray(Bowl_Thumb); return offerWithHint(1);
    // Makes no offer of its own. openCabinet has already arranged one, and each pour arranges the
    // next.
    case Task::Pour: return bringBowl();
    case Task::Stir: spoon()->run(slideIn()); return offerWithHint(1);
    case Task::Feed: serveSyrup(); return offerWithHint(2.5f);
    case Task::Tissue:
    case Task::Injection:
    case Task::Cloth:
      // bringBowl shrank the bar to nothing while it was still raised, so its place and its size
      // must both be restored before it can rise again.
      Tray_Bar->setPosition(kBarParked);
      Tray_Bar->setScale(1);
      raiseTray(iconOf(next == Task::Tissue ? kTissue : next == Task::Injection ? kSyringe : kCloth));
      return offerWithHint(next == Task::Tissue ? 1 : 2);
    case Task::Juice:
      audio::play("woosh.mp3");
      raisePanel();
      Juice_Glass->after(1, slideIn());
      return offer(next, 2.1f);
    case Task::FinalCheck: raiseTray(iconOf(kDigitalThermometer)); return offerWithHint(1);
  }
}

void Doctor_View::ToolBack(Task done) {
  after(0.4f, sound(kBackSound));
  switch (done) {
    case Task::Stir: return spoon()->run(slideOut());
    case Task::Pour:
    case Task::Feed:
      for (Sprite* piece : Bowl) piece->run(slideOut());
      // After mixing, the panel is still parked and sinks even lower. raisePanel copes with this
      // by setting its position anew.
      Tray_Panel->after(1, sink());
      return after(1.4f, sound(kBackSound));
    case Task::Juice: Juice_Glass->run(slideOut()); return Tray_Panel->after(1, sink());
    // Relies on pickedIcon, so it suits only tasks whose tool came through pickFromTray.
    default: pickedIcon->run(sink()); return Tray_Bar->run(sink());
  }
}

void Doctor_View::raiseTray(Sprite* icon) {
  Tray_Bar->run(rise());
  icon->run(rise());
}

void Doctor_View::raisePanel() {
  Tray_Panel->setPosition(kPanelParked);
  Tray_Panel->run(backInOut(moveBy(1, {1, 1001})));
}

void Doctor_View::offer(Task next, float delay) {
  after(delay, [this, next] {
    // The task changes together with the state, after the delay. Until then task still names the
    // previous one, which finishTask needs for its ToolBack.
    task = next;
    Step_No = Step::Pick;
  });
}

void Doctor_View::HandOneWay(Task hinted, float delay) {
  constexpr float kUpwards = -40;
  constexpr float kDownwards = 190;
  const auto point = [this, delay](float rotation, Point from, Point to) {
    after(delay, [this, rotation, from, to] {
      Hand_Pointer->setRotation(rotation);
      Hand_Pointer->HandOneWayRun(from, to);
    });
  };
  switch (hinted) {
    case Task::Thermometer:
    case Task::Feed:
    case Task::Tissue: return point(kUpwards, {436, 45}, {406, 674});
    case Task::IceBag: return point(kUpwards, {436, 45}, {423, 819});
    // Start and end are the same point, because the cabinet wants a tap and not a drag.
    case Task::OpenCabinet: return point(kDownwards, {428, 153}, {428, 153});
    case Task::Stir: return point(kDownwards, {620, 152}, {411, 173});
    // Its fingertip starts on the cloth's left end, far enough inside the tray icon that a finger a little off it
    // still takes the cloth.
    case Task::Cloth: return point(kUpwards, {375, 63}, {372, 841});
    case Task::Injection:
    case Task::FinalCheck: return point(kUpwards, {407, 89}, {304.8, 540.8});
    case Task::Pour:
    case Task::Juice: return;
  }
}

/// Ticks the book and clears the tray, and after a pause brings the next one.
Action Doctor_View::finishTask(float pause, Task next) {
  const auto tickAndClear = [this] {
    // Both read task when the action runs, not when it is built.
    listCall();
    ToolBack(task);
  };
  // The pause should not be under one second: sink lasts that long, and a bar that is still
  // sinking would be raised from the wrong height. The shortest pause in use is exactly 1.
  return sequence(tickAndClear, wait(pause), [this, next] { ToolCome(next); });
}

// A tool's turn.

bool Doctor_View::pick(Sprite* thing) {
  // A touch beside the thing changes nothing, so callers can set up their tool only after a true
  // result.
  if (!isTouching(thing)) return false;
  Step_No = Step::Hold;
  Hand_Pointer->HandHide();
  audio::play(kTapSound);
  inHand = thing;
  pickedIcon = nullptr;
  Tool_Home = thing->position();
  return true;
}

bool Doctor_View::pickFromTray(Tool tool) {
  if (!pick(iconOf(tool))) return false;
  // pick has just put the icon in inHand and its position in Tool_Home. The icon is kept for the
  // way back and the larger tool takes its place in the hand.
  pickedIcon = std::exchange(inHand, Tool_Use[tool]);
  pickedIcon->setVisible(false);
  showAt(inHand, Tool_Home);
  return true;
}

/// The sixth icon is a spare that never leaves the wings.
Sprite* Doctor_View::iconOf(Tool tool) const { return Tool_Icon[tool == kDigitalThermometer ? 7 : tool]; }

void Doctor_View::aimAt(Point target, float scale) {
  Drop_Zone[2]->setPosition(target);
  Drop_Zone[2]->setScale(scale);
}

/// Whether the tool's working end, at `tip` from the finger, is on the target.
bool Doctor_View::reaches(Point tip, const Node* target) {
  // Moves the first zone as a side effect and measures from the finger, not from the sprite. For a
  // finger at (300, 500) and a tip of {40, 40} the zone lands at (340, 540).
  Drop_Zone[1]->setPosition(touchPoint + tip);
  return Drop_Zone[1]->overlaps(target);
}

/// After the delay the tool takes half a second to its tray, where its icon stands in for it again.
void Doctor_View::putToolBack(float delay) {
  const bool springy = task == Task::Thermometer || task == Task::IceBag;
  inHand->run(wait(delay), springy ? glideTo(Tool_Home) : moveTo(0.5f, Tool_Home), hide(),
              [tool = inHand] { settle(tool); });
  pickedIcon->after(delay + 0.5f, show());
}

// The fever.

void Doctor_View::takeTemperature() {
  constexpr Point kAtMouth{335, 672};
  audio::play("numberclick.mp3");
  inHand->run(place(kAtMouth), jumpTo(0.7f, kAtMouth, 60), sound("jump_once.mp3"));
  // The column fills from second 1 to 4, beneath the beeping that workOnFever starts at 0.8 and
  // ends at 5. The thermometer is home at 5.5, just as the task is finished.
  Thermo_Bar->after(1, progressTo(3, 100));
  workOnFever("Bip_Thermometer.mp3", 5, 5.2f);
  after(5.5f, finishTask(2, Task::IceBag));
}

void Doctor_View::coolForehead() {
  const Action giggle = sound("girl_laugh-1.mp3");
  Princess->play("normal", kFaceTrack);
  inHand->run(place({397, 695}), jumpTo(0.7f, {395, 867}, 100), sound("jump_once.mp3"), giggle, wait(2), giggle);
  workOnFever("ice_on_head.mp3", 4.9f, 5);
  after(5.5f, finishTask(1, Task::OpenCabinet));
}

/// The tool throbs where it has landed, and goes home after five seconds.
void Doctor_View::workOnFever(const char* loop, float quietAt, float praiseAfter) {
  inHand->run(wait(0.8f), looping(loop), forever(scaleTo(0.5f, 0.9f, 1), scaleTo(0.5f, 1)));
  after(quietAt, silence());
  after(praiseAfter, praiseAt({386, 713}));
  putToolBack(5);
}

// The syrup.

void Doctor_View::openCabinet() {
  if (!pick(Bowl_Thumb)) return;
  // pick has set Hold, but there is nothing to carry; without this the tray picture would follow
  // the finger.
  Step_No = Step::Watch;
  audio::play("popup_open.mp3");
  Popup_Layer->run(spawn(scaleTo(0.5f, 1), jumpBy(0.5f, {0, 0}, 100)));
  after(0.8f, [this] { ToolCome(Task::Pour); });
  // Pour is on offer before the bowl has arrived, yet no bottle can be taken until generate_random
  // lights three of them a second later.
  offer(Task::Pour, 0.8f);
}

void Doctor_View::bringBowl() {
  // The tray shrinks where it stands instead of sinking, to make way for the bowl.
  Tray_Bar->run(scaleTo(0.1f, 0));
  Bowl_Thumb->run(scaleTo(0.1f, 0));
  for (Sprite* piece : Bowl) piece->run(slideIn());
  Bubble_Anim->run(slideIn());
  after(1, [this] {
    generate_random(1, Syrup_Bottle.size());
    audio::loop("bubble_pot.mp3");
  });
}

/// Draws three different syrups, shows them on the recipe and lights their bottles up.
void Doctor_View::generate_random(int lo, int hi) {
  std::vector<int> Number_Pool(hi - lo + 1);
  std::iota(Number_Pool.begin(), Number_Pool.end(), lo);
  audio::play("after_first.mp3");
  for (int i = 0; i < std::ssize(Recipe_Point); ++i) {
    // A partial shuffle: place i is swapped with a random place from i to the end, so a number
    // once drawn is never drawn again. From {1, 2, 3, 4, 5, 6}, drawing place 3 gives {4, 2, 3, 1,
    // 5, 6} and syrup 4, and the next draw begins at place 1. The range must hold at least three
    // numbers.
    std::swap(Number_Pool[i], Number_Pool[randomInt(i, hi - lo)]);
    const int syrup = Number_Pool[i];
    debugLine(fmt::format("random_no[{}]={}", i + 1, syrup));
    Syrup_Bottle[syrup]->setOpacity(kLive);
    Syrup_Bottle[syrup]->run(forever(wait(3), rotateTo(0.1f, 10), rotateTo(0.1f, -10)));
    Recipe_Tick[syrup]->setPosition(Recipe_Point[i]);

    const float popsAt = 0.3f * (i + 1);
    Sprite* icon = Recipe_Icon[syrup];
    icon->setPosition(Recipe_Point[i]);
    icon->run(scaleTo(0.3f, 0.8f));
    // The icons pop at 0.3, 0.6 and 0.9 seconds. The extra wait is 0.3, 0 and 0, so the first two
    // begin to throb together at 0.9 and the third follows at 1.2.
    icon->run(wait(popsAt), sound("pop.mp3"), backOut(scaleTo(0.3f, 0.8f)), wait(std::max(0.f, 0.6f - popsAt)),
              forever(scaleTo(0.3f, 0.8f), backOut(scaleTo(0.1f, 0.9f)), wait(2)));
  }
}

void Doctor_View::pickSyrup() {
  for (int syrup = 1; syrup <= Syrup_Bottle.size(); ++syrup) {
    Sprite* bottle = Syrup_Bottle[syrup];
    // Opacity is tested first, so a bottle that is not wanted, or is already used, neither hides
    // the pointing hand nor makes a sound.
    if (bottle->opacity() != kLive || !pick(bottle)) continue;
    Picked_Syrup = syrup;
    bottle->setOpacity(kUnwanted);
    bottle->stopActions();
    inHand = Syrup_Drop[syrup];
    // The drop takes over the bottle's own position unconverted, which fits because the popup
    // stands at full size by then.
    return showAt(inHand, Tool_Home);
  }
}

void Doctor_View::pourSyrup() {
  // Puts the syrup behind the brew at 3 and the rim at 5, so it seems to sink in.
  inHand->setZ(kSyrupDepth);
  Bowl[kBrewFront]->setZ(kBrewDepth);
  Bowl[kBowlFront]->setZ(kRimDepth);
  inHand->run(spawn(jumpTo(0.5f, {376, 101}, 100), scaleTo(0.2f, 0.8f), sound("jump_once.mp3")));
  inHand->after(1, jumpTo(0.5f, {376, 91}, 10, 2));
  Recipe_Tick[Picked_Syrup]->run(wait(3), scaleTo(0.2f, 1), sound("magical_sound_1copy.mp3"));
  after(2.3f, praiseAt({377, 93}));

  // The first and second pours offer another, after the tick has grown to full size at 3.2
  // seconds. The third ends the bubbling and calls for the spoon.
  if (++Syrup_Count < std::ssize(Recipe_Point)) return offer(Task::Pour, 3.2f);
  audio::stopEffects();
  after(2.5f, [this] { ToolCome(Task::Stir); });
}

void Doctor_View::pickSpoonToStir() {
  if (!pick(spoon())) return;
  // The sound is prepared silent and resumed by stir once the spoon touches the syrup.
  loopSound.loopPaused("mix.mp3");
  spoon()->setRotation(0);
  spoon()->setZ(kOverBowlDepth);
  // From here on every tool has this more forgiving tip.
  Drop_Zone[1]->setScale(2);
}

void Doctor_View::stir() {
  // The syrup poured last stands for the whole mixture: its place is the target and its opacity
  // the progress.
  const Sprite* lastSyrup = Syrup_Drop[Picked_Syrup];
  const bool stirring = reaches({-20, -10}, lastSyrup);
  Stir_Started = Stir_Started || stirring;
  // Before the first contact the spoon follows the finger freely, or it could not be carried from
  // its rest to the bowl. Afterwards it is confined until it is let go.
  if (Stir_Started) keepSpoonInBowl();
  if (!stirring) return;

  spoon()->setZ(kInBowlDepth);
  loopSound.resume();
  Bubble_Anim->stopActions();
  Bubble_Anim->setVisible(false);
  for (Sprite* syrup : Syrup_Drop) syrup->setOpacity(syrup->opacity() - 1);
  // From 255, at one per move, the brew turns green on move 65 with opacity 190, and the stirring
  // is done on move 240 with opacity 15.
  if (lastSyrup->opacity() < kTurnsGreen) {
    Bowl[kBrewBack]->setImage("green_bowl_up.png");
    Bowl[kBrewFront]->setImage("green_bowl_back.png");
  }
  if (lastSyrup->opacity() < kDissolved) finishStirring();
}

void Doctor_View::keepSpoonInBowl() {
  Point at = spoon()->position();
  // Past the upper limit the spoon is set well back to 114, while the other three limits put it
  // one unit inside. A finger at (500, 140) leaves the spoon at (424, 114).
  if (at.y >= 135) at.y = 114;
  if (at.y <= 80) at.y = 81;
  if (at.x >= 425) at.x = 424;
  if (at.x <= 395) at.x = 396;
  spoon()->setPosition(at);
}

void Doctor_View::finishStirring() {
  Step_No = Step::Watch;
  audio::stopEffects();
  for (Sprite* syrup : Syrup_Drop) syrup->setOpacity(0);
  after(0.1f, praiseAt({404, 110}));
  // The spoon needs half a second home and one second to slide out, so the bowl's own exit at 1.6
  // starts after that. The popup closes later still, and Feed begins at 4.2 when bowl and panel
  // are gone.
  spoon()->run(moveTo(0.5f, Tool_Home), [this] { ToolBack(Task::Stir); });
  after(1.6f, [this] { ToolBack(Task::Pour); });
  Popup_Layer->run(wait(3), backOut(scaleTo(0.5f, 0)), sound("popup_close.mp3"), wait(0.7f),
                   [this] { ToolCome(Task::Feed); });
}

/// The bowl comes back to the bedside, with the spoon standing in it.
void Doctor_View::serveSyrup() {
  spoon()->setRotation(0);
  // One slide of -999 takes the spoon from 1423 to 424, almost exactly kSpoonInBowl.
  spoon()->setPosition(1423, 116);
  for (Sprite* piece : Bowl) piece->after(1.5f, slideIn());
  raisePanel();
}

void Doctor_View::pickSpoonToFeed() {
  if (!pick(spoon())) return;
  loopSound.loopPaused("drink_syrup.mp3");
  spoon()->setRotation(40);
  spoon()->setZ(kOverBowlDepth);
  Spoon_Syrup->setVisible(true);
  aimAt({389, 717}, 3);
}

void Doctor_View::feedSyrup() {
  Princess->play("juice", kFaceTrack);
  // The sound plays from 0.5 to 1.5 seconds, the same second in which the syrup fades from the
  // spoon.
  after(0.5f, [this] { loopSound.resume(); });
  after(1.5f, [this] { loopSound.stop(); });
  after(1.6f, praiseAt({391, 717}));
  Spoon_Syrup->after(0.5f, fadeOut(1));
  spoon()->run(place({455, 685}), moveTo(0.5f, {448, 694}), wait(1), moveTo(0.5f, kSpoonInBowl),
               spawn(finishTask(2.2f, Task::Tissue), [this] { setCrying(true); }));
}

void Doctor_View::setCrying(bool crying) {
  Princess->play(crying ? "cray" : "normal", kFaceTrack);
  // Brings the drip on her face into view; wipeNose later swaps it for Nose_Drip.
  Princess->setSlotAlpha("nosy", crying ? 1 : 0);
  for (Sprite* tear : Tear_Drop) tear->setOpacity(crying ? 255 : 0);
  if (crying) {
    audio::loop("cry_princess.mp3");
  } else {
    audio::stopEffects();
  }
}

// Getting better.

void Doctor_View::pickTissue() {
  if (!pickFromTray(kTissue)) return;
  loopSound.loopPaused("tissue_blow_nose.mp3");
  // Full opacity at each pick means that a wipe broken off by a miss starts over.
  Nose_Drip->setOpacity(255);
  inHand->setZ(Nose_Drip->z() + 1);
}

void Doctor_View::wipeNose() {
  if (!inHand->overlaps(Nose_Drip)) return;
  loopSound.resume();
  // The drip on her face gives way to its twin, which can fade.
  Princess->hideSlots({"nosy"});
  // At 5 per move from 255, opacity is 10 after 49 moves and 5 after 50, so the fiftieth passes
  // the limit of 9.
  if (!rubAway(Nose_Drip, 5, 9)) return;

  Step_No = Step::Watch;
  setCrying(false);
  ToolEnd({398, 716});
  putToolBack(0);
  after(0.5f, finishTask(1, Task::Injection));
}

void Doctor_View::pickSyringe() {
  if (!pickFromTray(kSyringe)) return;
  loopSound.loopPaused("injection_levelscopy.mp3");
  // It is still spinning after a miss.
  Red_Dot->stopActions();
  Red_Dot->run(show(), forever(rotateBy(2, 360)));
}

void Doctor_View::inject() {
  audio::loop("slow_cry_female.mp3");
  loopSound.resume();
  Princess->play("cray", kFaceTrack);
  Red_Dot->stopActions();
  Red_Dot->setVisible(false);
  inHand->run(jumpTo(0.5f, {225, 613}, 30));
  inHand->run(forever(
      wait(0.5f),
      animate({"use_item4.png", "Injection_use_02.png", "Injection_use_03.png", "Injection_use_04.png"}, 0.7f)));

  after(0.6f, sound("oh_girl.mp3"));
  // Stops the crying before the praise at 2.8, because a later stop would cut off whatever the
  // praise plays.
  after(2.5f, silence());
  after(2.8f, praiseAt({285.6, 544.5}));
  putToolBack(3.3f);
  // Starts as the syringe reaches the tray at 3.8. ToolBack delays its own sound by 0.4 seconds,
  // so the silence here does not swallow it.
  run(wait(3.8f), spawn(finishTask(1.5f, Task::Cloth), silence()), [this] { Princess->play("normal", kFaceTrack); });
}

/// The cloth stays on her forehead to the end.
void Doctor_View::layCloth() {
  constexpr Point kOnForehead{386, 869};
  Princess->play("normal", kFaceTrack);
  audio::play("jump.mp3");
  inHand->run(place(kOnForehead), jumpTo(0.5f, kOnForehead, 20, 2));
  // The cloth does not go back, so its icon is shown again after a second to be cleared away with
  // the tray. The icon also runs the finish, as there is no putToolBack here.
  pickedIcon->run(wait(1), show(), praiseAt({375.6, 859}), finishTask(1.3f, Task::Juice));
}

void Doctor_View::drinkJuice() {
  Princess->play("juice", kFaceTrack);
  after(0.7f, looping("drink_syrup.mp3"));
  // The juice sinks from 0.6 to 2.6 seconds, which is just the time the glass rests at her mouth.
  for (const int i : kJuice) Glass_Part[i]->after(0.6f, scaleTo(2, 1, 0));
  Juice_Glass->run(place({345.6, 638.2}), moveTo(0.6f, {357.6, 658}), sound("numberclick.mp3"), wait(2),
                   moveTo(0.5f, Tool_Home), praiseAt({392.4, 713}), finishTask(1.5f, Task::FinalCheck));
}

void Doctor_View::takeFinalReading() {
  constexpr Point kUnderArm{204, 431.8};
  audio::play("numberclick.mp3");
  inHand->run(place(kUnderArm), jumpTo(0.5f, kUnderArm, 10));
  Reading_Label->run(wait(0.6f), show(), looping("Bip_Thermometer.mp3"));
  // At 0.5 every 0.2 seconds, a reading that starts at 0.0 needs 45 calls, or 9 seconds, to reach
  // 22.5. That leaves a second before the beeping stops at 10.
  schedule(&Doctor_View::progress_done, 0.2f);
  run(wait(10), silence(), wait(0.2f), praiseAt({282, 523.7}));
  putToolBack(10);
  // Does by hand what finishTask does elsewhere, since no task follows. The celebration waits one
  // second for the tray to sink.
  after(11.3f, [this] {
    listCall();
    ToolBack(Task::FinalCheck);
    after(1, [this] { fullscrnpartical(); });
  });
}

void Doctor_View::progress_done() {
  // The scheduled calls go on after the end value is reached, and this holds the reading there.
  // Steps of 0.5 are exact in a float, so the display stops at 22.5 without rounding error.
  if (Reading_Value >= kFinalReading) return;
  Reading_Value += 0.5f;
  Reading_Label->setText(fmt::format("{:.1f}", Reading_Value));
}

}  // namespace fw
