// Where a story's figure is drawn: what a script's boxes cannot tell, since a figure's box holds its hidden parts too.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw::seen_figure {

// Parts at least this opaque are seen.
constexpr float kSeen = 0.02f;

inline void collect(const Node& node, const std::string& file, std::vector<const Skeleton*>& found) {
  if (node.content() == file)
    if (const auto* figure = dynamic_cast<const Skeleton*>(&node)) found.push_back(figure);
  for (const auto& child : node.children()) collect(*child, file, found);
}

/// Every figure of the running scene made from `file`, back to front.
inline std::vector<const Skeleton*> figures(const std::string& file) {
  std::vector<const Skeleton*> found;
  collect(*director::runningScene(), file, found);
  return found;
}

/// What can be seen of a figure on screen: its whole body, and the parts asked for.
struct Seen {
  Rect body, part;
};

inline void grow(std::optional<Rect>& box, Point corner) {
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

inline SkeletonData dataOf(const Skeleton& figure) {
  const std::string& file = figure.content();
  return SkeletonData::parse(*assets::read(file), *assets::read(file.substr(0, file.rfind('.')) + ".atlas"));
}

/// Whether the figure is posed as its own file is, `time` into `animation` (looped): its box, hidden parts and all,
/// is that pose's box.
inline bool posedAs(const Skeleton& figure, const SkeletonData& data, const std::string& animation, double time) {
  const SkeletonData::Animation* played = data.findAnimation(animation);
  if (!played) return false;
  Pose pose(data);
  pose.apply(*played, static_cast<float>(std::fmod(time, static_cast<double>(played->duration))));
  const Rect all = pose.bounds(), shown = figure.bounds();
  return std::abs(all.x - shown.x) <= 0.5f && std::abs(all.right() - shown.right()) <= 0.5f &&
         std::abs(all.y - shown.y) <= 0.5f && std::abs(all.top() - shown.top()) <= 0.5f;
}

/// Poses the figure's own file as the figure is posed now, `time` into `animation`, with the figure's slot alphas,
/// and bounds on screen the parts that can be seen, and apart those whose slot `isPart` names. Shadows on the
/// ground are not the figure.
inline Seen seen(const Skeleton& figure, const std::string& animation, double time,
                 const std::function<bool(const std::string&)>& isPart) {
  const std::string& file = figure.content();
  const SkeletonData data = dataOf(figure);
  const SkeletonData::Animation* played = data.findAnimation(animation);
  EXPECT_NE(played, nullptr) << file << " " << animation;
  if (!played) return {};
  EXPECT_TRUE(posedAs(figure, data, animation, time)) << file << " is not posed as " << animation << " at " << time;
  Pose pose(data);
  pose.apply(*played, static_cast<float>(std::fmod(time, static_cast<double>(played->duration))));

  for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
    pose.alphas[slot] = figure.slotAlpha(data.slots[slot].name);
  const Affine toScreen = figure.toScreen();
  std::optional<Rect> body, part;
  for (const SkeletonQuad& quad : pose.quads()) {
    if (quad.alpha < kSeen) continue;
    const std::string& name = data.slots[quad.slot].name;
    if (name.find("shadow") != std::string::npos) continue;
    for (const Point corner : quad.corners) {
      grow(body, toScreen * corner);
      if (isPart(name)) grow(part, toScreen * corner);
    }
  }
  EXPECT_TRUE(body && part) << file << " shows nothing of what is asked for";
  return {body.value_or(Rect{}), part.value_or(Rect{})};
}

}  // namespace fw::seen_figure
