#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A place in a source file.
struct Where {
  fs::path file;
  int line = 0;
};

/// A fault in a source. It stops the bake and reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Where& where, const std::string& message)
      : std::runtime_error(where.file.string() + ":" + std::to_string(where.line) + ": " + message) {}
};

/// One piece of baking. Jobs run in parallel, and only when their recipe is new.
struct Job {
  Where where;
  /// The files that it makes, by their names in the assets folder.
  std::vector<std::string> outputs;
  /// Everything that the outputs depend on. It holds no absolute path, so checkouts can share results.
  std::string recipe;
  /// Writes the outputs into an empty scratch folder, or throws.
  std::function<void(const fs::path& scratch)> make;
};

using Plan = std::vector<Job>;

// Each planner reads its kind of source under the root and throws SourceError at the first fault.
void planPictures(const fs::path& root, Plan& plan);  ///< sheets and rigs
void planSounds(const fs::path& root, Plan& plan);
void planParticles(const fs::path& root, Plan& plan);  ///< after the pictures, which hold its textures
void planCopies(const fs::path& root, Plan& plan);     ///< fonts, and property lists written by hand

/// A line that a sound speaks, as the recording command must read it.
struct SpokenLine {
  std::string sound;
  /// The recipe that the sound's row names: narrator, praise...
  std::string recipe;
  std::string voice;
  std::string words;
  /// The longest that its take may last, after the silence around it is cut, for the sound to end in time.
  std::optional<double> seconds;
};

/// Every line spoken by the sound tables under the root, in their order.
std::vector<SpokenLine> spokenLines(const fs::path& root);

}  // namespace bake
