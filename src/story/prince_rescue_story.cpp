/*
 * Plays a picture story as a chain of panels on one stage. The constructor makes the cast
 * beforehand; a panel then hides what is done with, shows its own nodes, starts their runs and
 * hands the next panel to whiteFlash(). The boat's princess, the prince, the dragon and the
 * backdrop come back in later panels, so a panel must set again whatever place, pose or image an
 * earlier one changed.
 */
#include "story/prince_rescue_story.h"

#include "engine/render/particles.h"
#include "engine/render/wave_grid.h"

namespace fw {
namespace {

constexpr int kTrack = 1;
constexpr Point kBirdStart{-1000, 916};
constexpr int kOceanTiles = 5;

// The time is for the whole way, so the speed follows from it: the first fish covers 702 in 15
// seconds, about 47 a second. The small ones are halved and mirrored, as they swim to the right.
struct Fish {
  const char* image;
  Point from;
  Point to;
  float seconds;
  bool small;
};
constexpr Numbered<Fish, 5> kFish{{
    {"Fish1_prince.png", {712, 877}, {10, 877}, 15, false},
    {"Fish2_prince.png", {743, 581}, {10, 581}, 20, false},
    {"Fish3_prince.png", {0, 830}, {1149, 830}, 9, true},
    {"Fish3_prince.png", {0, 868}, {1057, 868}, 9.1f, true},
    {"Fish3_prince.png", {0, 802}, {1055, 802}, 9.1f, true},
}};

enum class Pose { Seated, Snatched, Captive };

// Settles each slot it names one way or the other, so the result does not depend on the pose
// before. Snatched, for instance, hides the smile and the sitting legs and shows the other pair;
// Captive brings the sitting legs back.
void posePrince(Skeleton& prince, Pose pose) {
  const auto showIf = [&](bool shown, std::initializer_list<std::string> slots) {
    shown ? prince.showSlots(slots) : prince.hideSlots(slots);
  };
  showIf(pose == Pose::Seated, {"open_happy_lips"});
  showIf(pose != Pose::Seated, {"eye_brow_sad", "sad_lips"});
  showIf(pose == Pose::Snatched, {"left_leg", "right_leg"});
  showIf(pose != Pose::Snatched, {"sitting_shadow", "sitting_leg_left", "sitting_leg_right", "eye_brow_noraml"});
  showIf(pose == Pose::Captive,
         {"red_eye", "open_lips", "cler-red-Shape_1", "cler-red-Shape_2", "Leg_Body_1", "Leg_Body_2"});
}

// Takes 12 seconds and ends at kBirdStart, off the screen. The place() comes before the last
// show(), so a bird whose panel has ended meanwhile does not turn up in a later picture.
Action birdFlight() {
  return sequence(show(), moveTo(2, {32, 916}), moveTo(3, {256, 861}), moveTo(3, {575, 950}), moveTo(2, {790, 954}),
                  moveTo(2, {999, 954}), hide(), place(kBirdStart), show());
}

Action fireBurst() { return sequence(sound("dragon_fire.mp3"), show(), wait(2), hide()); }

}  // namespace

PrinceRescueStory::PrinceRescueStory() : Timeline({.holdAfter = 0.4f}) {
  wind_.build(*this);
  buildSea();
  buildBoat();
  buildSeaBed();
  buildCrossing();
  buildIsland();
}

void PrinceRescueStory::buildSea() {
  stillSea_ = addStoryNode("Water_prince.png", {383, 513});
  sky_ = addStoryNode("Sky_prince.png", {385, 834});
  mountains_ = addStoryNode("mountain_prince.png", {383, 639});
  // The grid ripples its child without end, even unseen; the panels switch just the sprite inside
  // it.
  WaveGrid* waves = add<WaveGrid>().run(forever(waves3D(10, 15, 10, 5, 15)));
  wavingSea_ = waves->add<Sprite>("Water_prince.png").at(177, 468).hidden();
}

void PrinceRescueStory::buildBoat() {
  boatBack_ = addStoryNode("Boat_back_prince.png", {401, 375});
  firstBird_ = addBird();
  hearts_ = add<Particles>("heart_Tovey.plist").at(429, 838).scale(1.2f, 1.1f).endless().hidden();
  boatPrincess_ = addFigure("Mermaid_lv.json", "Normal_out").at(239, 117).scale(0.7f).hidden();
  boatPrincess_->hideSlots({"sad_lips1"});
  showTears(false);
  // He lurks just above the top of the screen.
  dragon_ = addFigure("Dragon_prince.json", "Normal").at(767, 1110);
  dragonFire_ = add<Particles>("Dragon_fireplist.plist").at(466, 841).endless().hidden();
  prince_ = addFigure("prince_lv.json", "Normal").at(569, 173).scale(0.5f).hidden();
  posePrince(*prince_, Pose::Seated);
  boatTop_ = addStoryNode("Boat_up_prince.png", {399, 374});
  boatWater_ = addStoryNode("Water_boat_prince.png", {369, 372});
  sinkingWater_ = addStoryNode("Up_Boat_Water_prince.png", {384, 412});
  bowWater_ = addStoryNode("Up_Water_Boat_prince.png", {407, 259});
}

void PrinceRescueStory::buildSeaBed() {
  backdrop_ = addStoryNode("inner_bg_prince.png");
  girlShadow_ = addStoryNode("Girl_Shadow_prince.png", {367, 299});
  nightShadow_ = addStoryNode("mermaid_Shadow_prince.png", {224, 527});
  dayShadow_ = addStoryNode("mermaid_Shadow_Day.png", {224, 527});
  bubbles_ = add<Particles>("Bubble_Fly.plist").at(332, 42).endless().hidden();
  for (int k = 1; k <= fish_.size(); ++k) {
    Setup<Sprite> fish = addStoryNode(kFish[k].image, kFish[k].from);
    if (kFish[k].small) fish.scale(0.5f).flippedX();
    fish_[k] = fish;
  }
  secondBird_ = addBird();
  divingPrincess_ = addFigure("Mermaid_Out.json", "Normal_out").at(238, 1504).scale(0.8f).hidden();
  waterSurface_ = addStoryNode("up_water_bg_prince.png");
}

// Lays a strip of tiles that slides past a swimmer who keeps her place. With a screen 768 wide the
// third tile centres on 384 + 2 * 768 = 1920 and the island on 2321. crossTheOcean() shifts the
// strip by -1900, which brings the island to 421, near the middle.
void PrinceRescueStory::buildCrossing() {
  oceanStrip_ = add<Layer>().hidden();
  const auto tileX = [](int tile) { return 384 + (tile - 1) * kScreenSize.width; };
  // Every other tile is mirrored, so their edges meet.
  for (int tile = 1; tile <= kOceanTiles; ++tile) {
    oceanStrip_->add<Sprite>("ocean_Water_BG.png").at(tileX(tile), 512)->setFlippedX(tile % 2 == 0);
  }
  oceanStrip_->add<Sprite>("iland_night.png").at(tileX(3) + 401, 784);

  swimmingPrincess_ = addFigure("Mermaid.json", "Normal").at(279, -130).timeScale(1.1f).hidden();
  swimmingPrincess_->hideSlots({"Boat_Part", "Boat_Handle", "Boat_Front_Shadow", "Face_Mask", "Face_Net", "Face_Water",
                                "Left_Bandage", "Right_Bandage"});
}

void PrinceRescueStory::buildIsland() {
  bear_ = addFigure("bear.json", "walk").at(767, 209).timeScale(0.5f).scale(-0.4f, 0.4f).z(6).hidden();
  ring_ = addStoryNode("Ring_prince.png", {524, 327}).z(5);
}

Sprite* PrinceRescueStory::addBird() {
  return addStoryNode("Bird_ani1_Boat.png", kBirdStart)
      .run(forever(animate(numbered("Bird_ani%d_Boat.png", 1, 3), 0.2f)));
}

Setup<Skeleton> PrinceRescueStory::addFigure(const std::string& file, const std::string& animation) {
  return add<Skeleton>(file).timeScale(0.8f).playing(animation, kTrack);
}

void PrinceRescueStory::begin() {
  audio::loop("Wave_sounds.mp3");
  sailTogether();
}

// The dragon comes while the boat still rolls: the rolls begin at 4.6 seconds and last 6, and the
// swoop begins at 8.6.
void PrinceRescueStory::sailTogether() {
  showAll({stillSea_, wavingSea_, sky_, mountains_, boatBack_, boatPrincess_, prince_, bowWater_, boatTop_, hearts_});
  firstBird_->run(birdFlight());
  run(
      wait(4.6f), [this] { raiseTheStorm(); }, wait(4), [this] { dragonSwoops(); });
}

void PrinceRescueStory::raiseTheStorm() {
  audio::loop("air_blow_fast.mp3");
  // The gale blows behind the boat. The couple keep the tilt of its last roll for the rest of the story.
  for (Node* node : std::initializer_list<Node*>{boatBack_, boatPrincess_, prince_, boatTop_, bowWater_}) {
    node->setZ(node == bowWater_ ? 3 : 2);
    node->run(repeat(3, rotateTo(1, -3), rotateTo(1, 3)));
  }
  wind_.raiseTo(1);
  wind_.blow();

  prince_->play("Sad Animation", kTrack);
  prince_->setTimeScale(1.1f);
  boatPrincess_->hideSlots({"Lip"});
  boatPrincess_->showSlots({"sad_lips1"});
  hearts_->setVisible(false);
}

// Several clocks start together here. The dragon reaches the boat at 0.5, the prince is seized at
// 0.6 and gone at 1.6, the boat goes under at 1.7, and the princess slides away from 1.8 to 2.1.
// Both figures are thus hidden by their own runs before the flash at 4, which is why
// sinkIntoTheNet() leaves them out of its list.
void PrinceRescueStory::dragonSwoops() {
  flightSound_ = audio::loop("dragon_fly.mp3");
  dragon_->run(moveTo(0.5f, {593, 677}), moveTo(1, {190, 847}), hide());
  prince_->run(
      wait(0.6f), [this] { snatchThePrince(); }, moveTo(1, {149, 409}), hide(), [this] { audio::stop(flightSound_); });
  whiteFlash(1.2f);
  after(1.7f, [this] { capsize(); });
  boatPrincess_->run(wait(1.8f), moveBy(0.3f, {80, 0}), hide());
  whiteFlash(4, [this] { sinkIntoTheNet(); });
}

void PrinceRescueStory::snatchThePrince() {
  audio::play("Boy_chees.mp3");
  prince_->setZ(3);
  posePrince(*prince_, Pose::Snatched);
  boatPrincess_->play("Cry", kTrack);
  showTears(true);
}

void PrinceRescueStory::capsize() {
  hideAll({boatBack_, bowWater_, boatTop_});
  audio::play("Boat_in_Water.mp3");
  audio::play("girl_scream.mp3");
  boatWater_->setZ(2);
  // The princess is still at 2, so this water stands in front of her as she slides off.
  sinkingWater_->setZ(3);
  showAll({boatWater_, sinkingWater_});
}

void PrinceRescueStory::sinkIntoTheNet() {
  hideAll({stillSea_, wavingSea_, sky_, mountains_, sinkingWater_, boatWater_});
  // The same figure returns in campHungry(), without tears.
  showTears(false);
  wind_.calm();

  showAll({backdrop_, girlShadow_, waterSurface_, bubbles_});
  divingPrincess_->run(show(), moveTo(1, {238, 4}), sound("BV_WaterPut.mp3"));
  for (int k = 1; k <= fish_.size(); ++k) fish_[k]->run(show(), moveTo(kFish[k].seconds, kFish[k].to));
  girlShadow_->after(3, hide());
  whiteFlash(4.3f, [this] { comeAshore(); });
}

void PrinceRescueStory::comeAshore() {
  hideAll({waterSurface_, bubbles_});
  for (Node* fish : fish_) {
    // Their ways take 9 to 20 seconds and the panel lasts little more than 4, so the fish are
    // still swimming here.
    fish->stopActions();
    fish->setVisible(false);
  }

  backdrop_->setImage("bg_Story2_prince.png");
  divingPrincess_->setScale(0.7f);
  divingPrincess_->setPosition(99, 262);
  nightShadow_->setVisible(true);
  secondBird_->run(birdFlight());
  whiteFlash(7.2f, [this] { crossTheOcean(); });
}

void PrinceRescueStory::crossTheOcean() {
  hideAll({backdrop_, nightShadow_, secondBird_, divingPrincess_});
  showAll({swimmingPrincess_, oceanStrip_});
  oceanStrip_->run(moveBy(7, {-1900, 0}));
  whiteFlash(7, [this] { campHungry(); });
}

// Brings back the princess from the boat, who was hidden as it sank. The place set here also
// serves meetTheBear(), which changes just her animation.
void PrinceRescueStory::campHungry() {
  hideAll({swimmingPrincess_, oceanStrip_});
  backdrop_->setImage("Story3_bg_Princ.png");
  boatPrincess_->setZ(5);
  boatPrincess_->play("Hunger", kTrack);
  boatPrincess_->setPosition(23, 259);
  showAll({backdrop_, boatPrincess_});
  whiteFlash(7.5f, [this] { meetTheBear(); });
}

void PrinceRescueStory::meetTheBear() {
  backdrop_->setImage("bg_Day.png");
  boatPrincess_->play("Normal_out", kTrack);
  dayShadow_->run(show(), wait(7), hide());
  // The bear walks in for 2 seconds, stands for 0.2 and then talks. The shadow above goes by
  // itself at 7, ahead of the flash at 7.6.
  bear_->run(
      show(), moveTo(2, {547, 209}), [this] { bear_->play("stand", kTrack); }, wait(0.2f),
      [this] { bear_->play("Talk", kTrack); });
  whiteFlash(7.6f, [this] { findTheRing(); });
}

void PrinceRescueStory::findTheRing() {
  bear_->setVisible(false);
  backdrop_->setImage("bg.2_day.png");
  ring_->setVisible(true);
  boatPrincess_->play("Normal_out", kTrack);
  boatPrincess_->setPosition(23, 59);
  whiteFlash(4.6f, [this] { enterTheCave(); });
}

void PrinceRescueStory::enterTheCave() {
  ring_->setVisible(false);
  showTears(true);
  after(0.1f, [this] { faceTheDragon(); });
}

// The figures were last used elsewhere, so each is placed and posed anew, and the two that
// vanished in the swoop must be shown again. Z 6 puts the dragon and its fire before the princess,
// who has been at 5 since the camp.
void PrinceRescueStory::faceTheDragon() {
  backdrop_->setImage("BG_St5_Prince.png");
  prince_->setPosition(177, 345);
  posePrince(*prince_, Pose::Captive);
  boatPrincess_->play("Cry", kTrack);
  boatPrincess_->setTimeScale(0.55f);
  boatPrincess_->setPosition(100, -180);
  dragon_->setPosition(670, 605);
  dragon_->setZ(6);
  dragonFire_->setZ(6);
  showAll({prince_, dragon_});
  // Six bursts: 2 + 0.3 + 4 * 2.2 + 2 = 13.1 seconds, after which endStory runs.
  dragonFire_->run(fireBurst(), wait(0.3f), repeat(4, fireBurst(), wait(0.2f)), fireBurst(), endStory);
}

// Works on boatPrincess_ alone, so it may be called only once she has been made.
void PrinceRescueStory::showTears(bool shown) {
  for (const char* tear : {"Drop1", "Drop2"}) boatPrincess_->setSlotAlpha(tear, shown ? 1 : 0);
}

}  // namespace fw
