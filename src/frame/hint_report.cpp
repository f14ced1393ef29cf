#include "frame/hint_report.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "engine/core/events.h"

namespace fw::hint_report {
namespace {

// Where the point is in each pointer's picture, as a share of its width and height from the bottom left.
constexpr Point kFingertip{0.5f, 0.9f};   // Handpointer.png
constexpr Point kArrowTip{0.5f, 0.065f};  // common_pointer.png

std::function<void(const Node&, std::string_view)>& watcher() {
  static std::function<void(const Node&, std::string_view)> current;
  return current;
}

Point tipShare(const Node& pointer) {
  const std::string image = pointer.content();
  if (image == "common_pointer.png") return kArrowTip;
  if (image == "Handpointer.png") return kFingertip;
  return pointer.anchor();
}

long whole(float units) { return std::lround(units); }

void tell(const Node& pointer, const std::string& text) {
  announce(Event::Hint, text);
  if (watcher()) watcher()(pointer, text);
}

std::string at(Point point) { return fmt::format("{} {}", whole(point.x), whole(point.y)); }

}  // namespace

void observe(std::function<void(const Node&, std::string_view)> newWatcher) { watcher() = std::move(newWatcher); }

Point tipOnScreen(const Node& pointer) {
  const Rect bounds = pointer.bounds();
  const Point share = tipShare(pointer);
  return pointer.toScreen() * Point{bounds.x + bounds.width * share.x, bounds.y + bounds.height * share.y};
}

void glide(const Node& pointer, Point to, bool again) {
  static const Node* lastPointer = nullptr;
  static std::string lastGlide;
  const Point from = tipOnScreen(pointer);
  // The whole pointer moves, so its tip moves by the same stretch, carried to the screen by its parent.
  const Affine parent = pointer.parent() ? pointer.parent()->toScreen() : Affine{};
  const Point end = from + (parent * to - parent * pointer.position());
  const std::string text = fmt::format("glide {} {}", at(from), at(end));
  if (again && lastPointer == &pointer && lastGlide == text) return;
  lastPointer = &pointer;
  lastGlide = text;
  tell(pointer, text);
}

void tap(const Node& pointer) { tell(pointer, "tap " + at(tipOnScreen(pointer))); }
void blink(const Node& pointer) { tell(pointer, "blink " + at(tipOnScreen(pointer))); }
void arrow(const Node& pointer) { tell(pointer, "arrow " + at(tipOnScreen(pointer))); }

}  // namespace fw::hint_report
