#include "game/scene_table.h"

#include "frame/scenes.h"

namespace fw {

void defineScenes() {
  // The menus and stories, then the activities by chapter and number.
}

}  // namespace fw
