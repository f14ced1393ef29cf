#include "game/scene_table.h"

#include "activities/royal_wedding/horse_accident.h"
#include "frame/scenes.h"

namespace fw {

void defineScenes() {
  // The menus and stories, then the activities by chapter and number.
  defineActivity(1, 1, Horse_Accident::createScene);
}

}  // namespace fw
