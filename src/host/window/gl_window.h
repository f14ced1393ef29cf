#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math/geometry.h"

namespace fw {

/// A window whose OpenGL ES 2 context is current for as long as it lives.
class GlWindow {
 public:
  enum class Kind {
    OnScreen,   ///< resizable, as large as suits the display
    OffScreen,  ///< one pixel to a design unit; needs no display
  };

  /// Throws `std::runtime_error`, with a message for the player, when there is no such window to be had.
  explicit GlWindow(Kind kind);

  SDL_Window* handle() const { return window_.get(); }
  Size sizeInPixels() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  } video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

/// The folder `assets` beside the running program.
std::string assetsBesideProgram();

}  // namespace fw
