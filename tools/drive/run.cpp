#include "drive/run.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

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

/// Plays one round of following the hand, and adds its verdicts to the table's column `column`.
bool followRound(const Script& script, const Options& options, const FollowPlayer::Near& near, std::size_t column,
                 std::size_t columns, std::map<std::string, std::vector<std::string>>& table) {
  const fs::path path = fs::temp_directory_path() / fmt::format("{}.near-{}-{}.txt", script.name, column, getpid());
  bool held = false;
  attempt(script.start.where, [&] {
    held = hostInChildProcess(script, options, [&](Game& game) {
      FollowPlayer player(game, script, near);
      // Written however the round ends, for the table's sake.
      const auto save = [&] {
        std::ofstream file(path);
        for (const auto& [hint, verdict] : player.verdicts()) file << verdict << '\t' << hint << '\n';
      };
      try {
        player.search();
      } catch (...) {
        save();
        throw;
      }
      save();
    });
  });
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    auto& row = table[line.substr(tab + 1)];
    row.resize(columns, "-");
    row[column] = line.substr(0, tab);
  }
  fs::remove(path);
  return held;
}

/// Follows the hand once for each side of its point and each pace, so that every hint meets every side, and prints
/// one table. A copy off the point must do what one on it does at that pace: a hint that the copy on it did at the
/// first try fails wherever it took more.
bool followNear(const Script& script, const Options& options) {
  const auto& sides = FollowPlayer::kSides;
  const std::size_t columns = sides.size() * 2;
  std::map<std::string, std::vector<std::string>> table;
  bool allHeld = true;
  for (std::size_t side = 0; side < sides.size(); ++side) {
    for (const bool slow : {false, true}) {
      fmt::print("follow near {} {} {}\n", *options.near, sides[side], slow ? "slowly" : "quickly");
      const FollowPlayer::Near near{*options.near, static_cast<int>(side), slow};
      allHeld &= followRound(script, options, near, side * 2 + (slow ? 1 : 0), columns, table);
    }
  }
  // Each cell is the quick copy's verdict, then the slow one's.
  static const std::map<std::string, char> kMarks{{"done", '+'}, {"missed", '~'}, {"not done", 'x'}, {"-", '-'}};
  std::vector<std::string> failed;
  fmt::print("follow near {} {}: + done, ~ done only when copied again, x not done, - not met; quick, slow\n",
             *options.near, script.name);
  fmt::print("{:<28}", "hint");
  for (const std::string_view side : sides) fmt::print(" {:<6}", side);
  fmt::print("\n");
  for (const auto& [hint, row] : table) {
    fmt::print("{:<28}", hint);
    for (std::size_t side = 0; side < sides.size(); ++side) {
      fmt::print(" {}{}    ", kMarks.at(row[side * 2]), kMarks.at(row[side * 2 + 1]));
    }
    fmt::print("\n");
    // Each copy is held to the copy on the point at the same pace: a step that wants more strokes than one quick
    // slide gives is done only when copied again, wherever the finger ends.
    bool fails = false;
    for (std::size_t column = 0; column < columns; ++column) {
      const std::string& onIt = row[columns - 2 + column % 2];
      fails |= row[column] == "not done" || (row[column] == "missed" && onIt == "done");
    }
    if (fails) failed.push_back(hint);
  }
  for (const std::string& hint : failed) fmt::print("follow near not done: {}\n", hint);
  if (!failed.empty()) {
    fmt::print(stderr,
               "{}: expected every hint copied {} units off its point to do what a copy on it does, but {} did not\n",
               script.start.where, *options.near, failed.size());
  }
  return allHeld && failed.empty();
}

bool runFollowing(const Script& script, const Options& options) {
  unlockKeyOf(script);
  if (options.near) return followNear(script, options);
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
