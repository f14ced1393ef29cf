/*
 * Builds a Rig from its XML element by copying the rig it extends and laying the element's own
 * bones, marks, poses, slots and animations over that copy. Things are matched by name, and what
 * the file leaves unsaid keeps its inherited value. The passes share one Rig and run in a fixed
 * order, since later ones look up names that earlier ones have settled. Placement comes near the
 * end, because landing a mark and anchoring screen drawings both need the finished setup pose.
 */
#include <fmt/format.h>

#include "bake/pictures/rig.h"

namespace bake::pictures {
namespace {

const std::string kRoot = "root";
/// The name of the look of a slot that holds its drawing itself.
const std::string kOnlyLook = "default";

// Gives an empty string both for a missing attribute and for an empty one, so callers that must
// tell them apart test the attribute itself first.
std::string text(Element element, const char* attribute) { return element.attribute(attribute).value(); }

std::string required(Element element, const char* attribute) {
  if (text(element, attribute).empty()) throw BadValue(fmt::format("<{}> needs '{}'", element.name(), attribute));
  return text(element, attribute);
}

// Rotation and alpha share the Vec curves of move and scale, with their number in x.
Vec parseScalar(std::string_view value) { return {parseNumber(value), 0}; }

// The reference holds only until the vector next grows or loses an item.
template <typename Item>
Item& findOrAdd(std::vector<Item>& items, const std::string& name) {
  if (Item* item = findNamed(items, name)) return *item;
  return items.emplace_back(Item{.name = name});
}

/// Lays one rig file over the rig that it extends.
class RigReader {
 public:
  RigReader(const Library& library, Element top) : library(library), top(top) {}

  // Bones are sorted before place and anchorLooks, which build a Posture that needs parents first.
  // Slots and removals run together in document order, so a slot can be removed and then declared
  // afresh further down. Lost looks are cleared before the file's own animations are read, as
  // those may mix inherited ones. The rig is moved out at the end, so a reader can be used once.
  Rig read() {
    library.reading(top, [&] { inherit(); });
    checkElements();
    each("bone", &RigReader::readBone);
    sortBones();
    each("mark", &RigReader::readMark);
    each("pose", &RigReader::readPose);
    for (const Element element : top.children()) {
      if (is(element, "slot")) library.reading(element, [&] { readSlot(element); });
      if (is(element, "remove")) library.reading(element, [&] { removeSlots(element); });
    }
    forgetLostLooks();
    each("animation", &RigReader::readAnimation);
    library.reading(top, [&] { place(); });
    anchorLooks();
    return std::move(rig);
  }

 private:
  void each(const char* name, void (RigReader::*read)(Element)) {
    for (const Element element : top.children(name)) library.reading(element, [&] { (this->*read)(element); });
  }

  void inherit() {
    if (top.attribute("extends")) {
      const Rig& base = library.rig(text(top, "extends"), top);
      // Scale, offset and placement are not carried over; a rig that extends another starts from
      // the defaults and states its own.
      rig = {.variables = base.variables,
             .bones = base.bones,
             .marks = base.marks,
             .slots = base.slots,
             .animations = base.animations};
    }
    for (Animation& animation : rig.animations) animation.inherited = true;
    // Without a base the list is empty here, so the root becomes its first bone.
    findOrAdd(rig.bones, kRoot);
    rig.element = top;
    rig.file = text(top, "file");
    for (const auto& [name, value] : parseStyle(text(top, "style"))) findOrAdd(rig.variables, name).value = value;
  }

  void checkElements() const {
    static const std::set<std::string> kNamed{"bone", "mark", "slot", "animation"};
    static const std::set<std::string> kOthers{"defs", "pose", "remove", "title", "desc"};
    std::set<std::pair<std::string, std::string>> seen;
    for (const Element element : top.children()) {
      const std::string kind = element.name(), name = text(element, "name");
      if (!kNamed.contains(kind) && !kOthers.contains(kind))
        library.fail(element, fmt::format("<{}> does not belong in a rig", kind));
      // Names need to be unique only within a kind: a bone and a slot may both be called 'head'.
      if (kNamed.contains(kind) && !seen.emplace(kind, name).second)
        library.fail(element, fmt::format("duplicate {} '{}'", kind, name));
    }
  }

