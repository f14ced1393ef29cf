/*
 * Draws one sheet or rig as captioned panels, which writePages then lays out. look() opens the
 * source and takes one of three routes: the images of a sheet, the reusable drawings in its defs,
 * or a rig in its setup pose with a strip for each animation. The lists of images, definitions and
 * strips are settled and sized first and then filled in parallel, one index to a task, so no lock
 * is needed. The rig route renders its looks into a shared map, which must be complete before a
 * portrait or a strip reads it.
 */
#include "bake/pictures/look.h"

#include <fmt/format.h>

#include "bake/pictures/composer.h"
#include "bake/pictures/pages.h"
#include "bake/pictures/parallel.h"
#include "bake/pictures/sheet.h"

namespace bake::pictures {
namespace {

// 2000 - 48 - 20 = 1932. With two caption lines of 17 and a gap of 12 on either side, a panel this
// tall takes 1990 and still fits a page.
constexpr double kLargestPanel = kPageSide - 4 * kPanelGap - 20;
constexpr double kPortraitSide = 1024;
constexpr int kFrames = 6;
constexpr Vec kLargestFrame{320, 400};
// Reaches 3000 each way from the origin, and caps the size of drawings that extend further.
const Box kWorld = Box::about({}, {6000, 6000});
constexpr Colour kGridColour{0.1, 0.1, 0.3, 0.25}, kLabelColour{0.05, 0.05, 0.25}, kMarkColour{0.85, 0, 0.1};

// May exceed 1, so callers that must not enlarge cap it themselves. A side below 1 counts as 1,
// which keeps an empty size from dividing by zero. A 768 x 1024 screen in a room of 1932 x 860
// gives min(2.52, 0.84) = 0.84.
double scaleToFit(Vec size, Vec room) { return std::min(room.x / std::max(size.x, 1.), room.y / std::max(size.y, 1.)); }

/// Keeps the items that `only` names, or all of them.
template <typename Item, typename NameOf>
std::vector<Item> chosen(std::vector<Item> items, const std::string& only, NameOf nameOf) {
  if (only.empty()) return items;
  const auto find = [&](const std::string& name) { return std::ranges::find(items, name, nameOf); };
  std::vector<Item> kept;
  // The result follows the order of the names, not that of the items. The callback lets parseNames
  // ask whether a string is, as it stands, the name of an item.
  for (const auto& name : parseNames(only, [&](const std::string& whole) { return find(whole) != items.end(); })) {
    if (find(name) == items.end()) throw std::runtime_error("--only: there is no '" + name + "'");
    kept.push_back(*find(name));
  }
  return kept;
}

std::vector<Panel> imagePanels(const Library& library, const Source& sheet, const LookOptions& options) {
  const auto images = chosen(imagesOf(library, sheet), options.only, &Image::file);
  // Screens are shown a little small when there are many, so that six fit on a page.
  const auto large = std::ranges::count_if(images, [](const Image& image) { return image.height > 900; });
  // At a height of 860 a 768 x 1024 screen becomes 645 wide. Three with their gaps take 1983 of
  // the page's 2000, and two rows with captions take 1824.
  const Vec room = large > 2 && options.zoom == 1 ? Vec{kLargestPanel, 860} : Vec{kLargestPanel, kLargestPanel};
  std::vector<Panel> panels(images.size());
  forEachInParallel(images.size(), [&](size_t i) {
    const Image& image = images[i];
    const Vec size{double(image.width), double(image.height)};
    const double zoom = std::min(options.zoom, scaleToFit(size, room));
    Bitmap picture = ground(size * zoom);
    // Rendered on a bitmap of its own and not straight onto the ground, so that ink() below sees
    // the drawing alone.
    const Bitmap drawn = Bitmap::render(compose(library, image.element), picture.width(), picture.height(),
                                        Matrix::scaling(zoom) * image.toPixels);
    picture.draw(drawn, {});
    const char* note = !image.blank && drawn.ink().empty() ? " EMPTY" : "";
    panels[i] = {picture, {image.file, fmt::format("{} x {}{}", image.width, image.height, note)}};
  });
  return panels;
}

std::vector<Panel> definitionPanels(const Library& library, const Source& source, const LookOptions& options) {
  const auto idOf = [](Element element) { return std::string(element.attribute("id").value()); };
  std::vector<Element> elements;
  // Looks only at the direct children of defs elements that sit directly under the top element. A
  // drawing without an id is passed over, as there would be nothing to call it by.
  for (const Element defs : source.top().children("defs"))
    for (const Element element : defs.children())
      if (isDrawable(element) && element.attribute("id")) elements.push_back(element);
  elements = chosen(elements, options.only, idOf);
  std::vector<Panel> panels(elements.size());
  forEachInParallel(elements.size(), [&](size_t i) {
    const Drawing drawing = compose(library, elements[i]);
    // Shrinks what is larger than 900 but enlarges only by options.zoom: at zoom 1 a drawing 1800
    // wide gets 0.5, and one 90 wide stays at 1. If nothing lies within kWorld the size is zero,
    // and the factor is again 1.
    const double zoom = options.zoom * std::min(1., scaleToFit(drawing.bounds.within(kWorld).size(), {900, 900}));
    const Cutout cutout = Cutout::of(drawing, zoom, kWorld);
    Box box;
    box.add(cutout.pixels().grown(-1), cutout.toDrawing);
    // An empty box still holds the largest doubles, which the caption would write out in hundreds
    // of digits. It reads 0..0 instead.
    if (box.empty()) box = {{}, {}};
    Bitmap picture = ground(cutout.bitmap.size() + Vec{8, 8});
    picture.draw(cutout.bitmap, Matrix::translation({4, 4}));
    panels[i] = {picture,
                 {"#" + idOf(elements[i]), fmt::format("x {:.0f}..{:.0f}", box.min.x, box.max.x),
                  fmt::format("y {:.0f}..{:.0f}", box.min.y, box.max.y)}};
  });
  return panels;
}

// Keeps references to the library, the rig and the options, so all three must outlive it. panels()
// fills `cutouts` through measureLooks(); extent() and strip() look them up with at(), which
// throws for a look that was not measured.
class RigViewer {
 public:
  RigViewer(const Library& library, const Rig& rig, const LookOptions& options)
      : library(library), rig(rig), options(options) {}

