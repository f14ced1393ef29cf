#pragma once

#include "bake/table.h"

namespace bake::sound {

/// A sound with every recipe written out: an instrument, or a mix of layers, and the options that shape it.
struct Sound {
  /// Empty for a mix.
  std::string instrument;
  std::string text;
  Options options;
  std::vector<Sound> layers;
  /// Speech only: the take that it plays, once the bake has found it, and what sets that take apart.
  fs::path recording;
  std::string recordingFingerprint;

  bool has(const std::string& option) const { return options.contains(option); }
  double number(const std::string& option, double otherwise = 0) const;
  /// A comma-separated list; empty when the option is not given.
  std::vector<double> numbers(const std::string& option) const;
  /// All that it depends on, as text.
  std::string describe() const;
};

/// The recipes of every *.recipes file under a root.
class Cookbook {
 public:
  explicit Cookbook(const fs::path& root);

  /// Writes out a row of the form `RECIPE ["text"] option=value ...`.
  Sound expand(const Row& call, int depth = 0) const;

 private:
  struct Recipe {
    /// Its options are the parameters' defaults, and the shaping of the whole mix.
    Row heading;
    std::vector<Row> layers;
  };

  Sound follow(const Recipe& recipe, const Row& call, int depth) const;

  std::map<std::string, Recipe> recipes_;
};

}  // namespace bake::sound
