// Every baked figure acts where its scene stands it: no animation carries it off, and none jumps as its loop restarts.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Units are the skeleton's, after its own scale: what the scene draws at a node scale of 1. A walk in place, a bob, a
// kneel or an arm thrown up stays within 70; so the whole figure may shift no more than this.
constexpr float kMostTravel = 100;
// A loop that closes repeats its first pose at its end. A part that is more than this off when the loop starts again
// is seen to jump.
constexpr float kMostJump = 4;
// Parts at least this opaque are seen.
constexpr float kSeen = 0.02f;

/// What a scene plays once and holds, or shows for less than one length, keyed "FILE/ANIMATION". The stories' figures
/// start with the scene, at 0.8 of real time, and act their panels as one take.
const std::map<std::string, std::string> kPlayedOnce{
    {"box spine/final_animtion", "the splash screen's box opens once and holds"},
    {"princess_mackover/atteck_anim", "the rescue's princess casts once and holds, until the next spell"},
    {"daayan/damage", "the rescue hides the witch 2.6 s into it, 0.1 s before its end"},
    {"Horse Run_Brisel/Run_PRincess_Brisel", "the wedding story hides the crash 7.1 s into it, before its end at 8.4"},
    {"Girl_For_let/animation", "the wedding story hides her 26.2 s into it, before its end at 28.8"},
    {"Mermaid_Out/Normal_out", "the rescue story hides her as she sets off across the sea, before its end at 24"},
    {"prince_corvel/Walk", "the mermaid story plays \"Normal\" in its place 27 s into it, before its end at 28"},
    {"prince_corvel/Normal",
     "the mermaid story shows him 27.2 s into it at most, and restarts it; asleep, he is covered"},
};

/// Grows the box to hold the quad.
void include(Rect& box, bool& empty, const SkeletonQuad& quad) {
  for (const Point corner : quad.corners) {
    if (empty) box = {corner.x, corner.y, 0, 0};
    empty = false;
    const float right = std::max(box.right(), corner.x), top = std::max(box.top(), corner.y);
    box.x = std::min(box.x, corner.x);
    box.y = std::min(box.y, corner.y);
    box.width = right - box.x;
    box.height = top - box.y;
  }
}

/// The seen quad of the other pose that shows the same drawing in the same slot, if any.
const SkeletonQuad* counterpart(const std::vector<SkeletonQuad>& quads, const SkeletonQuad& quad) {
  const auto same = std::ranges::find_if(
      quads, [&](const SkeletonQuad& other) { return other.slot == quad.slot && other.uvs == quad.uvs; });
  return same == quads.end() || same->alpha < kSeen || quad.alpha < kSeen ? nullptr : &*same;
}

/// How far both edges moved the same way: a limb that reaches out moves one edge, the whole figure moves both.
float sharedShift(float low, float high) {
  if ((low > 0) != (high > 0)) return 0;
  return std::min(std::abs(low), std::abs(high));
}

struct Motion {
  float travel = 0;
  float travelAt = 0;
  float jump = 0;
  std::string jumpingSlot;
};

Motion measure(const SkeletonData& data, const SkeletonData::Animation& animation) {
  Pose pose(data);
  const auto posed = [&](float time) -> const Pose& {
    pose.resetToSetup();
    pose.apply(animation, time);
    return pose;
  };
  Motion motion;
  const std::vector<SkeletonQuad> first = posed(0).quads();
  // Only drawings seen at both moments count, so that a bubble or a prop that comes and goes moves nothing.
  const auto compare = [&](const std::vector<SkeletonQuad>& now, auto&& each) {
    for (const SkeletonQuad& quad : now)
      if (const SkeletonQuad* then = counterpart(first, quad)) each(*then, quad);
  };
  const int steps = std::max(2, static_cast<int>(std::ceil(animation.duration * 30)));
  for (int i = 1; i <= steps; ++i) {
    const float time = animation.duration * static_cast<float>(i) / static_cast<float>(steps);
    Rect then, now;
    bool none = true, unused = true;
    compare(posed(time).quads(), [&](const SkeletonQuad& before, const SkeletonQuad& after) {
      include(then, unused, before);
      include(now, none, after);
    });
    const float travel = std::hypot(sharedShift(now.x - then.x, now.right() - then.right()),
                                    sharedShift(now.y - then.y, now.top() - then.top()));
    if (travel > motion.travel) motion = {travel, time};
  }
  compare(posed(animation.duration).quads(), [&](const SkeletonQuad& before, const SkeletonQuad& after) {
    for (std::size_t k = 0; k < after.corners.size(); ++k) {
      const float jump = distance(before.corners[k], after.corners[k]);
      if (jump > motion.jump) {
        motion.jump = jump;
        motion.jumpingSlot = data.slots[after.slot].name;
      }
    }
  });
  return motion;
}

std::string rounded(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

TEST(Figures, ActInPlaceAndLoopWithoutAJump) {
  assets::setFolder(ASSETS_FOLDER);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(ASSETS_FOLDER))
    if (entry.path().extension() == ".json") files.push_back(entry.path().stem().string());
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 40u);

  std::vector<std::string> travelling, jumping, stale;
  std::map<std::string, bool> listed;
  for (const auto& [name, reason] : kPlayedOnce) listed[name] = false;
  for (const std::string& file : files) {
    const SkeletonData data = SkeletonData::parse(*assets::read(file + ".json"), *assets::read(file + ".atlas"));
    for (const SkeletonData::Animation& animation : data.animations) {
      const std::string name = file + "/" + animation.name;
      const Motion motion = measure(data, animation);
      const bool once = kPlayedOnce.contains(name);
      if (once) listed[name] = true;
      if (motion.travel > kMostTravel && !once)
        travelling.push_back(name + " travels " + rounded(motion.travel) + " by " + rounded(motion.travelAt) + " s");
      if (motion.jump > kMostJump && !once)
        jumping.push_back(name + " jumps " + rounded(motion.jump) + " at " + motion.jumpingSlot);
    }
  }
  for (const auto& [name, found] : listed)
    if (!found) stale.push_back(name);
  EXPECT_THAT(travelling, IsEmpty());
  EXPECT_THAT(jumping, IsEmpty());
  EXPECT_THAT(stale, IsEmpty()) << "listed as played once, but not baked";
}

}  // namespace
}  // namespace fw
