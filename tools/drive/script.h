#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/math/geometry.h"

/// The driver plays the real game from a script; docs/driver.md gives the language.
namespace fw::drive {

// clang-format off
enum class Verb {
  Seed, Preset, Answer,
  Launch, Story, Map, Hub, Activity,
  Wait, Down, Up, Move, Rub, Tap, Drag, Back, RewardLoaded, RewardFailed, RewardEarned, Monkey,
  Expect, ExpectLoops, Never, Count, Shown, Hidden, Size, Shot, Nodes, Mark, Steady,
  Include, Repeat, IfShown, IfHidden, End,
};
// clang-format on

/// A point, or wherever an image is shown.
struct Place {
  Point point;
  std::string image;
};

struct Command {
  Verb verb = Verb::Wait;
  std::string where;  ///< FILE:LINE
  std::string line;   ///< as written
  std::vector<Place> places;
  std::vector<int> numbers;
  Point reach;  ///< of a rub
  double seconds = 0;
  Event kind = Event::Scene;
  std::string key;
  std::string text;
  std::vector<Command> body;  ///< of a block
};

struct Script {
  std::string name;  ///< its file's stem
  std::vector<Command> settings;
  Command start;
  std::vector<Command> steps;
};

/// A line that did not hold or could not be read.
class Failure : public std::runtime_error {
 public:
  Failure(const std::string& where, const std::string& message) : std::runtime_error(where + ": " + message) {}
};

/// Reads the whole script, with its includes, or throws `Failure`. The path "-" is standard input.
Script loadScript(const std::string& path);
Script readScript(std::istream& input, const std::string& path);

}  // namespace fw::drive
