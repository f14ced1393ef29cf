#include "drive/run.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "drive/follow_player.h"
#include "drive/rough_player.h"

namespace fw::drive {
namespace {

namespace fs = std::filesystem;

/// Reports whatever `work` throws, under `where` if it names no line of its own.
bool attempt(const std::string& where, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Failure& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", where, error.what());
  }
  return false;
}

/// Starts the game and hands it to `play`. The film is finished even after a failure, when it is wanted most.
bool host(const Script& script, const Options& options, const std::function<void(Game&)>& play) {
  bool held = false;
  const bool hosted = attempt(script.start.where, [&] {
    Game game(script, options);
    held = attempt(script.start.where, [&] {
      game.start();
      play(game);
      game.checkAssets();
    });
    game.finish();
  });
  return hosted && held;
}

bool hostInChildProcess(const Script& script, const Options& options, const std::function<void(Game&)>& play) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(host(script, options, play) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error(std::strerror(errno));
  if (WIFSIGNALED(status))
    throw Failure(script.start.where, fmt::format("the game died: {}", strsignal(WTERMSIG(status))));
  return WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::uint32_t seedOf(const Script& script) {
  std::uint32_t seed = 1;
  for (const Command& setting : script.settings) {
    if (setting.verb == Verb::Seed) seed = setting.numbers.front();
  }
  return seed;
}

bool runAsWritten(const Script& script, const Options& options) {
  return hostInChildProcess(script, options, [&](Game& game) { Player(game, seedOf(script)).play(script.steps); });
}

/// Keeps a journal of the gestures, which stays behind as a script if the search finds a fault.
bool runRoughly(const Script& script, const Options& options, std::uint32_t seed) {
  const std::string unlockKey = unlockKeyOf(script);
  const fs::path path = fs::temp_directory_path() / fmt::format("{}.rough-{}-{}.play", script.name, seed, getpid());
  fs::remove(path);
  std::ofstream journal(path, std::ios::app);
  for (const Command& setting : script.settings) journal << setting.line << '\n';
  journal << script.start.line << '\n' << std::flush;

  bool held = false;
  attempt(script.start.where, [&] {
    held = hostInChildProcess(script, options, [&](Game& game) { RoughPlayer(game, script, seed, journal).search(); });
  });
  if (held) {
    fs::remove(path);
  } else {
    journal << "wait 60\ncount store " << unlockKey << " 1\n";
    fmt::print(stderr, "The gestures that led there are saved as {}\n", path.string());
  }
  return held;
}

bool runFollowing(const Script& script, const Options& options) {
  unlockKeyOf(script);
  return hostInChildProcess(script, options, [&](Game& game) { FollowPlayer(game, script).search(); });
}

}  // namespace

bool runScript(const std::string& path, const Options& options) {
  bool held = false;
  attempt(path, [&] {
    const Script script = loadScript(path);
    if (options.roughSeed) {
      held = runRoughly(script, options, *options.roughSeed);
    } else if (options.follow) {
      held = runFollowing(script, options);
    } else {
      held = runAsWritten(script, options);
    }
  });
  return held;
}

}  // namespace fw::drive
