#pragma once

#include "menus/activity_strip.h"

namespace fw {

/// The pop-up that lists the chapter's activities. It is pushed over the running one, which waits beneath.
class PlayArea_NewScreen : public ActivityStripScene {
 public:
  static ScenePtr createScene() { return std::make_unique<PlayArea_NewScreen>(); }
  PlayArea_NewScreen();

 private:
  void buildGrid();
  void buildButtons();
  void CloseButton_OnButtonClick();
  void onActivityChosen() override;
};

}  // namespace fw
