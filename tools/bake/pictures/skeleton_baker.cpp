/*
 * Bakes a rig into a figure of three files: a page of packed cutouts, the regions on that page,
 * and a JSON skeleton with bones, slots and animations. The looks that can be shown become parts,
 * whose order gives the region numbers and the look numbers within a slot. Baking cuts the parts,
 * packs them and only then writes the skeleton, because the corners of each look come from its
 * cutout. The recipe describes the same input as text without cutting anything.
 */
#include "bake/pictures/skeleton_baker.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/pictures/bitmap.h"
#include "bake/pictures/composer.h"

namespace bake::pictures {
namespace {

using nlohmann::json;

constexpr int kLargestPage = 4096;
constexpr int kPadding = 2;
/// Scenes zoom in on figures that they stand small, so those keep some pixels in reserve.
constexpr double kLeastPlacedScale = 0.6;
/// A look is cut off this many pixels from its middle.
constexpr double kLookReach = 2000;

double rounded(double value) { return std::round(value * 1e4) / 1e4; }

/// A look that the baked figure can show.
struct Part {
  const Slot* slot;
  const Look* look;
  Cutout cutout;
  Vec onPage;
};

// Inherited animations do not count, as they are not written to the skeleton. Keys with an empty
// name need no test of their own, since they mean the slot's own look.
bool canShow(const Rig& rig, const Slot& slot, const Look& look) {
  return slot.look == look.name || std::ranges::any_of(rig.animations, [&](const Animation& animation) {
           const auto keys = animation.show.find(slot.name);
           return !animation.inherited && keys != animation.show.end() &&
                  std::ranges::count(keys->second, look.name, &LookKey::look) > 0;
         });
}

/// The skeleton's space is y up, and its first bone carries the rig's scale, facing and offset.
class SkeletonBaker {
 public:
  // Parts point into the rig's slots and looks, so the rig must outlive the baker and stay
  // unchanged.
  SkeletonBaker(const Library& library, const Rig& rig) : library(library), rig(rig) {
    for (const Slot& slot : rig.slots)
      for (const Look& look : slot.looks)
        if (canShow(rig, slot, look)) parts.push_back({&slot, &look});
  }

  std::string recipe() const {
    std::string recipe = fmt::format("skeleton 1 {} {:x}", rig.file, std::hash<json>{}(skeleton()));
    // Nothing has been cut when the skeleton is hashed above, so what decides a cutout and its
    // corners is listed here: the drawing, its density and its way to the bone.
    for (const Part& part : parts)
      recipe += fmt::format("\n{} {:.4f} {}", compose(library, rig, *part.look).fingerprint(), density(part),
                            toSvg(toBone(part)));
    return recipe;
  }

  void bake(const fs::path& folder) {
    std::optional<Vec> size;
    // Tries 1, 0.8, 0.64 and so on, cutting everything anew each time, until the parts fit on a
    // page.
    for (double quality = 1; !size; quality *= 0.8) {
      cutParts(quality);
      size = pack();
    }
    Bitmap page(int(size->x), int(size->y));
    json regions = json::array();
    for (const Part& part : parts) {
      page.draw(part.cutout.bitmap, Matrix::translation(part.onPage));
      regions.push_back(
          {int(part.onPage.x), int(part.onPage.y), part.cutout.bitmap.width(), part.cutout.bitmap.height()});
    }
    // Tested before anything is written, so an empty figure that is not marked leaves no files.
    if (page.ink().empty() && !rig.element.attribute("blank").as_bool())
      library.fail(rig.element, "the figure is empty, and is not marked blank");
    const std::string image = rig.file + ".atlas.png";
    page.save(folder / image);
    const json atlas{{"image", image}, {"size", {page.width(), page.height()}}, {"regions", regions}};
    writeFile(folder / (rig.file + ".atlas"), atlas.dump());
    writeFile(folder / (rig.file + ".json"), skeleton().dump());
  }

