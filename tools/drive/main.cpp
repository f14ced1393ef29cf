/*
 * Reads the command line, sets the assets folder and the scenes up once, then plays the scripts in
 * the order given. They share the same options save for the sheet name, and the exit status is
 * success only if every one of them held. A script that does not hold leaves the later ones to be
 * played, whereas an exception that gets as far as main ends the run.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "drive/run.h"
#include "engine/core/assets.h"
#include "game/scene_table.h"
#include "window/gl_window.h"

namespace {

/// The sheets' name less ".png", with the script's name added when several scripts would share it.
std::string sheetStem(std::string file, const std::string& script, bool several) {
  // With --sheet out.png, the script a/wash.play gives out-wash among several scripts and plain
  // out when it is alone. An empty name stays empty.
  if (file.ends_with(".png")) file.erase(file.rfind('.'));
  if (several && !file.empty()) file += "-" + std::filesystem::path(script).stem().string();
  return file;
}

int play(int argc, char** argv) {
  fw::drive::Options options;
  std::vector<std::string> scripts;
  std::string sheetFile;
  CLI::App app("Plays Fablewyn from scripts, with no window and no waiting. See docs/driver.md.");
  app.add_option("SCRIPT", scripts, "Scripts to play; - is standard input")->required();
  app.add_option("--film", options.filmFolder, "Save a frame before every gesture and every 3 s")->type_name("DIR");
  app.add_option("--sheet", sheetFile, "Save that film as contact sheets, FILE-1.png and on")->type_name("FILE");
  app.add_flag("--bench", options.bench, "Draw every frame and report times and memory");
  // runScript looks at this before --follow, so with both given the rough play is what happens.
  app.add_option("--rough", options.roughSeed, "Look for dead ends, from this seed")->type_name("N");
  app.add_flag("--follow", options.follow, "Play an activity as a child who only copies the pointing hand");
  app.add_option("--near", options.near,
                 "With --follow, land each copy this far off the hand, start and end alike, all round")
      ->type_name("R")
      ->check(CLI::Range(0.0f, 200.0f));
  // Returns from here by itself on a bad option or on --help.
  CLI11_PARSE(app, argc, argv);
  if (options.near && !options.follow) {
    std::fprintf(stderr, "drive: --near goes with --follow\n");
    return EXIT_FAILURE;
  }

  // Line by line, so that events and failures keep their order and a crash loses nothing.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  fw::assets::setFolder(fw::assetsBesideProgram());
  fw::defineScenes();

  bool allHeld = true;
  for (const std::string& script : scripts) {
    options.sheetFile = sheetStem(sheetFile, script, scripts.size() > 1);
    // &= calls runScript whatever came before, where && would skip it after the first failure.
    allHeld &= fw::drive::runScript(script, options);
  }
  return allHeld ? EXIT_SUCCESS : EXIT_FAILURE;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "drive: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "drive: an unknown failure\n");
  }
  return EXIT_FAILURE;
}
