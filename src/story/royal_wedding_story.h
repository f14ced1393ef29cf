#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"
#include "story/timeline.h"

namespace fw {

/// Chapter 1's story: a prince helps a princess whose carriage has crashed, she writes to him, and they marry.
/// The figures' long animations act in step with these panels, so a change of timing here needs one in their rigs.
class RoyalWeddingStory : public Timeline {
 public:
  RoyalWeddingStory();
  void begin() override;

 private:
  enum class Poster { Crash = 1, Rescue, Letter, Gift, Hall, Wedding };

  void buildRoad();
  void buildWritingRoom();
  void buildDelivery();
  void buildWedding();

  void Brisel_Poster(Poster step);
  // The panels, in order.
  void driveIntoTheStone();
  void callForHelp();
  void dreamAndWrite();
  void deliverTheGift();
  void planTheHall();
  void marry();

  Node* weddingLayer_;
  Sprite* secondRoad_;
  Node* stone_;
  Node* crashBurst_;
  Node* runningHorse_;
  Node* brokenCarriage_;
  Node* horseBlink_;
  Node* callingPrincess_;
  Node* helpingPrince_;
  Node* walkingPrince_;

  Sprite* backdrop_;
  Node* letterPrincess_;
  Sprite* overlay_;
  Node* dateThought_;
  Node* dreamHearts_;
  Node* letterCard_;
  Node* cloudPuff_;
  Node* letterText_;
  Node* pen_;

  Node* invitedPrince_;
  Node* bird_;
  Node* basket_;
  Node* letterLayer_;
  Node* dressThought_;

  Node* datePrincess_;
  Node* closingThought_;
  Node* weddingHearts_;

  audio::EffectId cartSound_ = 0;
  audio::EffectId hummingSound_ = 0;
  audio::EffectId scissorSound_ = 0;
};

}  // namespace fw
