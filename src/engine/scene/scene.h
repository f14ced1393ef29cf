#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace fw {

/// One screen of the game: the layer at the root of a tree. Build everything in the constructor; its actions and
/// timers begin when the director starts it. Looping sounds that it started end with it.
class Scene : public Layer {
 public:
  Scene();
  ~Scene() override;
  /// The name of its class.
  std::string name() const;
};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace fw
