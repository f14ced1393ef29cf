/*
 * Runs the game in a desktop window, from the choice of a save path to the exit code. Each step in
 * main needs the one before it, and an exception from any of them becomes a warning and a failure
 * code.
 */
#include <cstdlib>
#include <filesystem>

#include "common/game_run.h"
#include "desktop/desktop_host.h"
#include "desktop/window_loop.h"
#include "engine/core/events.h"
#include "window/gl_window.h"

namespace {

namespace fs = std::filesystem;

fs::path folderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative path is ignored, as if the variable were unset.
  return value && fs::path(value).is_absolute() ? value : "";
}

/// Under the user's data folder; empty if there is none.
fs::path saveFile() {
  const fs::path name = "fablewyn/save.json";
  if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
  // With only HOME set, to /home/me, the file is /home/me/.local/share/fablewyn/save.json.
  if (const fs::path home = folderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
  fw::warn("there is no home folder, so progress will not be saved");
  return {};
}

}  // namespace

int main() {
  try {
    fw::startUp();
    fw::useAssets(fw::assetsBesideProgram());
    fw::GlWindow window(fw::GlWindow::Kind::OnScreen);
    fw::DesktopHost host;
    // Declared after the window and the host, so it is destroyed before them, with the GL context
    // still current.
    const fw::GameRun game(host, window.sizeInPixels(), saveFile());
    fw::WindowLoop(window).run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fw::warn(error.what());
    return EXIT_FAILURE;
  }
}