 private:
  /// Pixels to a unit of the look's drawing.
  double density(const Part& part) const {
    const double placed = rig.placed ? std::max(rig.placed->scale, kLeastPlacedScale) : 1;
    const double drawn = (rig.toSkeleton() * *part.look->toRig).magnification();
    const double posed = (rig.toSkeleton() * setup.bones.at(part.slot->bone) * *part.look->toRig).magnification();
    // Taking the larger keeps detail in a look whose bone is shrunk in the setup pose, since an
    // animation may enlarge it again. A screen look's toRig already undoes its bone, so only the
    // posed value fits: anchored at placement scale 0.8 it is 1.25, which gives one pixel to a
    // screen unit.
    return placed * (part.look->onScreen ? posed : std::max(drawn, posed));
  }

  void cutParts(double quality) {
    for (Part& part : parts) {
      const Drawing drawing = compose(library, rig, *part.look);
      // The reach is turned into drawing units: at density 4 it is 500 to each side of the centre.
      const double reach = kLookReach / density(part);
      const Box limit = Box::about(drawing.bounds.centre(), {2 * reach, 2 * reach});
      part.cutout = Cutout::of(drawing, density(part) * quality, limit);
    }
  }

  /// Lays the parts on shelves, tallest first, on the narrowest page that comes out no taller than wide.
  std::optional<Vec> pack() {
    std::vector<Part*> order;
    for (Part& part : parts) order.push_back(&part);
    // The sort is stable, so parts of equal height keep their order and the layout is repeatable.
    std::ranges::stable_sort(order, std::greater{}, [](const Part* part) { return part->cutout.bitmap.height(); });
    for (int side = 256; side <= kLargestPage; side += 128) {
      Vec pen{kPadding, kPadding}, used = pen;
      for (Part* part : order) {
        const Vec size = part->cutout.bitmap.size() + Vec{kPadding, kPadding};
        // Starts a new shelf below everything laid so far. On a page of 256, three parts of 100 by
        // 50 go to x 2 and 104, and the third, which would reach 308, to (2, 54).
        if (pen.x + size.x > side) pen = {kPadding, used.y};
        part->onPage = pen;
        pen.x += size.x;
        used = {std::max(used.x, pen.x), std::max(used.y, pen.y + size.y)};
      }
      // A part wider than the page overflows even a fresh shelf, so the width is tested too. The
      // result is the used area, not the full square; with no parts it is 2 by 2.
      if (used.x <= side && used.y <= side) return used;
    }
    return {};
  }

  // Moves the bone's pivot to the origin and turns y up, which is the space the corners are
  // written in.
  Matrix toBone(const Part& part) const {
    return Matrix::scaling({1, -1}) * Matrix::translation(findNamed(rig.bones, part.slot->bone)->at * -1) *
           *part.look->toRig;
  }

  // Index 0 is the nameless bone that skeleton() puts in front, so the rig's bones start at 1. An
  // empty name, the root's parent, gives 0.
  int boneIndex(const std::string& name) const {
    return name.empty() ? 0 : 1 + int(findNamed(rig.bones, name) - rig.bones.data());
  }

  int slotIndex(const std::string& name) const { return int(findNamed(rig.slots, name) - rig.slots.data()); }

  /// Among the slot's baked looks; -1 for none.
  int lookIndex(const Slot& slot, const std::string& name) const {
    // Counts only this slot's parts, in the order in which slot() writes them. If looks a, b and c
    // exist and b is not baked, c is 1.
    int index = 0;
    for (const Part& part : parts) {
      if (part.slot != &slot) continue;
      if (part.look->name == (name.empty() ? slot.look : name)) return index;
      ++index;
    }
    return -1;
  }

  static json bone(const std::string& name, int parent, Vec position, double rotation, Vec scale) {
    return {{"name", name},
            {"parent", parent},
            {"position", {rounded(position.x), rounded(-position.y)}},
            {"rotation", rounded(rotation)},
            {"scale", {rounded(scale.x), rounded(scale.y)}}};
  }

