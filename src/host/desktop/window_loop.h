#pragma once

#include <chrono>

#include "window/gl_window.h"

namespace fw {

/// Feeds the window's input to the game and runs it at 60 frames a second.
class WindowLoop {
 public:
  explicit WindowLoop(GlWindow& window) : window_(window) {}

  /// Returns when the game quits or the window is closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void setMinimised(bool minimised);
  Point pointAt(int x, int y) const;
  void runDueFrames();

  GlWindow& window_;
  Clock::time_point nextFrame_ = Clock::now();
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace fw
