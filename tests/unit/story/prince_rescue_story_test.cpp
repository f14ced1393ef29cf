// Where the rescue story's prince is drawn as the storm turns him sad in the boat.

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

using seen_figure::Seen;

constexpr double kFrame = 1.0 / 60;
// In the boat he runs at 0.8 of real time, from the moment the scene is made; once sad, at 1.1.
constexpr double kCalmTime = 0.8;
constexpr double kSadTime = 1.1;
// A frame of his sway or of the boat's rocking moves him a unit or two; more is seen as a jump.
constexpr float kFewUnits = 4;

/// The whole of him, and his head with its hair and crown.
Seen seen(const Skeleton& figure, const std::string& animation, double time) {
  return seen_figure::seen(figure, animation, time, [](const std::string& slot) {
    return slot == "head" || slot == "hair_front" || slot == "hair_back" || slot == "crown";
  });
}

TEST(PrinceRescueStory, ThePrinceTurnsSadWhereHeSitsWithoutAJump) {
  assets::setFolder(ASSETS_FOLDER);
  defineScenes();
  Level_Number = 5;
  director::replace(makeScene(SceneId::Story));
  director::step(kFrame);
  const std::vector<const Skeleton*> princes = seen_figure::figures("prince_lv.json");
  ASSERT_EQ(princes.size(), 1u);
  const Skeleton& prince = *princes.front();
  const SkeletonData data = seen_figure::dataOf(prince);

  // The last frame of him calm, and the first of him sad.
  std::optional<Seen> calm, sad;
  double sadSince = -1;
  for (int frame = 1; frame < 8 * 60 && !sad; ++frame) {
    director::step(kFrame);
    // A figure starts to move on the frame after the scene is made.
    const double calmTime = frame * kFrame * kCalmTime;
    if (seen_figure::posedAs(prince, data, "Normal", calmTime)) {
      if (prince.isShown()) calm = seen(prince, "Normal", calmTime);
      continue;
    }
    // The storm changes him during a frame; he has played his new animation for that frame, or not yet.
    for (const int frames : {0, 1})
      if (seen_figure::posedAs(prince, data, "Sad Animation", frames * kFrame * kSadTime)) {
        sad = seen(prince, "Sad Animation", frames * kFrame * kSadTime);
        sadSince = frame * kFrame;
      }
    ASSERT_TRUE(sad) << "posed as neither of his animations at " << frame * kFrame << " s";
  }
  ASSERT_TRUE(calm && sad);
  // The storm comes as his calm loop nears its end.
  EXPECT_NEAR(sadSince, 4.7, 0.05);
  EXPECT_NEAR(sad->body.x, calm->body.x, kFewUnits) << "left edge";
  EXPECT_NEAR(sad->body.right(), calm->body.right(), kFewUnits) << "right edge";
  EXPECT_NEAR(sad->body.top(), calm->body.top(), kFewUnits) << "top";
  EXPECT_NEAR(sad->part.x, calm->part.x, kFewUnits) << "head, left";
  EXPECT_NEAR(sad->part.right(), calm->part.right(), kFewUnits) << "head, right";
  EXPECT_NEAR(sad->part.top(), calm->part.top(), kFewUnits) << "head, top";
  director::shutDown();
}

}  // namespace
}  // namespace fw
