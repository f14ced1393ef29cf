// Where the wedding story's prince is drawn as he walks up and stops.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "game/scene_table.h"
#include "story/seen_figure.h"

namespace fw {
namespace {

constexpr double kFrame = 1.0 / 60;
// The story's figures run at 0.8 of real time, from the moment the scene is made.
constexpr double kFigureTime = 0.8;
// Changing pose moves a boot or a shoulder this far at most; more is seen as a jump.
constexpr float kFewUnits = 8;

using seen_figure::figures;
using seen_figure::Seen;

/// The whole of him, and his feet.
Seen seen(const Skeleton& figure, const std::string& animation, double time) {
  return seen_figure::seen(figure, animation, time, [](const std::string& slot) {
    return slot.starts_with("boot_") || slot.starts_with("foot_");
  });
}

void expectInPlace(const Seen& before, const Seen& after) {
  EXPECT_NEAR(after.body.x, before.body.x, kFewUnits) << "left edge";
  EXPECT_NEAR(after.body.right(), before.body.right(), kFewUnits) << "right edge";
  EXPECT_NEAR(after.body.top(), before.body.top(), kFewUnits) << "top";
  EXPECT_NEAR(after.part.y, before.part.y, kFewUnits) << "soles";
  EXPECT_NEAR(after.part.x + after.part.width / 2, before.part.x + before.part.width / 2, kFewUnits) << "stance";
}

TEST(RoyalWeddingStory, ThePrinceWalksInOnScreenAndStopsWhereHeThenStands) {
  assets::setFolder(ASSETS_FOLDER);
  defineScenes();
  Level_Number = 1;
  director::replace(makeScene(SceneId::Story));
  director::step(kFrame);
  // Of the two of him that the road scene holds, the walker is the one on the layer and the stander is the first
  // of the couple's figures there that is not the princess calling for help.
  const std::vector<const Skeleton*> princes = figures("prince_Date.json");
  const std::vector<const Skeleton*> couples = figures("Story2_invite For DAte.json");
  ASSERT_GE(princes.size(), 1u);
  ASSERT_GE(couples.size(), 2u);
  const Skeleton* walker = princes.front();
  const Skeleton* stander = couples[1];
  ASSERT_EQ(walker->parent(), stander->parent());

  std::optional<Seen> walking, standing;
  double inViewSince = -1, swappedAt = -1;
  for (int frame = 1; frame < 12 * 60 && !standing; ++frame) {
    director::step(kFrame);
    // A figure starts to move on the frame after the scene is made.
    const double time = frame * kFrame * kFigureTime;
    if (stander->isShown()) {
      standing = seen(*stander, "invite", time);
      swappedAt = frame * kFrame;
    } else if (walker->isShown()) {
      walking = seen(*walker, "Walk", time);
      if (inViewSince < 0 && walking->body.x < 768) inViewSince = frame * kFrame;
    }
  }
  ASSERT_TRUE(walking && standing);
  expectInPlace(*walking, *standing);
  // He comes in from beyond the edge, is seen walking for most of his second, and stops wholly in view.
  EXPECT_GT(swappedAt - inViewSince, 0.6);
  EXPECT_GT(walking->body.x, 0);
  EXPECT_LT(walking->body.right(), 768);
  director::shutDown();
}

}  // namespace
}  // namespace fw
