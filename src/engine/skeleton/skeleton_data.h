#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {

/// Where a bone stands in its parent.
struct BoneTransform {
  Point position;
  float rotation = 0;  ///< clockwise, in degrees
  Point scale{1, 1};
};

/// A baked figure, which never changes once read. Its units are design units, y up, from the skeleton's origin.
struct SkeletonData {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  ///< always an earlier bone
    BoneTransform setup;
  };

  /// One drawing that a slot can show.
  struct Look {
    std::string name;
    Rect region;                   ///< in the atlas image's pixels, from its top left corner
    std::array<Point, 4> corners;  ///< on the bone: the drawing's bottom left, bottom right, top right, top left
  };

  struct Slot {
    std::string name;
    int bone = 0;
    float setupAlpha = 1;
    int setupLook = kNone;
    std::vector<Look> looks;  ///< may be empty
  };

  /// Keys for one property of a bone or slot. Looks switch at their keys; all else runs straight between them.
  struct Timeline {
    enum class Kind { kRotate, kMove, kScale, kAlpha, kShow };
    struct Key {
      float time = 0;
      Point value;  ///< an angle, an alpha or a look's index is in x
    };
    Kind kind = Kind::kRotate;
    int target = 0;
    std::vector<Key> keys;
  };

  struct Animation {
    std::string name;
    float duration = 0;  ///< 0 for a still pose
    std::vector<Timeline> timelines;
  };

  /// Reads the texts of NAME.json and NAME.atlas. Throws std::runtime_error if either is damaged.
  static SkeletonData parse(std::string_view skeletonText, std::string_view atlasText);

  std::optional<int> findBone(std::string_view name) const;
  std::optional<int> findSlot(std::string_view name) const;
  /// Null if there is none.
  const Animation* findAnimation(std::string_view name) const;

  std::string atlasImage;  ///< the asset that holds every look
  Size atlasSize;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< back to front
  std::vector<Animation> animations;
};

/// A look as posed, ready to draw.
struct SkeletonQuad {
  int slot = 0;
  float alpha = 1;               ///< within 0..1, and may be 0
  std::array<Point, 4> corners;  ///< in the skeleton's space, in the order of Look::corners
  std::array<Point, 4> uvs;      ///< of those corners, 0..1 from the atlas image's top left
};

/// A figure at one moment. Each frame: resetBonesAndLooks(), then apply() each track in turn, then quads().
class Pose {
 public:
  /// Starts as the setup pose. The data must outlive it.
  explicit Pose(const SkeletonData& data);

  /// Everything, alphas included.
  void resetToSetup();
  /// Leaves the alphas, which code may have written.
  void resetBonesAndLooks();
  /// For an animation that is being replaced: the alphas that it keys go back to setup.
  void restoreAlphas(const SkeletonData::Animation& animation);
  /// Overrides just what the animation keys. A time outside it holds its first or last keys; looping is the caller's.
  void apply(const SkeletonData::Animation& animation, float time);

  /// For each bone, from its space to the skeleton's.
  std::vector<Affine> worldTransforms() const;
  /// Of every slot that shows a look, back to front.
  std::vector<SkeletonQuad> quads() const;
  /// The upright box about all quads, transparent ones too. Without any, it has no size.
  Rect bounds() const;

  std::vector<BoneTransform> bones;
  std::vector<int> looks;     ///< by slot; SkeletonData::kNone shows nothing
  std::vector<float> alphas;  ///< by slot

 private:
  const SkeletonData* data_;
};

}  // namespace fw
