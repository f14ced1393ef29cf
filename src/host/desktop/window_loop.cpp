#include "desktop/window_loop.h"

#include <thread>

#include "common/game_run.h"
#include "engine/scene/director.h"
#include "frame/app.h"

namespace fw {
namespace {

constexpr auto kFrame =
    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Application::kFrameSeconds));
/// A slow display skips drawing so that captions keep up with voices; after a longer stall the game just carries on.
constexpr int kMostFramesToCatchUp = 6;

}  // namespace

void WindowLoop::run() {
  // The click that brings the window forward is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  while (!closed_ && !director::hasQuit()) {
    SDL_Event event;
    if (minimised_) {
      if (SDL_WaitEvent(&event)) handle(event);
      continue;
    }
    std::this_thread::sleep_until(nextFrame_);
    while (SDL_PollEvent(&event)) handle(event);
    runDueFrames();
    director::draw();
    SDL_GL_SwapWindow(window_.handle());
  }
}

// SDL reports the first finger on a touch screen as the mouse, and no further ones: just what the game wants.
void WindowLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) director::fingerDown(pointAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) director::fingerMoved(pointAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) director::fingerUp(pointAt(event.button.x, event.button.y));
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) director::backKeyReleased();
      break;
    default: break;
  }
}

void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: director::setWindowSize(window_.sizeInPixels()); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
    default: break;
  }
}

void WindowLoop::setMinimised(bool minimised) {
  if (minimised == minimised_) return;
  minimised_ = minimised;
  minimised ? Application::enterBackground() : Application::enterForeground();
  nextFrame_ = Clock::now();
}

Point WindowLoop::pointAt(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.handle(), &width, &height);
  return toDesignUnits({x, y}, {static_cast<float>(width), static_cast<float>(height)});
}

void WindowLoop::runDueFrames() {
  const Clock::time_point now = Clock::now();
  if (now - nextFrame_ > kMostFramesToCatchUp * kFrame) nextFrame_ = now - kMostFramesToCatchUp * kFrame;
  for (; nextFrame_ <= now; nextFrame_ += kFrame) director::step(Application::kFrameSeconds);
}

}  // namespace fw