  std::vector<Panel> panels() {
    auto animations = rig.animations;
    // A rig with a file of its own leaves out inherited animations, unless `only` is given: then
    // they can be asked for by name.
    if (!rig.file.empty() && options.only.empty()) std::erase_if(animations, [](const auto& a) { return a.inherited; });
    animations = chosen(animations, options.only, &Animation::name);
    // Must come before portrait() and the strips, which read the cutouts from here on.
    measureLooks();

    std::vector<Panel> panels;
    if (rig.placed) panels.push_back(screen());
    panels.push_back(portrait());
    const size_t first = panels.size();
    panels.resize(first + animations.size());
    forEachInParallel(animations.size(), [&](size_t i) { panels[first + i] = strip(animations[i]); });
    return panels;
  }

  void print() const {
    std::vector<std::string> slots, bones;
    for (const Slot& slot : rig.slots) slots.push_back(slot.name);
    for (const Bone& bone : rig.bones) bones.push_back(bone.name);
    fmt::print("bones: {}\nslots, back to front: {}\n", fmt::join(bones, ", "), fmt::join(slots, ", "));
    const Posture setup(rig);
    for (const Mark& mark : rig.marks) {
      // toScreen() yields y down, and flipScreen turns that into the game's y up: 300 from the top
      // of the screen prints as 724.
      const Vec at = rig.placed ? flipScreen(rig.toScreen() * setup.position(mark)) : setup.position(mark);
      fmt::print("mark {}: {:.0f} {:.0f} {}\n", mark.name, at.x, at.y, rig.placed ? "in the game" : "in the rig");
    }
  }

