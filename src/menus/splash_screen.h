#pragma once

#include "engine/scene/scene.h"

namespace fw {

class Label;
class ProgressTimer;

/// The first scene: a treasure box springs open, the game's name rises out of it, and a bar fills. The host's launch
/// mode then decides what comes next.
class PotraitWobbinLodingScreen : public Scene {
 public:
  static ScenePtr createScene();
  PotraitWobbinLodingScreen();

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }

 private:
  void buildProgress();
  void buildBox();

  void startLoading();
  void AdLoad();
  void progress_done();
  void leave();

  Node* title = nullptr;
  Node* progressFrame = nullptr;
  ProgressTimer* progressBar = nullptr;
  Label* percentLabel = nullptr;
  Node* loadingDots = nullptr;
  int percent = 0;
};

}  // namespace fw
