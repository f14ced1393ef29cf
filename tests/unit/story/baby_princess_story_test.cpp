// What a script cannot see: how far a falling figure has gone behind the narration panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/assets.h"
#include "engine/scene/director.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "game/scene_table.h"

namespace fw {
namespace {

/// The top of the narration panel's frame, above the foot of the screen.
constexpr float kPanelTop = 162;

const Node* find(const Node& node, const std::function<bool(const Node&)>& wanted) {
  if (wanted(node)) return &node;
  for (const auto& child : node.children())
    if (const Node* found = find(*child, wanted)) return found;
  return nullptr;
}

TEST(BabyPrincessStory, MaxAndAmaraFallBehindTheNarrationPanelBeforeTheyVanish) {
  assets::setFolder(ASSETS_FOLDER);
  defineScenes();
  Level_Number = 3;
  director::replace(makeScene(SceneId::Story));
  director::step(1.0 / 60);
  const Node* max = find(*director::runningScene(), [](const Node& node) { return node.content() == "dragon_.json"; });
  ASSERT_NE(max, nullptr);

  bool seen = false;
  float highestInFlight = 0;
  float topWhenLastSeen = 0;
  for (int frame = 0; frame < 90 * 60; ++frame) {
    director::step(1.0 / 60);
    if (!max->isVisible()) {
      if (seen) break;
      continue;
    }
    seen = true;
    const Rect box = max->screenBox();
    if (max->position().y > 140) highestInFlight = std::max(highestInFlight, box.top());
    topWhenLastSeen = box.top();
  }
  ASSERT_TRUE(seen);
  EXPECT_LT(topWhenLastSeen, kPanelTop);
  // While he flies in, he is seen above the panel.
  EXPECT_GT(highestInFlight, kPanelTop + 300);
  director::shutDown();
}

}  // namespace
}  // namespace fw
