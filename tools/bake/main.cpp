/*
 * Reads the command line and does one of three things: lists the spoken lines, draws a page to
 * look at, or, with no subcommand, plans every kind of output and runs the plan. The options start
 * from built-in defaults, which the parser overwrites in place. Exceptions from any of these end
 * up in one handler around main.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "bake/pictures/look.h"
#include "bake/plan.h"
#include "bake/runner.h"

namespace {

/// One line that rewrites itself on a terminal; in a log, a line for every hundred jobs.
void showProgress(std::size_t done, std::size_t total, const bake::Job& job) {
  // On a terminal, `\r` goes back to the line's start and `\033[K` clears what a longer name left
  // behind. In a log, 250 jobs give lines at 100, 200 and 250.
  if (isatty(STDOUT_FILENO))
    fmt::print("\r\033[KBaking {}/{} {}{}", done, total, job.outputs.front(), done == total ? "\n" : "");
  else if (done % 100 == 0 || done == total)
    fmt::print("Baking {}/{}\n", done, total);
  // The terminal line has no newline until the last job, so without a flush it could sit in the
  // buffer.
  std::fflush(stdout);
}

// Pictures must be planned before particles, which look up their textures among the outputs
// already in the plan.
void bakeEverything(const bake::fs::path& sources, const bake::RunOptions& options) {
  bake::Plan plan;
  bake::planPictures(sources, plan);
  bake::planParticles(sources, plan);
  bake::planSounds(sources, plan);
  bake::planCopies(sources, plan);
  bake::run(plan, options);
}

// The parser keeps references to the fields of `options`, so that object must outlive the parse.
// Fallthrough lets the main options, such as `--sources`, also follow `look`.
const CLI::App& addLookCommand(CLI::App& app, bake::pictures::LookOptions& options) {
  CLI::App& look = *app.add_subcommand("look", "Draw a sheet or a rig on a page, to look at")->fallthrough();
  look.add_option("source", options.source, "The sheet or rig")->required();
  look.add_option("-o,--out", options.out, "The page to write; further pages get -2, -3...");
  look.add_option("--only", options.only, "The images, drawings or animations to show: NAME,NAME");
  look.add_option("--zoom", options.zoom, "Magnify")->check(CLI::Range(0.1, 8.0));
  look.add_flag("--defs", options.defs, "Show the reusable drawings");
  look.add_flag("--all-slots", options.allSlots, "Show even the slots that start hidden");
  return look;
}

/// For the recording command: a line for each line spoken, `SOUND RECIPE VOICE SECONDS WORDS`, tab-separated, where
/// SECONDS is the longest its take may last, or `-`.
void listSpokenLines(const bake::fs::path& sources) {
  for (const bake::SpokenLine& line : bake::spokenLines(sources))
    fmt::print("{}\t{}\t{}\t{}\t{}\n", line.sound, line.recipe, line.voice,
               line.seconds ? fmt::format("{:.3f}", *line.seconds) : "-", line.words);
}

}  // namespace

int main(int argc, char** argv) try {
  bake::fs::path sources = BAKE_SOURCES;
  // hardware_concurrency may return 0 when the number of cores cannot be told.
  bake::RunOptions options{.output = BAKE_OUTPUT,
                           .cache = BAKE_CACHE,
                           .threads = std::thread::hardware_concurrency(),
                           .progress = showProgress};

  CLI::App app("Bakes Fablewyn's pictures, figures, sounds, particles and fonts from their sources.");
  app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--into", options.output, "The folder to fill; any other file in it is removed");
  app.add_option("--cache", options.cache, "Where finished work is kept")->envname("FABLEWYN_BAKE_CACHE");
  app.add_option("-j,--jobs", options.threads, "How many jobs run at once");
  bake::pictures::LookOptions lookOptions;
  const CLI::App& look = addLookCommand(app, lookOptions);
  const CLI::App& lines = *app.add_subcommand("lines", "List every spoken line, for the recording command");
  // This macro returns from main by itself, both on a bad command line and after printing help.
  CLI11_PARSE(app, argc, argv);

  // An App converts to true once its subcommand was given on the command line.
  if (lines)
    listSpokenLines(sources);
  else if (look)
    bake::pictures::look(sources, lookOptions);
  else
    bakeEverything(sources, options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
