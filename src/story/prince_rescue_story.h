/*
 * Declares a story whose panels call one another in turn, from the boat to the dragon's cave. The
 * constructor fills the node pointers through the build methods, and the panels then show, move
 * and hide those nodes. The pointers have no starting value, so nothing may read one before its
 * build method has run.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"
#include "frame/numbered.h"
#include "story/timeline.h"
#include "story/wind.h"

namespace fw {

/// Chapter 5's story: a dragon snatches the prince from their boat, and the princess follows him to its cave.
class PrinceRescueStory : public Timeline {
 public:
  PrinceRescueStory();
  void begin() override;

 private:
  void buildSea();
  void buildBoat();
  void buildSeaBed();
  void buildCrossing();
  void buildIsland();
  Sprite* addBird();
  Setup<Skeleton> addFigure(const std::string& file, const std::string& animation);

  // The panels, in order.
  void sailTogether();
  void raiseTheStorm();
  void dragonSwoops();
  // This and capsize() are beats within dragonSwoops(), started by its timers.
  void snatchThePrince();
  void capsize();
  void sinkIntoTheNet();
  void comeAshore();
  void crossTheOcean();
  void campHungry();
  void meetTheBear();
  void findTheRing();
  void enterTheCave();
  void faceTheDragon();

  void showTears(bool shown);

  Wind wind_;
  Node* stillSea_;
  Node* sky_;
  Node* mountains_;
  Node* wavingSea_;
  Node* firstBird_;

  Node* boatBack_;
  Node* hearts_;
  // Also the princess of the camp, the bear, the ring and the cave.
  Skeleton* boatPrincess_;
  Node* dragon_;
  Node* dragonFire_;
  Skeleton* prince_;
  Node* boatTop_;
  Node* boatWater_;
  Node* sinkingWater_;
  Node* bowWater_;

  // Kept as a Sprite, since later panels swap its image.
  Sprite* backdrop_;
  Node* girlShadow_;
  Node* nightShadow_;
  Node* dayShadow_;
  Node* bubbles_;
  Numbered<Node*, 5> fish_;
  Node* secondBird_;
  Node* divingPrincess_;
  Node* waterSurface_;

  Node* oceanStrip_;
  Skeleton* swimmingPrincess_;
  Skeleton* bear_;
  Node* ring_;

  audio::EffectId flightSound_ = 0;
};

}  // namespace fw
