#pragma once

#include "engine/scene/scene.h"

namespace fw {

class NarrationPanel;
class Timeline;

/// The picture story of chapter `Level_Number`, with its narration and a skip button. Both ways out lead to the map.
class MainStorys : public Scene {
 public:
  static ScenePtr createScene();
  MainStorys();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void which_story();
  void textpanelcall();
  void skip();
  void putSkipButtonAway();

  int storyNumber_;
  Timeline* timeline_ = nullptr;
  NarrationPanel* narration_;
  Node* skipButton_;
  bool skipped_ = false;
};

}  // namespace fw