 private:
  /// Draws every look once. Strips are put together from these, as the game does; the large panels are drawn afresh.
  void measureLooks() {
    std::vector<const Look*> looks;
    for (const Slot& slot : rig.slots)
      for (const Look& look : slot.looks) looks.push_back(&look);
    // Creates every entry on this thread. The tasks below then assign to entries that exist and
    // never alter the map's structure, which several threads could not do at once.
    for (const Look* look : looks) cutouts[look];
    forEachInParallel(looks.size(), [&](size_t i) {
      cutouts.at(looks[i]) = Cutout::of(compose(library, rig, *looks[i]), std::min(options.zoom, 2.), kWorld);
    });
  }

  Posture posture(const Animation& animation = {}, double time = 0) const {
    Posture posture(rig, animation, time);
    if (options.allSlots)
      for (size_t i = 0; i < rig.slots.size(); ++i) posture.reveal(rig, i);
    return posture;
  }

  // The box, in skeleton space, round the looks that can be seen. The matrices apply from right to
  // left: cutout pixels to drawing, to rig, to skeleton. If nothing shows, a box of 100 x 100
  // stands in, since fit() divides by the box's size.
  Box extent(const Posture& posture) const {
    Box box;
    for (const auto& shown : posture.slots) {
      if (!shown.look || shown.alpha <= 0) continue;
      const Cutout& cutout = cutouts.at(shown.look);
      box.add(cutout.pixels(), rig.toSkeleton() * shown.toRig * cutout.toDrawing);
    }
    return box.empty() ? Box::about({}, {100, 100}) : box;
  }

  void drawSharp(Bitmap& picture, const Matrix& toPixels) const {
    const Posture setup = posture();
    for (const auto& shown : setup.slots) {
      if (!shown.look || shown.alpha <= 0) continue;
      const Drawing drawing = compose(library, rig, *shown.look);
      // toPixels already places the look, and the bitmap is as large as the picture, so it is laid
      // on without a further transform.
      picture.draw(Bitmap::render(drawing, picture.width(), picture.height(), toPixels * shown.toRig), {}, shown.alpha);
    }
  }

  static void drawCross(Bitmap& picture, Vec at, const std::string& name) {
    drawLine(picture, at - Vec{7, 0}, at + Vec{7, 0}, kMarkColour, 2);
    drawLine(picture, at - Vec{0, 7}, at + Vec{0, 7}, kMarkColour, 2);
    drawLabel(picture, at + Vec{8, -4}, name, kLabelColour);
  }

  // Reads rig.placed, so it may be called only for a rig that has it.
  Panel screen() const {
    Bitmap picture = ground(kScreen);
    drawSharp(picture, rig.toScreen());
    for (int line = 100; line < kScreen.y; line += 100) {
      const Vec at = flipScreen({line + 0.5, line + 0.5});
      drawLine(picture, {at.x, 0}, {at.x, kScreen.y}, kGridColour);
      drawLine(picture, {0, at.y}, {kScreen.x, at.y}, kGridColour);
      drawLabel(picture, {at.x + 2, kScreen.y - 4}, std::to_string(line), kLabelColour);
      drawLabel(picture, {2, at.y - 3}, std::to_string(line), kLabelColour);
    }
    const Posture setup(rig);
    for (const Mark& mark : rig.marks) drawCross(picture, rig.toScreen() * setup.position(mark), mark.name);
    drawCross(picture, flipScreen(rig.placed->at), "origin");
    return {picture, {"as placed, in the game's coordinates"}};
  }