  // The element's own attribute wins, then the bone already held, then the root.
  std::string boneOf(Element element, const std::string& otherwise) const {
    if (element.attribute("bone")) return getNamed(rig.bones, text(element, "bone"), "bone").name;
    return otherwise.empty() ? kRoot : otherwise;
  }

  void readBone(Element element) {
    Bone& bone = findOrAdd(rig.bones, required(element, "name"));
    bone.element = element;
    if (element.attribute("parent")) bone.parent = text(element, "parent");
    // Only the root may go without a parent. The parent's name is not checked yet, so a bone may
    // stand before its parent in the file.
    if (bone.parent.empty() && bone.name != kRoot) bone.parent = kRoot;
    if (element.attribute("at")) bone.at = parseVec(text(element, "at"));
  }

  // Repeatedly takes the first bone whose parent is already sorted, which keeps file order where
  // it can. For example root, hand (on arm), arm (on root) becomes root, arm, hand. When no bone
  // is ready, a parent that is not among the waiting bones does not exist; if all of them are
  // waiting, the parents form a ring.
  void sortBones() {
    std::vector<Bone> sorted, waiting = std::move(rig.bones);
    while (!waiting.empty()) {
      const auto ready = std::ranges::find_if(
          waiting, [&](const Bone& bone) { return bone.parent.empty() || findNamed(sorted, bone.parent); });
      if (ready == waiting.end()) {
        for (const Bone& bone : waiting)
          if (!findNamed(waiting, bone.parent)) library.fail(bone.element, "unknown bone '" + bone.parent + "'");
        library.fail(waiting[0].element, "bone '" + waiting[0].name + "' hangs from a ring of parents");
      }
      sorted.push_back(*ready);
      waiting.erase(ready);
    }
    rig.bones = std::move(sorted);
  }

  void readMark(Element element) {
    Mark& mark = findOrAdd(rig.marks, required(element, "name"));
    mark.bone = boneOf(element, mark.bone);
    mark.at = parseVec(required(element, "at"));
  }

  // Replaces just the parts of the setup bend that are given; they are not added to the inherited
  // ones.
  void readPose(Element element) {
    Bend& pose = getNamed(rig.bones, required(element, "bone"), "bone").pose;
    if (element.attribute("rotate")) pose.rotate = parseNumber(text(element, "rotate"));
    if (element.attribute("move")) pose.move = parseVec(text(element, "move"));
    if (element.attribute("scale")) pose.scale = parseScale(text(element, "scale"));
  }

  void removeSlots(Element element) {
    for (const auto& name : parseNamesOf(rig.slots, required(element, "slots"))) {
      takeSlot(name);
      // Keys must go with their slot, since forgetLostLooks follows the slot found for every show
      // entry without a null check.
      for (Animation& animation : rig.animations) {
        animation.alpha.erase(name);
        animation.show.erase(name);
      }
    }
  }

  std::vector<Slot>::iterator slotPosition(const std::string& name) {
    return rig.slots.begin() + (&getNamed(rig.slots, name, "slot") - rig.slots.data());
  }

  Slot takeSlot(const std::string& name) {
    const auto position = slotPosition(name);
    Slot slot = std::move(*position);
    rig.slots.erase(position);
    return slot;
  }

  void renameSlot(const std::string& from, const std::string& to) {
    // Without this, a slot 'renamed' to its present name would be refused as a clash with itself.
    if (from == to) return;
    if (findNamed(rig.slots, to)) throw BadValue(fmt::format("there is a slot '{}' already", to));
    getNamed(rig.slots, from, "slot").name = to;
    for (Animation& animation : rig.animations) animation.renameSlot(from, to);
  }

