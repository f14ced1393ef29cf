/*
 * Reads text tables into rows of words and options. Each line is consumed from the front through a
 * shrinking view: blanks are skipped, a piece is taken, and an equals sign right after it makes it
 * a key. Errors carry the file and line they come from.
 */
#include "bake/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/files.h"

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes a quoted text, or everything up to one of `stops`, off the front of the line.
std::string takeText(std::string_view& line, std::string_view stops, const Where& where) {
  const bool quoted = line.starts_with('"');
  if (quoted) line.remove_prefix(1);
  // Without a stop the end is npos, and substr() then takes the whole rest.
  const std::size_t end = line.find_first_of(quoted ? "\"" : stops);
  if (quoted && end == line.npos) throw SourceError(where, "a quotation mark is not closed");
  std::string text(line.substr(0, end));
  // Drops the closing quote too, as `quoted` counts as 1. A stop stays in the line, which is how
  // parseRow() sees the equals sign.
  line.remove_prefix(text.size() + quoted);
  return text;
}

bool skipBlanks(std::string_view& line) {
  // The minimum turns npos, for a line of nothing but blanks, into its full length.
  line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
  return !line.empty();
}

Row parseRow(std::string_view line, const Where& where) {
  Row row{.where = where, .indented = line.find_first_of(kBlanks) == 0};
  while (skipBlanks(line)) {
    const std::string word = takeText(line, " \t\r=", where);
    if (!line.starts_with('=')) {
      row.words.push_back(word);
      continue;
    }
    line.remove_prefix(1);
    // Only blanks end a value, so `key=a=b` gives the value `a=b`.
    if (!row.options.emplace(word, takeText(line, kBlanks, where)).second)
      throw SourceError(where, "\"" + word + "\" is given twice");
  }
  return row;
}

}  // namespace

std::vector<Row> readTable(const fs::path& file) {
  std::vector<Row> rows;
  std::istringstream in(readFile(file));
  Where where{file};
  for (std::string line; std::getline(in, line);) {
    // Counts skipped lines too, so that messages match the line numbers in an editor.
    ++where.line;
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start != line.npos && line[start] != '#') rows.push_back(parseRow(line, where));
  }
  return rows;
}

std::vector<Row> readTables(const fs::path& root, std::string_view extension) {
  std::vector<Row> rows;
  for (const fs::path& file : findSources(root, extension))
    std::ranges::move(readTable(file), std::back_inserter(rows));
  return rows;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);)
    if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Text left over, as in `12s`, is refused. from_chars also accepts `inf` and `nan`, hence the
  // last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace bake
