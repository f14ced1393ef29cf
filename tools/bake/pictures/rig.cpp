/*
 * Turns a rig's bones and slots into matrices for one moment of an animation. Each bone's setup
 * bend is joined with the animation's curves, then chained onto its parent's matrix, and each
 * slot's look is placed through the bone that carries it. Scene placement and mirroring stay out
 * of a Posture; they are applied through toSkeleton and toScreen.
 */
#include "bake/pictures/rig.h"

namespace bake::pictures {
namespace {

Bend bendAt(const Bone& bone, const Animation& animation, double time) {
  const auto keyed = [&](const std::map<std::string, Curve>& curves, Vec otherwise) {
    const auto curve = curves.find(bone.name);
    return curve == curves.end() ? otherwise : valueAt(curve->second, time);
  };
  return {bone.pose.rotate + keyed(animation.rotate, {}).x, bone.pose.move + keyed(animation.move, {}),
          bone.pose.scale * keyed(animation.scale, {1, 1})};
}

}  // namespace

Matrix Rig::toSkeleton() const { return Matrix::translation(offset) * Matrix::scaling(scale); }

Matrix Rig::toScreen() const {
  return Matrix::translation(flipScreen(placed->at)) * Matrix::scaling(placed->scale) * toSkeleton();
}

Posture::Posture(const Rig& rig, const Animation& animation, double time) {
  for (const Bone& bone : rig.bones) {
    const Bend bend = bendAt(bone, animation, time);
    // Parents must come before children in rig.bones, or this lookup throws.
    const Matrix parent = bone.parent.empty() ? Matrix{} : bones.at(bone.parent);
    // Bends about the pivot: with the pivot at (10, 0) and scale 2, a point at (12, 0) lands on
    // (14, 0).
    bones[bone.name] = parent * Matrix::translation(bone.at + bend.move) * Matrix::rotation(bend.rotate) *
                       Matrix::scaling(bend.scale) * Matrix::translation(bone.at * -1);
  }
  for (const Slot& slot : rig.slots) {
    Shown shown{findNamed(slot.looks, slot.look), slot.alpha};
    if (const auto keys = animation.show.find(slot.name); keys != animation.show.end())
      if (const auto& look = lookAt(keys->second, time); !look.empty()) shown.look = findNamed(slot.looks, look);
    if (const auto curve = animation.alpha.find(slot.name); curve != animation.alpha.end())
      shown.alpha = valueAt(curve->second, time).x;
    // Identity stands in for toRig while the rig is still being read.
    if (shown.look) shown.toRig = bones.at(slot.bone) * shown.look->toRig.value_or(Matrix{});
    slots.push_back(shown);
  }
}

void Posture::reveal(const Rig& rig, size_t index) {
  const Slot& slot = rig.slots[index];
  Shown& shown = slots[index];
  shown.alpha = 1;
  if (shown.look || slot.looks.empty()) return;
  shown.look = &slot.looks.front();
  shown.toRig = bones.at(slot.bone) * *shown.look->toRig;
}

}  // namespace bake::pictures