  void readSlot(Element element) {
    const std::string name = required(element, "name");
    // Renaming comes first, so that findOrAdd meets the old slot under its new name and keeps its
    // bone, alpha and looks.
    if (element.attribute("was")) renameSlot(text(element, "was"), name);
    Slot& slot = findOrAdd(rig.slots, name);
    slot.bone = boneOf(element, slot.bone);
    if (element.attribute("alpha")) slot.alpha = parseNumber(text(element, "alpha"));
    readLooks(slot, element);
    if (element.attribute("look")) slot.look = checkedLook(slot, text(element, "look"));
    // The chosen look may have vanished or never been set. If a slot showing 'shut' is redrawn
    // with a single drawing, its only look is now 'default', and that becomes the choice.
    if (slot.look != kNoLook && !findNamed(slot.looks, slot.look))
      slot.look = slot.looks.empty() ? "" : slot.looks.front().name;

    const bool after = element.attribute("after");
    if (!after && !element.attribute("before")) return;
    Slot moved = takeSlot(name);
    // The moved slot is out of the list while its neighbour is sought, and a true `after` adds
    // one. With body, head, hat, putting hat after body finds body at 0 and inserts at 1: body,
    // hat, head. If both attributes are given, 'after' wins.
    rig.slots.insert(slotPosition(text(element, after ? "after" : "before")) + after, std::move(moved));
  }

  static void readLooks(Slot& slot, Element element) {
    const bool onScreen = text(element, "space") == "screen";
    // A drawing held directly by the slot discards all inherited looks, whereas <look> children
    // replace or add looks by name and leave the rest.
    if (!element.child("look") && element.first_child()) slot.looks = {{kOnlyLook, element, onScreen}};
    for (const Element look : element.children("look")) {
      const std::string name = required(look, "name");
      // The fresh Look has no toRig, which is how anchorLooks knows that it still has to be
      // placed.
      if (name != kNoLook) findOrAdd(slot.looks, name) = {name, look, onScreen || text(look, "space") == "screen"};
    }
  }

  static std::string checkedLook(const Slot& slot, const std::string& look) {
    if (look.empty() || look == kNoLook || findNamed(slot.looks, look)) return look;
    throw BadValue(fmt::format("unknown look '{}' of slot '{}'", look, slot.name));
  }

  /// Where a slot was redrawn, the inherited keys for its old looks show the new drawing.
  void forgetLostLooks() {
    // An emptied name means the slot's own look, both to Posture and to the baker.
    for (Animation& animation : rig.animations)
      for (auto& [slot, keys] : animation.show)
        for (LookKey& key : keys)
          if (key.look != kNoLook && !findNamed(findNamed(rig.slots, slot)->looks, key.look)) key.look.clear();
  }

  void readAnimation(Element element) {
    const std::string name = required(element, "name");
    // An animation may already have been read because an earlier one mixes it. Marking it before
    // its contents are read also ends recursion when animations mix each other.
    if (!startedAnimations.insert(name).second) return;
    Animation own;
    for (const Element line : element.children()) library.reading(line, [&] { readKeys(own, line); });
    // Holds copies, because reading a further animation can add to rig.animations and move its
    // items.
    std::vector<Animation> mixed;
    const auto known = [&](const std::string& other) {
      return findNamed(rig.animations, other) || ownAnimation(other);
    };
    for (const auto& other : parseNames(text(element, "with"), known)) mixed.push_back(animationToMix(other));

    // The length is the latest of the own last key and the mixed lengths, unless stated. With a
    // last key at 0.8 and a mixed length of 1.2 it is 1.2, but length="1" makes it 1.
    Animation animation{name, own.lastKeyTime()};
    for (const Animation& other : mixed) animation.length = std::max(animation.length, other.length);
    if (element.attribute("length")) animation.length = parseNumber(text(element, "length"));
    // Only the file's own keys are tested, with a little slack: for length 1, a key at 1.005
    // passes and one at 1.02 does not.
    if (own.lastKeyTime() > animation.length + 0.01) throw BadValue("a key lies beyond the animation's length");
    own.length = animation.length;
    for (const Animation& other : mixed) animation.mix(other);
    animation.mix(own);
    findOrAdd(rig.animations, name) = std::move(animation);
  }

  Element ownAnimation(const std::string& name) const {
    return top.find_child_by_attribute("animation", "name", name.c_str());
  }

