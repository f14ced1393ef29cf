#pragma once

#include <utility>

#include "engine/scene/scene.h"
#include "menus/activity_cards.h"

namespace fw {

/// A screen with the activity strip, from which the child can jump to any open activity of the chapter.
class ActivityStripScene : public Scene {
 protected:
  enum class Strip { Row, Grid };

  ActivityCards* addStrip(Strip strip);
  /// True only the first time: whichever way out is taken first, strip or button, shuts the others.
  bool takeWayOut() { return !std::exchange(Btn_Clicked, true); }
  /// An activity has been chosen, and its story card is about to open.
  virtual void onActivityChosen() = 0;

 private:
  void OnButtonClick(int activity);
  void change_scene();

  bool Btn_Clicked = false;
};

}  // namespace fw
