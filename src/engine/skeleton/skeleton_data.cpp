/*
 * Turns the two JSON texts of a baked figure into a checked SkeletonData, and poses that data at a
 * moment in time. Parsing runs from bones to slots to animations, because each stage checks its
 * indices against the lists already filled, and posing then indexes without further checks. A Pose
 * holds a local transform for each bone and a look and an alpha for each slot. Applying an
 * animation overwrites those it keys, and the quads are then built from the chained bone
 * transforms.
 */
#include "engine/skeleton/skeleton_data.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fw {
namespace {

using nlohmann::json;
using Timeline = SkeletonData::Timeline;
using Kind = Timeline::Kind;

void require(bool sound, const char* fault) {
  if (!sound) throw std::runtime_error(fault);
}

// Compares as a double, so that a number too large for an int is refused before the cast. With a
// count of 3, an index of 2 passes and 3 fails; a `least` of kNone also lets -1 through.
int readIndex(const json& value, int least, std::size_t count) {
  const double index = value.get<double>();
  require(index >= least && index < static_cast<double>(count), "an index is out of range");
  return static_cast<int>(index);
}

// A missing name makes at() throw. The check refuses objects and single values too, which a
// range-for over json would otherwise walk without complaint.
const json& readList(const json& object, const char* name) {
  require(object.at(name).is_array(), "a list is missing");
  return object.at(name);
}

Point readPoint(const json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// The count is that of the bones read so far, so a bone that names itself or a later one as parent
// is refused. worldTransforms() relies on that order.
SkeletonData::Bone readBone(const json& bone, const SkeletonData& data) {
  return {bone.at("name"),
          readIndex(bone.at("parent"), SkeletonData::kNone, data.bones.size()),
          {readPoint(bone.at("position")), bone.at("rotation"), readPoint(bone.at("scale"))}};
}

SkeletonData::Look readLook(const json& source, const json& regions, Size page) {
  const json& region = regions.at(readIndex(source.at("region"), 0, regions.size()));
  SkeletonData::Look look{source.at("name"), {region.at(0), region.at(1), region.at(2), region.at(3)}};
  const Rect& box = look.region;
  // A region without width passes this check; quads() skips such a look.
  require(std::min({box.x, box.y, box.width, box.height}) >= 0 && box.right() <= page.width && box.top() <= page.height,
          "a region lies outside the atlas");
  // Fewer than four corners make at() throw, and any beyond the fourth are ignored.
  for (std::size_t i = 0; i < look.corners.size(); ++i) look.corners[i] = readPoint(source.at("corners").at(i));
  return look;
}

SkeletonData::Slot readSlot(const json& source, const json& regions, const SkeletonData& data) {
  SkeletonData::Slot slot{source.at("name"), readIndex(source.at("bone"), 0, data.bones.size()), source.at("alpha")};
  for (const json& look : readList(source, "looks")) slot.looks.push_back(readLook(look, regions, data.atlasSize));
  // Read after the looks, since their number is the limit. kNone is allowed, for a slot that
  // starts out showing nothing.
  slot.setupLook = readIndex(source.at("look"), SkeletonData::kNone, slot.looks.size());
  return slot;
}

/// Keys are stored flat: time, x, y, time, x, y...
Timeline readTimeline(const json& source, const SkeletonData& data) {
  static const std::map<std::string, Kind> kKinds{{"rotate", Kind::kRotate},
                                                  {"move", Kind::kMove},
                                                  {"scale", Kind::kScale},
                                                  {"alpha", Kind::kAlpha},
                                                  {"show", Kind::kShow}};
  const auto kind = kKinds.find(source.at("kind"));
  require(kind != kKinds.end(), "a timeline is of an unknown kind");
  // Decides which list the target indexes: alpha and show count slots, the other kinds count
  // bones.
  const bool ofSlot = kind->second == Kind::kAlpha || kind->second == Kind::kShow;
  Timeline timeline{kind->second, readIndex(source.at("target"), 0, ofSlot ? data.slots.size() : data.bones.size())};
  const json& keys = readList(source, "keys");
  // A list whose length is no multiple of three fails: with 7 numbers, the third round finds its
  // time at 6 and throws at 7.
  for (std::size_t i = 0; i < keys.size(); i += 3) {
    timeline.keys.push_back({keys.at(i), {keys.at(i + 1).get<float>(), keys.at(i + 2).get<float>()}});
    // Called for its check alone. Pose::apply() later casts this x to an int, and quads() uses it
    // to index the looks.
    if (timeline.kind == Kind::kShow)
      readIndex(keys.at(i + 1), SkeletonData::kNone, data.slots[timeline.target].looks.size());
  }
  // valueAt() needs both: it reads the first key without asking whether there is one, and its
  // binary search needs the times in order. Equal times are allowed.
  require(!keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time),
          "keys are missing or out of order");
  return timeline;
}

SkeletonData::Animation readAnimation(const json& source, const SkeletonData& data) {
  SkeletonData::Animation animation{source.at("name"), source.at("duration")};
  require(animation.duration >= 0, "a duration is negative");
  for (const json& line : readList(source, "timelines")) animation.timelines.push_back(readTimeline(line, data));
  return animation;
}

// A linear search, in which the first of several items with the same name wins.
template <class Item>
std::optional<int> indexOf(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

// Before the first key its value holds, and after the last key that one's. Between keys at 0 and 2
// seconds with x 10 and 30, time 0.5 gives 10 + 20 * 0.25 = 15.
Point valueAt(const Timeline& timeline, float time) {
  // Finds the first key later than `time`, so a look switches exactly at its key. It also keeps
  // the division below from being by zero: next->time is above `time`, and last.time is not.
  const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Timeline::Key::time);
  if (next == timeline.keys.begin()) return next->value;
  const Timeline::Key& last = *std::prev(next);
  if (next == timeline.keys.end() || timeline.kind == Kind::kShow) return last.value;
  return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

// Texture coordinates run downwards, so the drawing's bottom edge has the larger y and comes
// first, to match Look::corners. A region at 10, 20 sized 30 by 40 on a 100 by 100 page has its
// bottom left at 0.1, 0.6 and its top right at 0.4, 0.2.
std::array<Point, 4> textureCorners(const Rect& region, Size page) {
  const Rect uv = Affine::scaling(1 / page.width, 1 / page.height) * region;
  const float lower = uv.y + uv.height;
  return {{{uv.x, lower}, {uv.right(), lower}, {uv.right(), uv.y}, {uv.x, uv.y}}};
}

}  // namespace

// The try block spans the whole body, so errors from the JSON library and from require() alike
// leave as one std::runtime_error with the same prefix.
SkeletonData SkeletonData::parse(std::string_view skeletonText, std::string_view atlasText) try {
  const json skeleton = json::parse(skeletonText), atlas = json::parse(atlasText);
  SkeletonData data{atlas.at("image"), {atlas.at("size").at(0), atlas.at("size").at(1)}};
  // textureCorners() divides by both sides.
  require(data.atlasSize.width > 0 && data.atlasSize.height > 0, "the atlas has no size");
  for (const json& bone : readList(skeleton, "bones")) data.bones.push_back(readBone(bone, data));
  for (const json& slot : readList(skeleton, "slots"))
    data.slots.push_back(readSlot(slot, readList(atlas, "regions"), data));
  for (const json& animation : readList(skeleton, "animations"))
    data.animations.push_back(readAnimation(animation, data));
  return data;
} catch (const std::exception& fault) {
  throw std::runtime_error(std::string("damaged skeleton: ") + fault.what());
}

std::optional<int> SkeletonData::findBone(std::string_view name) const { return indexOf(bones, name); }

std::optional<int> SkeletonData::findSlot(std::string_view name) const { return indexOf(slots, name); }

// The pointer leads into `animations`, so it lasts only as long as that vector is left unchanged.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
  const auto index = indexOf(animations, name);
  return index ? &animations[*index] : nullptr;
}

