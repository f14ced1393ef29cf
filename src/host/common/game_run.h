#pragma once

#include <filesystem>

#include "engine/math/geometry.h"
#include "frame/host.h"

namespace fw {

/// The start-up entry, before any surface exists: defines the scenes and seeds chance.
/// With FABLEWYN_LOG in the environment it also starts the debug log, on standard error.
void startUp();

/// Throws `std::runtime_error`, with a message for the player, if the baked assets are not in that folder.
void useAssets(const std::filesystem::path& folder);

/// The game from launch to shut-down. The host's GL context must be current for as long as it lives.
class GameRun {
 public:
  /// Throws `std::runtime_error` if the context cannot draw the game.
  GameRun(Host& host, Size surfacePixels, const std::filesystem::path& saveFile);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  ~GameRun();
};

/// From a surface's pixels, y down, to design units.
Point toDesignUnits(Point pixel, Size surface);

}  // namespace fw
