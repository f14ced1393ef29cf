#pragma once

#include "engine/scene/node.h"
#include "frame/numbered.h"

namespace fw {

/// The gale in the castle garden's and the prince's stories: flying leaves and gusts. It makes no sound of its own.
class Wind {
 public:
  /// Adds its nodes to `stage`, hidden.
  void build(Node& stage);
  void blow();
  /// Lifts all but the last streak among the stage's other nodes.
  void raiseTo(int z);
  /// Stops and hides all of it.
  void calm();

 private:
  Numbered<Node*, 2> leaves_;
  Numbered<Node*, 13> streaks_;
};

}  // namespace fw
