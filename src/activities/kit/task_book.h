#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "activities/kit/sparkle.h"
#include "engine/render/sprite.h"

namespace fw {

/// The images around a task book's page.
struct BookBinding {
  const char* button;
  const char* backdrop;
  const char* cancel;
};
constexpr BookBinding kPlainBinding{"book_button.png", "Black-bg_beard.png", "cancel_butoon.png"};
constexpr BookBinding kFancyBinding{"book_button_.png", "popup_back_page_Tovey_C.png", "Cancel_Button_.png"};

/// `count` ticks one under another.
std::vector<Point> tickColumn(int count, Point top = {546, 730}, float pitch = 82);

/// The wobbling book button at the top right, and the page behind it with a tick for each finished task.
class TaskBook {
 public:
  struct Style {
    const char* page;
    std::vector<Point> ticks;
    BookBinding binding = kPlainBinding;
    /// The button rocks to both sides, not only to the left.
    bool longWobble = false;
    /// Where the page shrinks to, and where it first grows from if that is elsewhere.
    Point closedAt{329, 253};
    std::optional<Point> firstAt;
    /// At the button, when a task is ticked.
    Sparkle tickSparkle = kTickSparkle;
    bool squashOnTick = true;
    /// At the newest tick, the first time that the page shows it.
    Sparkle replaySparkle = tickSparkle;
    float tickScale = 1;
  };

  /// Adds the button and then the page to the scene.
  TaskBook(Node& scene, Style style);
  TaskBook(const TaskBook&) = delete;
  TaskBook& operator=(const TaskBook&) = delete;

  /// Opens the page if the point is on the button and the button is live.
  void touch(Point at);
  /// Marks the next task as done.
  void tick();
  /// For tasks done in any order: marks that one, counted from 1, which `tickCount` then names.
  void tickTask(int task);
  /// Marks the first `count` tasks without any fuss: they were done in another scene.
  void catchUpTo(int count);
  /// Takes the button away for good, which leaves its corner to NEXT.
  void putAway();
  int tickCount() const { return tickCount_; }
  /// It opens the book only at opacity `kLive`.
  Sprite* button() const { return button_; }
  Layer* page() const { return page_; }

  std::function<void()> onClosed;

 private:
  void buildPage();
  void replayNewestTick();
  void cancel_touchEvent();

  Node& scene_;
  Style style_;
  Sprite* button_;
  Layer* page_;
  std::vector<Sprite*> ticks_;
  int tickCount_ = 0;
};

}  // namespace fw