// The vectors get their full size first, because the resets write over existing elements and add
// none.
Pose::Pose(const SkeletonData& data)
    : bones(data.bones.size()), looks(data.slots.size()), alphas(data.slots.size()), data_(&data) {
  resetToSetup();
}

void Pose::resetToSetup() {
  resetBonesAndLooks();
  std::ranges::transform(data_->slots, alphas.begin(), &SkeletonData::Slot::setupAlpha);
}

void Pose::resetBonesAndLooks() {
  std::ranges::transform(data_->bones, bones.begin(), &SkeletonData::Bone::setup);
  std::ranges::transform(data_->slots, looks.begin(), &SkeletonData::Slot::setupLook);
}

// resetBonesAndLooks() leaves alphas alone, so without this a slot would keep the last alpha that
// the replaced animation gave it.
void Pose::restoreAlphas(const SkeletonData::Animation& animation) {
  for (const Timeline& timeline : animation.timelines)
    if (timeline.kind == Kind::kAlpha) alphas[timeline.target] = data_->slots[timeline.target].setupAlpha;
}

// Rotation and movement are added to the setup pose and scale multiplies it, while alphas and
// looks replace theirs. Nothing builds on the current pose, so a later track overrides an earlier
// one: with a setup rotation of 30, a key of 10 gives 40 whatever was there before.
void Pose::apply(const SkeletonData::Animation& animation, float time) {
  for (const Timeline& timeline : animation.timelines) {
    const Point value = valueAt(timeline, time);
    const int i = timeline.target;
    // A lambda, so that the bone is looked up only for bone timelines. For alpha and show, `i` is
    // a slot's index and may lie beyond the bones.
    const auto setup = [&] { return data_->bones[i].setup; };
    switch (timeline.kind) {
      case Kind::kRotate: bones[i].rotation = setup().rotation + value.x; break;
      case Kind::kMove: bones[i].position = setup().position + value; break;
      case Kind::kScale: bones[i].scale = {setup().scale.x * value.x, setup().scale.y * value.y}; break;
      case Kind::kAlpha: alphas[i] = value.x; break;
      case Kind::kShow: looks[i] = static_cast<int>(value.x); break;
    }
  }
}

