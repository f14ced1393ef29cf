/*
 * Turns script text into a `Script`. A recursive reader nests each block's commands in the command
 * that opened it and splices included files in where they are named. The resulting list is cut at
 * the first command that is not a setting: what precedes it becomes the settings, it must itself
 * be the start, and the rest become the steps. Trouble on the way is thrown as `Failure`, so a
 * caller gets a whole script or none.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "drive/command_reader.h"

namespace fw::drive {
namespace {

namespace fs = std::filesystem;

// The script itself has depth 0, so a chain of 16 includes is read and a 17th throws.
constexpr int kDeepestInclude = 16;

// These ranges rest on the order of `Verb`: settings come first, up to `Answer`, then the starts
// from `Launch` to `Activity`.
bool isSetting(Verb verb) { return verb <= Verb::Answer; }
bool isStart(Verb verb) { return verb >= Verb::Launch && verb <= Verb::Activity; }
bool opensBlock(Verb verb) { return verb == Verb::Repeat || verb == Verb::IfShown || verb == Verb::IfHidden; }

/// Turns one file into commands, with blocks nested and includes spliced in.
class FileReader {
 public:
  FileReader(std::istream& input, fs::path path, int depth) : input_(input), path_(std::move(path)), depth_(depth) {}

  /// Up to the `end` of the block that `opener` began; without one, to the end of the file.
  std::vector<Command> readBlock(const Command* opener = nullptr) {
    std::vector<Command> commands;
    while (std::optional<Command> command = next()) {
      if (command->verb == Verb::End) {
        if (!opener) throw Failure(command->where, "this `end` closes nothing");
        return commands;
      }
      // The inner call reads on from the same stream and takes the matching `end`, so this loop
      // resumes after the block.
      if (opensBlock(command->verb)) command->body = readBlock(&*command);
      if (command->verb == Verb::Include) {
        // Read without an opener, an included file must close its own blocks and cannot end one of
        // ours.
        std::ranges::move(include(*command), std::back_inserter(commands));
      } else {
        commands.push_back(std::move(*command));
      }
    }
    if (opener) throw Failure(opener->where, "expected an `end` for this block, but the file ended");
    return commands;
  }

 private:
  std::optional<Command> next() {
    for (std::string line; std::getline(input_, line);) {
      // Counts lines that yield no command too, so that `where` matches the file.
      if (auto command = readCommand(line, fmt::format("{}:{}", path_.string(), ++lineNumber_))) return command;
    }
    return std::nullopt;
  }

  std::vector<Command> include(const Command& command) const {
    if (depth_ == kDeepestInclude) throw Failure(command.where, "the includes go round in a circle");
    // Relative to the including file: `../b` named in `x/a` gives `b`.
    const fs::path path = (path_.parent_path() / command.text).lexically_normal();
    std::ifstream file(path);
    if (!file || fs::is_directory(path)) throw Failure(command.where, "cannot read " + path.string());
    return FileReader(file, path, depth_ + 1).readBlock();
  }

  std::istream& input_;
  fs::path path_;
  int depth_;
  int lineNumber_ = 0;
};

// Goes into block bodies too, so a start inside a `repeat` is also refused.
void checkSteps(const std::vector<Command>& steps) {
  for (const Command& step : steps) {
    if (isSetting(step.verb)) throw Failure(step.where, "this belongs before the start");
    if (isStart(step.verb)) throw Failure(step.where, "expected one start, but this is a second");
    checkSteps(step.body);
  }
}

}  // namespace

Script readScript(std::istream& input, const std::string& path) {
  const std::vector<Command> commands = FileReader(input, path, 0).readBlock();
  const auto start = std::ranges::find_if_not(commands, isSetting, &Command::verb);
  if (start == commands.end() || !isStart(start->verb)) {
    throw Failure(start == commands.end() ? path + ":1" : start->where,
                  "expected a start (launch, story, map, hub or activity), but there is none so far");
  }
  Script script{.name = path == "-" ? "stdin" : fs::path(path).stem().string(),
                .settings = {commands.begin(), start},
                .start = *start,
                .steps = {start + 1, commands.end()}};
  checkSteps(script.steps);
  return script;
}

Script loadScript(const std::string& path) {
  if (path == "-") return readScript(std::cin, path);
  std::ifstream file(path);
  if (!file || fs::is_directory(path)) throw Failure(path, "cannot read this script");
  return readScript(file, path);
}

}  // namespace fw::drive