  Panel portrait() const {
    // The margin of 10 is for the picture only; the caption takes it off again.
    const Box box = extent(posture()).grown(10);
    const double side = std::min(kPortraitSide * options.zoom, kLargestPanel);
    Bitmap picture = ground(box.size() * scaleToFit(box.size(), {side, side}));
    drawSharp(picture, fit(box, {{}, picture.size()}) * rig.toSkeleton());
    return {picture,
            {fmt::format("setup pose: x {:.0f}..{:.0f}, y {:.0f}..{:.0f} (y down)", box.min.x + 10, box.max.x - 10,
                         box.min.y + 10, box.max.y - 10)}};
  }

  /// Evenly spaced moments, or one if nothing moves. A brief look, such as a blink, takes the place of the nearest.
  static std::vector<double> moments(const Animation& animation) {
    if (animation.lastKeyTime() == 0) return {0};
    std::vector<double> times;
    times.reserve(kFrames);
    // The end itself is not sampled: 1.2 s gives 0, 0.2, 0.4, 0.6, 0.8 and 1.0.
    for (int i = 0; i < kFrames; ++i) times.push_back(animation.length * i / kFrames);
    for (const auto& [slot, keys] : animation.show) {
      for (const LookKey& key : keys) {
        if (std::ranges::any_of(times, [&, &keys = keys](double time) { return lookAt(keys, time) == key.look; }))
          continue;
        // In an animation of 1.2 s, a key at 0.45 gives 2.25, so it replaces the moment at 0.4.
        // The clamp keeps the first frame at time 0 and sends a key near the end, which would
        // round to 6, to the last frame. Of two keys that land on the same frame, the later one
        // handled stays.
        times[std::clamp(int(std::lround(key.time / animation.length * kFrames)), 1, kFrames - 1)] = key.time;
      }
    }
    return times;
  }

  Panel strip(const Animation& animation) const {
    const auto times = moments(animation);
    Box box;
    // One box round all the moments gives every frame the same scale and origin, so that movement
    // shows from frame to frame and nothing measured spills into a neighbour.
    for (const double time : times) box.add(extent(posture(animation, time)).grown(6));
    const Vec frame = box.size() * scaleToFit(box.size(), kLargestFrame * options.zoom);
    // Frames 320 wide go six to a row, as 1932 / 320 is just over 6. At zoom 2 they are 640 wide,
    // which makes three columns and two rows.
    const int columns = std::clamp(int(kLargestPanel / frame.x), 1, int(times.size()));
    const int rows = (int(times.size()) + columns - 1) / columns;
    Bitmap picture = ground({frame.x * columns, frame.y * rows});
    for (int i = 0; i < int(times.size()); ++i) {
      const int column = i % columns;
      const int row = i / columns;
      const Vec corner{frame.x * column, frame.y * row};
      const Matrix toPixels = fit(box, {corner, corner + frame}) * rig.toSkeleton();
      for (const auto& shown : posture(animation, times[i]).slots) {
        if (!shown.look) continue;
        const Cutout& cutout = cutouts.at(shown.look);
        picture.draw(cutout.bitmap, toPixels * shown.toRig * cutout.toDrawing, shown.alpha);
      }
      if (times.size() > 1) drawLabel(picture, corner + Vec{3, 14}, fmt::format("{:.2f}", times[i]), kLabelColour);
    }
    return {picture, {fmt::format("{} ({:g} s)", animation.name, animation.length)}};
  }

  const Library& library;
  const Rig& rig;
  const LookOptions& options;
  std::map<const Look*, Cutout> cutouts;
};

}  // namespace

void look(const fs::path& root, const LookOptions& options) {
  Library library(root);
  // Opening is not thread-safe, so it is done here, before any parallel work starts.
  const Source& source = library.open(options.source);
  // A sheet without images would give an empty page, so its definitions are shown even when they
  // were not asked for.
  if (options.defs || (!source.isRig() && imagesOf(library, source).empty()))
    return writePages(definitionPanels(library, source, options), options.out);
  if (!source.isRig()) return writePages(imagePanels(library, source, options), options.out);
  RigViewer viewer(library, library.rig(source), options);
  viewer.print();
  writePages(viewer.panels(), options.out);
}

}  // namespace bake::pictures
