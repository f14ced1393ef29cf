#pragma once

#include "menus/activity_strip.h"

namespace fw {

/// Asks whether to leave the activity. It is pushed over it, and all sound rests while it shows.
class Exit_PopUp_Ad_View : public ActivityStripScene {
 public:
  static ScenePtr scene() { return std::make_unique<Exit_PopUp_Ad_View>(); }
  Exit_PopUp_Ad_View();

 private:
  void buildDialog();
  void Yes_touchEvent();
  void No_touchEvent();
  static void More_touchEvent();
  void onActivityChosen() override;
};

}  // namespace fw
