#pragma once

#include "engine/scene/node.h"

namespace fw {

/// The more-games and video buttons of the map and the loading screen. They act on every touch that begins on them.
class SponsorButtons : public Layer {
 public:
  explicit SponsorButtons(float y);

  bool onTouchBegan(const Touch& touch) override;

  Node* More_Btn;
  Node* Video_Btn;
};

}  // namespace fw
