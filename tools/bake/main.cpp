#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "bake/plan.h"
#include "bake/runner.h"

namespace {

/// One line that rewrites itself on a terminal; in a log, a line for every hundred jobs.
void showProgress(std::size_t done, std::size_t total, const bake::Job& job) {
  if (isatty(STDOUT_FILENO))
    fmt::print("\r\033[KBaking {}/{} {}{}", done, total, job.outputs.front(), done == total ? "\n" : "");
  else if (done % 100 == 0 || done == total)
    fmt::print("Baking {}/{}\n", done, total);
  std::fflush(stdout);
}

void bakeEverything(const bake::fs::path& sources, const bake::RunOptions& options) {
  bake::Plan plan;
  bake::planParticles(sources, plan);
  bake::planSounds(sources, plan);
  bake::planCopies(sources, plan);
  bake::run(plan, options);
}

}  // namespace

int main(int argc, char** argv) try {
  bake::fs::path sources = BAKE_SOURCES;
  bake::RunOptions options{.output = BAKE_OUTPUT,
                           .cache = BAKE_CACHE,
                           .threads = std::thread::hardware_concurrency(),
                           .progress = showProgress};

  CLI::App app("Bakes Fablewyn's pictures, figures, sounds, particles and fonts from their sources.");
  app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--into", options.output, "The folder to fill; any other file in it is removed");
  app.add_option("--cache", options.cache, "Where finished work is kept")->envname("FABLEWYN_BAKE_CACHE");
  app.add_option("-j,--jobs", options.threads, "How many jobs run at once");
  CLI11_PARSE(app, argc, argv);

  bakeEverything(sources, options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
