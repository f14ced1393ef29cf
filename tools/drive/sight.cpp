/*
 * Answers questions about the running scene by listing its nodes afresh on each call, so nothing
 * here goes stale between frames. Boxes are taken to screen coordinates, and one test,
 * `canBeSeen`, decides visibility for the searches, the look and the temptations. With no scene
 * running the list is empty, so searches find nothing and counts stay at zero.
 */
#include "drive/sight.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string_view>

#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "frame/reward_panel.h"

namespace fw::drive::sight {
namespace {

constexpr std::string_view kRewardPanelButtons[] = {"level_button.png", "more_gameas_button.png", "pls_Game_play.png",
                                                    "pls_Youtube.png", "next_buttoon.png"};
constexpr const char* kBookCancelButtons[] = {"Cancel_Button_.png", "cancel_butoon.png"};

/// Back to front.
std::vector<Placed> everything() {
  Scene* scene = director::runningScene();
  return scene ? allNodes(*scene) : std::vector<Placed>();
}

Rect boxOf(const Placed& placed) { return placed.toScreen * placed.node->bounds(); }

// For a box wholly off screen the width or height comes out zero or negative: x from -50 to -20
// gives a width of -20. `canBeSeen` relies on that sign.
Rect partOnScreen(const Rect& box) {
  const Point low{std::max(box.x, 0.f), std::max(box.y, 0.f)};
  const Point high{std::min(box.right(), kScreen.right()), std::min(box.top(), kScreen.top())};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool canBeSeen(const Placed& placed) {
  const Rect part = partOnScreen(boxOf(placed));
  return placed.node->isShown() && placed.node->opacity() > 0 && part.width > 0 && part.height > 0;
}

// A box from x -100 to 60 has its centre at -20, off screen; the visible part, 0 to 60, gives 30
// instead.
Point middleOf(const Placed& placed) {
  const Rect box = boxOf(placed);
  return kScreen.contains(box.centre()) ? box.centre() : partOnScreen(box).centre();
}

long residentKilobytes() {
  // Hands freed heap memory back to the system first, so that it does not count as still in use.
  malloc_trim(0);
  long allPages = 0;
  long residentPages = 0;
  // The first two fields are in pages, hence the page size below: 500 pages of 4096 bytes make
  // 2000 kilobytes.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

std::optional<Point> find(const std::string& image) {
  std::optional<Point> topmost;
  for (const Placed& placed : everything()) {
    // No early exit: the list runs back to front, so the last match is the topmost.
    if (placed.node->content() == image && canBeSeen(placed)) topmost = middleOf(placed);
  }
  return topmost;
}

// The full size, not clipped to the screen, even when only a part is visible.
std::optional<Size> sizeOf(const std::string& image) {
  std::optional<Size> topmost;
  for (const Placed& placed : everything()) {
    if (placed.node->content() == image && canBeSeen(placed)) topmost = Size{boxOf(placed).width, boxOf(placed).height};
  }
  return topmost;
}

// Compares addresses without reading through `node`, so null simply gives false.
bool canSee(const Node* node) {
  return std::ranges::any_of(everything(),
                             [node](const Placed& placed) { return placed.node == node && canBeSeen(placed); });
}

// Positions are not recorded, so a node that only moves within the screen leaves the list equal.
std::vector<std::string> look() {
  std::vector<std::string> seen;
  for (const Placed& placed : everything()) {
    const std::string image = placed.node->content();
    if (image.empty() || image == "Handpointer.png" || image == "common_pointer.png" || !canBeSeen(placed)) continue;
    std::string item = fmt::format("{} {}", image, placed.node->opacity() / 32);
    // A figure shows what it holds or wears by the slots it shows.
    if (const auto* figure = dynamic_cast<const Skeleton*>(placed.node)) {
      // One digit for each slot: alphas of 1, 0.2 and 0.8 append 101.
      for (const std::string& slot : figure->slotNames()) item += figure->slotAlpha(slot) > 0.5f ? '1' : '0';
    }
    seen.push_back(std::move(item));
  }
  // Sorting keeps a mere change of drawing order from looking like a change.
  std::ranges::sort(seen);
  return seen;
}

std::vector<Point> temptations() {
  std::vector<Point> points;
  for (const Placed& placed : everything()) {
    if (placed.node->content().empty() || !canBeSeen(placed)) continue;
    // Anything at least as wide as the screen counts as a backdrop.
    if (boxOf(placed).width < kScreenSize.width) points.push_back(middleOf(placed));
  }
  return points;
}

bool isOnRewardPanel(Point point) {
  const std::vector<Placed> nodes = everything();
  // Where a scene has the panel, it may use one of these images for a button of its own, which is fair game.
  const bool hasPanel = std::ranges::any_of(
      nodes, [](const Placed& placed) { return dynamic_cast<const coin_panal*>(placed.node) != nullptr; });
  // With a panel present, only its direct children count; without one, any node with a listed
  // image does. Opacity is not asked about, so a fully transparent button still counts.
  return std::ranges::any_of(nodes, [point, hasPanel](const Placed& placed) {
    return boxOf(placed).contains(point) && placed.node->isShown() &&
           (!hasPanel || dynamic_cast<const coin_panal*>(placed.node->parent())) &&
           std::ranges::count(kRewardPanelButtons, placed.node->content()) > 0;
  });
}

std::optional<Point> bookCancelButton() {
  for (const char* image : kBookCancelButtons) {
    if (const auto point = find(image)) return point;
  }
  return std::nullopt;
}

void printNodes(double seconds) {
  for (const Placed& placed : everything()) {
    std::string name = placed.node->content();
    if (name.empty()) continue;
    // Keeps each node on one output line.
    std::ranges::replace(name, '\n', ' ');
    const Rect box = boxOf(placed);
    fmt::print("{:.2f} node {} {} {} {} {} {} {}\n", seconds, std::lround(box.centre().x), std::lround(box.centre().y),
               std::lround(box.width), std::lround(box.height), placed.node->opacity(),
               canBeSeen(placed) ? "shown" : "hidden", name);
  }
}

Census takeCensus() {
  // Memory is measured before the node list below is built, so that list does not add to the
  // figure.
  Census census{.residentKilobytes = residentKilobytes()};
  if (const Scene* scene = director::runningScene()) census.scene = scene->name();
  for (const Placed& placed : everything()) {
    // Hidden nodes count as well, since they too take up memory.
    ++census.nodes;
    census.actions += placed.node->actionCount();
  }
  return census;
}

}  // namespace fw::drive::sight
