#pragma once

#include <functional>

#include "engine/scene/scene.h"

namespace fw {

/// The scenes that lead to one another. They meet here, so that none needs to include the next.
enum class SceneId {
  Splash,
  Title,
  ChapterPicker,
  ReorderingPicker,
  Story,  ///< of chapter `Level_Number`
  Map,
  Hub,  ///< of chapter `Level_Number`, showing the card of `whichlevel`
  Loading,
  ActivityList,
  ExitPopUp,
};

using SceneFactory = std::function<ScenePtr()>;

void defineScene(SceneId id, SceneFactory factory);
void defineActivity(int chapter, int activity, SceneFactory factory);

/// These report a scene that is not in the table as missing and return null, which the director ignores.
ScenePtr makeScene(SceneId id);
ScenePtr makeActivity(int chapter, int activity);

}  // namespace fw
