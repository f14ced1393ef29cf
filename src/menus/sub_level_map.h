#pragma once

#include "engine/scene/scene.h"

namespace fw {

/// The chapter's map: its five activities in a grid. Choosing one opens its story card.
class SubLevel_New : public Scene {
 public:
  static ScenePtr createScene() { return std::make_unique<SubLevel_New>(); }
  SubLevel_New();

 private:
  void buildGrid();
  void OnButtonClick(int activity);
  void openLevel();

  bool Btn_Clicked = false;
};

}  // namespace fw
