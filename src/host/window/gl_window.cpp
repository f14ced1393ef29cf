/*
 * Opens an SDL window with an OpenGL ES 2 context, on the screen or off it. GlWindow's members are
 * built in the order they are declared: Video starts SDL, then come the window and the context.
 * They are destroyed in reverse, so SDL_Quit runs last. When a step throws, the members already
 * built are released in the same way.
 */
#include "window/gl_window.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "frame/app.h"

namespace fw {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void giveUp(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL reads these when it creates the window and the context, so they must be set after SDL_Init
// and before both.
void askForSurface(const SurfaceAttributes& surface) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisamples);
}

/// Exactly 3:4, and no larger than the pictures are drawn.
SDL_Point sizeThatFitsDisplay() {
  float scale = 1;
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    scale = std::min({scale, kShareOfDisplay * static_cast<float>(display.w) / kScreenSize.width,
                      kShareOfDisplay * static_cast<float>(display.h) / kScreenSize.height});
  }
  // Cutting down to a whole quarter keeps the ratio exact. A scaled height of 717 gives a quarter
  // of 179 and a window of 537 by 716.
  const int quarter = static_cast<int>(kScreenSize.height * scale / 4);
  return {3 * quarter, 4 * quarter};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::OffScreen) {
    // SDL_Init reads this hint, so it has to come first. The override priority makes it win over
    // the SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns an interrupt into a quit event, which has no effect on a program that
    // does not poll for it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Also true if the driver was named in the environment, and for an off-screen window, whose hint
  // was set just above.
  const bool askedForByName = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) giveUp("there is no display to open a window on");
  // Finding no display, SDL falls back on a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!askedForByName && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run when a constructor throws, so SDL is shut down by hand.
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

GlWindow::GlWindow(Kind kind) : video_(kind) {
  askForSurface(Application::kSurface);
  SDL_Point size{static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height)};
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (kind == Kind::OnScreen) {
    size = sizeThatFitsDisplay();
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  }
  window_.reset(
      SDL_CreateWindow(Application::kViewName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!window_) giveUp("cannot open a window");
  // SDL makes a new context current on the thread that creates it.
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) giveUp("cannot start OpenGL ES 2");
}

Size GlWindow::sizeInPixels() const {
  int width = 0;
  int height = 0;
  // On a high-density display this can exceed the window's own size, the unit in which the mouse
  // is reported.
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::string assetsBesideProgram() {
  // SDL allocates this text, which ends in a separator, and the caller must free it. If it is
  // null, the result is the relative path "assets".
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return std::string(folder ? folder.get() : "") + "assets";
}

}  // namespace fw