  json slot(const Slot& slot) const {
    json looks = json::array();
    for (const Part& part : parts) {
      if (part.slot != &slot) continue;
      const Vec size = part.cutout.bitmap.size();
      json corners = json::array();
      // The corners run round the bitmap from (0, height) by way of (width, height) and (width, 0)
      // to (0, 0).
      for (const Vec pixel : {Vec{0, size.y}, size, Vec{size.x, 0}, Vec{}}) {
        const Vec corner = toBone(part) * (part.cutout.toDrawing * pixel);
        corners.push_back(json::array({rounded(corner.x), rounded(corner.y)}));
      }
      looks.push_back({{"name", part.look->name}, {"region", &part - parts.data()}, {"corners", corners}});
    }
    return {{"name", slot.name},
            {"bone", boneIndex(slot.bone)},
            {"alpha", slot.alpha},
            {"look", lookIndex(slot, slot.look)},
            {"looks", looks}};
  }

  // Writes flat triples of time, x and y. A move key at 0.5 to (3, 4) becomes 0.5, 3, -4, as its y
  // sign is -1.
  static json timeline(const char* kind, int target, const Curve& curve, double ySign) {
    json keys = json::array();
    for (const Key& key : curve)
      for (const double number : {key.time, key.value.x, key.value.y * ySign}) keys.push_back(rounded(number));
    return {{"kind", kind}, {"target", target}, {"keys", std::move(keys)}};
  }

  json animation(const Animation& animation) const {
    json lines = json::array();
    for (const auto& [name, curve] : animation.rotate) lines.push_back(timeline("rotate", boneIndex(name), curve, 1));
    for (const auto& [name, curve] : animation.move) lines.push_back(timeline("move", boneIndex(name), curve, -1));
    for (const auto& [name, curve] : animation.scale) lines.push_back(timeline("scale", boneIndex(name), curve, 1));
    for (const auto& [name, curve] : animation.alpha) lines.push_back(timeline("alpha", slotIndex(name), curve, 1));
    for (const auto& [name, keys] : animation.show) {
      Curve looks;
      for (const LookKey& key : keys)
        looks.push_back({key.time, {double(lookIndex(rig.slots[slotIndex(name)], key.look))}});
      lines.push_back(timeline("show", slotIndex(name), looks, 1));
    }
    return {{"name", animation.name}, {"duration", animation.length}, {"timelines", std::move(lines)}};
  }

  json skeleton() const {
    json bones = json::array({bone("", -1, rig.offset, 0, rig.scale)}), slots = json::array(),
         animations = json::array();
    for (const Bone& each : rig.bones) {
      // Pivots are stored in the rig's space but written relative to the parent's. A bone at (10,
      // 20) on a parent at (4, 5) gives (6, 15), which bone() writes as (6, -15).
      const Vec from = each.parent.empty() ? Vec{} : findNamed(rig.bones, each.parent)->at;
      bones.push_back(
          bone(each.name, boneIndex(each.parent), each.at - from + each.pose.move, each.pose.rotate, each.pose.scale));
    }
    for (const Slot& each : rig.slots) slots.push_back(slot(each));
    for (const Animation& each : rig.animations)
      if (!each.inherited) animations.push_back(animation(each));
    return {{"bones", std::move(bones)}, {"slots", std::move(slots)}, {"animations", std::move(animations)}};
  }

  const Library& library;
  const Rig& rig;
  const Posture setup{rig};
  std::vector<Part> parts;
};

}  // namespace

// The job shares ownership of the library but holds the rig by reference, so the rig must live
// until the job has run. The recipe is worked out at once, while baking makes a new baker.
Job skeletonJob(const std::shared_ptr<const Library>& library, const Rig& rig) {
  return {library->where(rig.element),
          {rig.file + ".json", rig.file + ".atlas", rig.file + ".atlas.png"},
          SkeletonBaker(*library, rig).recipe(),
          [library, &rig](const fs::path& scratch) { SkeletonBaker(*library, rig).bake(scratch); }};
}

}  // namespace bake::pictures