  /// This file's animation of that name, wherever it stands; the base's while this file's is still being read.
  const Animation& animationToMix(const std::string& name) {
    // If that animation is already being read this returns at once, and the lookup below finds the
    // inherited one or throws.
    if (const Element own = ownAnimation(name)) library.reading(own, [&] { readAnimation(own); });
    return getNamed(rig.animations, name, "animation");
  }

  // Each line fills a whole curve, so a second line of the same kind for the same bone or slot
  // replaces the first.
  void readKeys(Animation& animation, Element line) const {
    const auto curve = [&](auto parseValue) {
      return parseCurve(line.text().get(), parseValue, text(line, "curve") != "linear");
    };
    const auto bone = [&] { return getNamed(rig.bones, required(line, "bone"), "bone").name; };
    const auto slot = [&]() -> const Slot& { return getNamed(rig.slots, required(line, "slot"), "slot"); };
    if (is(line, "rotate")) {
      animation.rotate[bone()] = curve(parseScalar);
    } else if (is(line, "move")) {
      animation.move[bone()] = curve(parseVec);
    } else if (is(line, "scale")) {
      animation.scale[bone()] = curve(parseScale);
    } else if (is(line, "alpha")) {
      animation.alpha[slot().name] = curve(parseScalar);
    } else if (is(line, "show")) {
      const auto& keys = animation.show[slot().name] = parseLookKeys(line.text().get());
      for (const LookKey& key : keys) checkedLook(slot(), key.look);
    } else {
      throw BadValue(fmt::format("<{}> does not belong in an animation", line.name()));
    }
  }

  void place() {
    if (top.attribute("scale")) rig.scale = parseScale(text(top, "scale"));
    // Mirroring flips whatever sign the scale has: (2, 2) becomes (-2, 2).
    if (top.attribute("mirror").as_bool()) rig.scale.x *= -1;
    if (top.attribute("offset")) rig.offset = parseVec(text(top, "offset"));
    if (top.attribute("placed")) {
      const auto n = parseNumbers(text(top, "placed"), 2, 3);
      rig.placed = {{n[0], n[1]}, n.size() > 2 ? n[2] : 1};
    }
    // Zero scales would leave toScreen without an inverse for anchorLooks and make land divide by
    // zero. The rig's own scale may be negative, the placement's may not.
    if (rig.scale.x * rig.scale.y == 0 || (rig.placed && rig.placed->scale <= 0)) throw BadValue("impossible scale");
    if (top.attribute("lands")) land(text(top, "lands"));
  }

  void land(std::string_view lands) {
    const auto words = split(lands, " ");
    if (words.size() < 3 || !rig.placed) throw BadValue("'lands' takes MARK X Y, and needs 'placed'");
    // The last two words are the point and everything before them is the mark, so names may hold
    // spaces: 'left foot 100 200' is cut at 10. This needs split to return views into `lands`.
    const size_t numbers = words[words.size() - 2].data() - lands.data();
    const Mark& mark = getNamed(rig.marks, trim(lands.substr(0, numbers)), "mark");
    const Vec miss = flipScreen(parseVec(lands.substr(numbers))) - rig.toScreen() * Posture(rig).position(mark);
    // The miss is measured on screen, where the offset is multiplied by the placement's scale. At
    // scale 0.5, a miss of 30 therefore moves the offset by 60.
    rig.offset = rig.offset + miss * (1 / rig.placed->scale);
  }

  /// A screen drawing is carried back through placement and pose, so that in the setup pose it lies as it was drawn.
  void anchorLooks() {
    const Posture setup(rig);
    for (Slot& slot : rig.slots) {
      for (Look& look : slot.looks) {
        // Inherited looks keep the anchor worked out for the rig that drew them, even if this rig
        // is posed or placed differently.
        if (look.toRig) continue;
        if (look.onScreen && !rig.placed) library.fail(look.element, "space=\"screen\" needs the rig to be 'placed'");
        look.toRig = look.onScreen ? (rig.toScreen() * setup.bones.at(slot.bone)).inverse() : Matrix{};
      }
    }
  }

  const Library& library;
  Element top;
  Rig rig;
  std::set<std::string> startedAnimations;
};

}  // namespace

Rig readRig(const Library& library, Element element) { return RigReader(library, element).read(); }

}  // namespace bake::pictures
