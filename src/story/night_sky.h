#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace fw {

/// The winter night with which the castle garden's and the baby princess's stories open. Hidden until it opens.
class NightSky : public Layer {
 public:
  NightSky();

  /// The clouds part, stars shoot, and bats flap across to their own sound.
  void open();
  /// Hides all of it and silences the bats.
  void close();

 private:
  void buildClouds();
  void buildBats();
  void partClouds();
  void shootStars();
  void flyBats();

  std::vector<Node*> clouds_;
  std::vector<Node*> stars_;
  std::vector<Node*> bats_;
  audio::EffectId batSound_ = 0;
};

}  // namespace fw
