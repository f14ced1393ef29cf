#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace fw {

struct Material {
  float density = 0;  ///< at 0 the body still has a little mass, so that walls can push it
  float restitution = 0;
  float friction = 0;
};

/// Gives bodies to its sibling nodes and steps them once a frame, after the actions and timers. It works in its
/// parent's space, so scaling the scene moves nothing. A body keeps its shape however its node is turned or scaled,
/// collides even while hidden, and goes when its node does. docs/physics.md describes the shape files.
class PhysicsWorld : public Node {
 public:
  /// In units a second, each second.
  explicit PhysicsWorld(Point gravity = {});

  /// An upright box of the node's size about its position. Code may place the node anywhere between frames, and the
  /// world pushes it back out of walls; steps must be smaller than half the box.
  void attachBox(Node& node, Material material);
  /// The walls called `name` in a shape file, standing wherever the node stands. Reports a missing or damaged body.
  void attachWalls(Node& node, const std::string& file, const std::string& name);

  void advance(float seconds) override;

 private:
  class Body;
  struct Simulation;

  std::shared_ptr<Simulation> simulation_;
};

}  // namespace fw
