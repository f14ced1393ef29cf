#pragma once

#include "engine/scene/scene.h"

namespace fw {

class Particles;

/// The title screen: the princess and her prince wave, and the play button leads to the chapters.
class MainScreen : public Scene {
 public:
  static ScenePtr createScene();
  MainScreen();

  bool onTouchBegan(const Touch& touch) override;
  void onBackKey() override;

 private:
  void buildPicture();
  void buildButtons();
  void pressPlay();

  Node* playButton = nullptr;
  Particles* pressBurst = nullptr;
  Node* moreButton = nullptr;
  Node* shareButton = nullptr;
  Node* videoButton = nullptr;
};

}  // namespace fw
