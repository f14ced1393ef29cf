#pragma once

#include "bake/pictures/animation.h"
#include "bake/pictures/library.h"

namespace bake::pictures {

/// The look of a slot that shows nothing.
inline const std::string kNoLook = "none";

/// How a bone is bent about its pivot.
struct Bend {
  double rotate = 0;
  Vec move, scale{1, 1};
};

struct Bone {
  std::string name, parent;
  Vec at;
  Bend pose;
  Element element;
};

struct Mark {
  std::string name, bone;
  Vec at;
};

struct Look {
  std::string name;
  Element element;  ///< a <look>, or a <slot> that holds its one drawing itself
  bool onScreen = false;
  std::optional<Matrix> toRig;  ///< from the drawing's space; set once the rig that holds it has been read
};

struct Slot {
  std::string name, bone, look;
  double alpha = 1;
  std::vector<Look> looks;
};

/// Where a scene stands a skeleton.
struct Placement {
  Vec at;
  double scale = 1;
};

/// A rig with all that it inherits. Its space is that of its drawings.
struct Rig {
  Element element;
  std::string file;
  std::vector<Property> variables;
  std::vector<Bone> bones;  ///< "root" first, and parents before children
  std::vector<Mark> marks;
  std::vector<Slot> slots;  ///< in draw order
  std::vector<Animation> animations;
  Vec scale{1, 1};  ///< x is negative when mirrored
  Vec offset;
  std::optional<Placement> placed;

  /// To the skeleton's space, still y down.
  Matrix toSkeleton() const;
  /// To a screen drawing's space. Needs `placed`.
  Matrix toScreen() const;
};

/// A rig at one moment.
struct Posture {
  struct Shown {
    const Look* look = nullptr;
    double alpha = 1;
    Matrix toRig;  ///< from the look's drawing
  };
  std::map<std::string, Matrix> bones;  ///< where each carries what was drawn on it
  std::vector<Shown> slots;

  explicit Posture(const Rig& rig, const Animation& animation = {}, double time = 0);
  Vec position(const Mark& mark) const { return bones.at(mark.bone) * mark.at; }
  /// Makes the slot opaque, and gives it its first look if it shows none.
  void reveal(const Rig& rig, size_t slot);
};

Rig readRig(const Library& library, Element element);

/// The item of that name, or null.
template <typename Items>
auto* findNamed(Items& items, std::string_view name) {
  const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
  return found == items.end() ? nullptr : &*found;
}

/// The item of that name. Throws BadValue.
template <typename Items>
auto& getNamed(Items& items, std::string_view name, const std::string& kind) {
  if (auto* item = findNamed(items, name)) return *item;
  throw BadValue("unknown " + kind + " '" + std::string(name) + "'");
}

/// Reads a list of names of such items.
template <typename Items>
std::vector<std::string> parseNamesOf(const Items& items, std::string_view list) {
  return parseNames(list, [&](const std::string& name) { return findNamed(items, name) != nullptr; });
}

}  // namespace bake::pictures