// One pass is enough, since a parent's transform is finished before its children need it. A point
// is scaled, rotated and moved by its bone, then by the parent: a child at x 5 under a parent at x
// 10 with scale 2 has its origin at 20.
std::vector<Affine> Pose::worldTransforms() const {
  std::vector<Affine> world(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneTransform& bone = bones[i];
    const int parent = data_->bones[i].parent;
    world[i] = (parent == SkeletonData::kNone ? Affine{} : world[parent]) * Affine::translation(bone.position) *
               Affine::rotation(bone.rotation) * Affine::scaling(bone.scale.x, bone.scale.y);
  }
  return world;
}

std::vector<SkeletonQuad> Pose::quads() const {
  const std::vector<Affine> world = worldTransforms();
  std::vector<SkeletonQuad> quads;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Must come before the look is fetched, as kNone is no valid index.
    if (looks[i] == SkeletonData::kNone) continue;
    const SkeletonData::Slot& slot = data_->slots[i];
    const SkeletonData::Look& look = slot.looks[looks[i]];
    if (look.region.width == 0) continue;
    // The clamp applies to the quad alone; `alphas` keeps what was written. The corners are still
    // in the bone's space here, and the loop below moves them into the skeleton's.
    SkeletonQuad quad{static_cast<int>(i), std::clamp(alphas[i], 0.f, 1.f), look.corners,
                      textureCorners(look.region, data_->atlasSize)};
    for (Point& corner : quad.corners) corner = world[slot.bone] * corner;
    quads.push_back(quad);
  }
  return quads;
}

Rect Pose::bounds() const {
  const std::vector<SkeletonQuad> all = quads();
  if (all.empty()) return {};
  // Starts from a real corner and not from zero, which would stretch the box to the origin for a
  // figure that stands away from it.
  Point low = all[0].corners[0], high = low;
  for (const SkeletonQuad& quad : all) {
    for (const Point corner : quad.corners) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace fw
