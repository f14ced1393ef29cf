#pragma once

#include "engine/render/sprite.h"

/// What the two scenes at sea have in common. Each scene adds the parts where they belong in its drawing order.
namespace fw {

/// The little fish, with "%d" from 1 to 5.
constexpr const char* kSeaFishImage = "fish_%d_Boat.png";

/// Ripples that swell without end.
void addSeaWater(Node& scene);

/// An arrow that hops over something to be touched. It starts hidden.
Sprite* addHoppingArrow(Node& scene, Point at);

/// Two birds and a dolphin that pass by now and then. It also starts the sound of the waves, in place of the music.
class SeaLife : public Node {
 public:
  SeaLife();

 private:
  Sprite* addAnimal(const char* frames, Point at);
  void bird1_move();
  void bird2_move();
  void dolphine1_move();

  Sprite* bird1_;
  Sprite* dolphin_;
  Sprite* bird2_;
};

}  // namespace fw
