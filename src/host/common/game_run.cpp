/*
 * Brings the engine up for a host and takes it down again. The order is startUp, then useAssets,
 * then a GameRun, whose constructor opens drawing, sound and the save file before the application
 * launches. GameRun has no fields: what it opens lives in the engine's modules, and its destructor
 * closes that in reverse order.
 */
#include "common/game_run.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/core/random.h"
#include "engine/render/frame.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"
#include "frame/app.h"
#include "game/scene_table.h"

namespace fw {
namespace {

// An event whose name is empty is left out of the log.
void debugLog(std::string_view tag, std::string_view text) {
  if (!tag.empty()) std::fputs(fmt::format("[{}] {}\n", tag, text).c_str(), stderr);
}

}  // namespace

void startUp() {
  if (std::getenv("FABLEWYN_LOG")) {
    debugLog("main", "Fablewyn is starting");
    observeEvents(
        [](Event event, std::string_view text) { debugLog(event == Event::Debug ? "debug" : nameOf(event), text); });
  }
  seedRandom(std::random_device()());
  defineScenes();
}

void useAssets(const std::filesystem::path& folder) {
  std::error_code error;
  // A missing path already fails the first test, so is_empty is not asked about it.
  if (!std::filesystem::is_directory(folder, error) || std::filesystem::is_empty(folder, error)) {
    throw std::runtime_error(fmt::format("the pictures and sounds are not in {}; ./run makes them", folder.string()));
  }
  assets::setFolder(folder);
}

GameRun::GameRun(Host& host, Size surfacePixels, const std::filesystem::path& saveFile) {
  director::setWindowSize(surfacePixels);
  if (!render::start()) throw std::runtime_error("this display cannot draw the game");
  audio::open();
  store::open(saveFile);
  setHost(&host);
  Application::finishLaunching();
}

// Scenes go first, while the host, the store, sound and drawing are still there for them. If the
// constructor throws, this does not run.
GameRun::~GameRun() {
  director::shutDown();
  setHost(nullptr);
  store::close();
  audio::close();
  render::stop();
}

Point toDesignUnits(Point pixel, Size surface) {
  // Design units run upwards, hence the 1 minus. On a 600 by 800 surface, pixel (150, 200) lands
  // at a quarter of the design width and three quarters of its height. Neither side of the surface
  // may be zero.
  return {pixel.x / surface.width * kScreenSize.width, (1 - pixel.y / surface.height) * kScreenSize.height};
}

}  // namespace fw
