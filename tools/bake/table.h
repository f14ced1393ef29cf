#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "bake/plan.h"

namespace bake {

using Options = std::map<std::string, std::string>;

/// One line of a table: `word "two words" key=value key="a value"`.
struct Row {
  Where where;
  bool indented = false;
  std::vector<std::string> words;
  Options options;
};

/// The rows of a file, without its blank lines and the lines that begin with '#'.
std::vector<Row> readTable(const fs::path& file);

/// The rows of every file under the root that has that extension.
std::vector<Row> readTables(const fs::path& root, std::string_view extension);

/// The pieces between separators, without the empty ones.
std::vector<std::string> split(const std::string& text, char separator);

/// Nothing unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

}  // namespace bake
