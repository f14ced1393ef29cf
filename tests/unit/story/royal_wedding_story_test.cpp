// Where the wedding story's prince is drawn as he walks up and stops: what a script's boxes cannot tell, since a
// figure's box holds its hidden parts too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "game/scene_table.h"

namespace fw {
namespace {

constexpr double kFrame = 1.0 / 60;
// The story's figures run at 0.8 of real time, from the moment the scene is made.
constexpr double kFigureTime = 0.8;
// Parts at least this opaque are seen.
constexpr float kSeen = 0.02f;
// Changing pose moves a boot or a shoulder this far at most; more is seen as a jump.
constexpr float kFewUnits = 8;

void collect(const Node& node, const std::string& file, std::vector<const Skeleton*>& found) {
  if (node.content() == file)
    if (const auto* figure = dynamic_cast<const Skeleton*>(&node)) found.push_back(figure);
  for (const auto& child : node.children()) collect(*child, file, found);
}

std::vector<const Skeleton*> figures(const std::string& file) {
  std::vector<const Skeleton*> found;
  collect(*director::runningScene(), file, found);
  return found;
}

/// What can be seen of a figure on screen: its whole body, and its feet.
struct Seen {
  Rect body, feet;
};

void grow(std::optional<Rect>& box, Point corner) {
  if (!box) {
    box = Rect{corner.x, corner.y, 0, 0};
    return;
  }
  const float right = std::max(box->right(), corner.x), top = std::max(box->top(), corner.y);
  box->x = std::min(box->x, corner.x);
  box->y = std::min(box->y, corner.y);
  box->width = right - box->x;
  box->height = top - box->y;
}

/// Poses the figure's own file as the figure is posed now, `time` into `animation`, with the figure's slot alphas,
/// and bounds the parts that can be seen. The pose is checked against the figure's own box, hidden parts and all.
Seen seen(const Skeleton& figure, const std::string& animation, double time) {
  const std::string& file = figure.content();
  const SkeletonData data =
      SkeletonData::parse(*assets::read(file), *assets::read(file.substr(0, file.rfind('.')) + ".atlas"));
  const SkeletonData::Animation* played = data.findAnimation(animation);
  EXPECT_NE(played, nullptr) << file << " " << animation;
  if (!played) return {};
  Pose pose(data);
  pose.apply(*played, static_cast<float>(std::fmod(time, static_cast<double>(played->duration))));
  const Rect all = pose.bounds(), shown = figure.bounds();
  EXPECT_NEAR(all.x, shown.x, 0.5f) << file << " is not posed as " << animation << " at " << time;
  EXPECT_NEAR(all.top(), shown.top(), 0.5f) << file << " is not posed as " << animation << " at " << time;

  for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
    pose.alphas[slot] = figure.slotAlpha(data.slots[slot].name);
  const Affine toScreen = figure.toScreen();
  std::optional<Rect> body, feet;
  for (const SkeletonQuad& quad : pose.quads()) {
    if (quad.alpha < kSeen) continue;
    const std::string& name = data.slots[quad.slot].name;
    // The ground under him is not him.
    if (name.find("shadow") != std::string::npos) continue;
    const bool foot = name.starts_with("boot_") || name.starts_with("foot_");
    for (const Point corner : quad.corners) {
      grow(body, toScreen * corner);
      if (foot) grow(feet, toScreen * corner);
    }
  }
  EXPECT_TRUE(body && feet) << file << " shows nothing";
  return {body.value_or(Rect{}), feet.value_or(Rect{})};
}

void expectInPlace(const Seen& before, const Seen& after) {
  EXPECT_NEAR(after.body.x, before.body.x, kFewUnits) << "left edge";
  EXPECT_NEAR(after.body.right(), before.body.right(), kFewUnits) << "right edge";
  EXPECT_NEAR(after.body.top(), before.body.top(), kFewUnits) << "top";
  EXPECT_NEAR(after.feet.y, before.feet.y, kFewUnits) << "soles";
  EXPECT_NEAR(after.feet.x + after.feet.width / 2, before.feet.x + before.feet.width / 2, kFewUnits) << "stance";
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
