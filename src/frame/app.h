#pragma once

#include "engine/scene/node.h"

namespace fw {

/// What the game asks of the drawing surface, in bits.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

/// The game's lifecycle, as its host drives it.
class Application {
 public:
  static constexpr const char* kViewName = "Fablewyn";
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr SurfaceAttributes kSurface{};

  /// Once the surface exists: notes its size, asks for the launch mode, starts the music and shows the splash screen.
  static void finishLaunching();
  /// Notes the surface's size and starts the music, for a host that starts at a scene of its own choosing.
  static void prepare();
  static void enterBackground();
  static void enterForeground();

  /// Restarts the music if it has stopped, and squashes `scene` under the banner once the banner's height is known.
  static void GetBannerHeight(Node& scene);
};

/// Makes a scene check the music and the banner now and once a second, for as long as its actions run.
void viewScale(Node& scene);

}  // namespace fw
