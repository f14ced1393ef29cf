/*
 * Plans the jobs that carry files over unchanged: installed fonts named in `.fonts` tables, and
 * every `.plist` under the root. A missing font or malformed XML is reported while planning, while
 * the bytes to be copied are read when the job runs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "bake/files.h"
#include "bake/table.h"

namespace bake {
namespace {

Job copyJob(const Where& where, const std::string& name, const fs::path& source, std::string recipe) {
  // The paths are captured by value, because the job runs after these arguments are gone.
  return {
      where, {name}, std::move(recipe), [=](const fs::path& scratch) { writeFile(scratch / name, readFile(source)); }};
}

Job fontJob(const Row& row) {
  if (row.words.size() != 2 || !row.options.empty()) throw SourceError(row.where, "expected: NAME INSTALLED_FONT");
  const fs::path font = row.words[1];
  if (!fs::exists(font)) throw SourceError(row.where, font.string() + " is not installed");
  // File name and size stand for the font in the recipe, so planning need not read it.
  return copyJob(row.where, row.words[0], font, fmt::format("{} {}", font.filename().string(), fs::file_size(font)));
}

Job propertyListJob(const fs::path& file) {
  const std::string content = readFile(file);
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_string(content.c_str()); !parsed) {
    const auto line = 1 + std::ranges::count(content.substr(0, parsed.offset), '\n');
    throw SourceError({file, static_cast<int>(line)}, parsed.description());
  }
  return copyJob({file, 1}, file.filename().string(), file, content);
}

}  // namespace

void planCopies(const fs::path& root, Plan& plan) {
  for (const Row& row : readTables(root, ".fonts")) plan.push_back(fontJob(row));
  for (const fs::path& file : findSources(root, ".plist")) plan.push_back(propertyListJob(file));
}

}  // namespace bake
