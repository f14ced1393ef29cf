#pragma once

#include "engine/render/label.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "menus/activity_strip.h"

namespace fw {

/// Between a finished activity and the map: a bar fills, unless the child picks the next activity first.
class Loading_AD : public ActivityStripScene {
 public:
  static ScenePtr createScene() { return std::make_unique<Loading_AD>(); }
  Loading_AD();

 private:
  void buildProgress();
  void progressbar_fill_start();
  void progress_done();
  void finishProgress();
  void Open_Level();
  void onActivityChosen() override;

  ProgressTimer* Progress_Bar = nullptr;
  Sprite* Loading_Anim = nullptr;
  Label* Percent_Label = nullptr;
  bool Anim_Started = false;
};

}  // namespace fw
