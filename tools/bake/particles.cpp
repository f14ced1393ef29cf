/*
 * Turns the `.particles` tables into property lists, one for each entry whose name ends in
 * `.plist`. Rows are first folded into entries and indexed by name; then each entry is merged with
 * the families it builds on, and every option is checked as it is written. Textures are checked
 * against the outputs already in the plan, so the pictures have to be planned first.
 */
#include <fmt/format.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/files.h"
#include "bake/table.h"

namespace bake {
namespace {

// These two sets are the whole vocabulary besides `texture`, `colours` and `endColour`; a key
// found in none of them is refused.
const std::set<std::string> kFlags = {"additive", "alignToMotion", "follow"};
const std::set<std::string> kNumbers = {"count",       "rate",  "duration",        "life",       "lifeSpread",
                                        "x",           "y",     "spreadX",         "spreadY",    "angle",
                                        "angleSpread", "speed", "speedSpread",     "gravityX",   "gravityY",
                                        "radialAccel", "drag",  "tangentialAccel", "startSize",  "endSize",
                                        "sizeSpread",  "spin",  "spinSpread",      "startAlpha", "rotationSpread",
                                        "endAlpha",    "fadeIn"};

/// A row of its own for each list or family, with its indented lines folded into it.
std::vector<Row> readEntries(const fs::path& root) {
  std::vector<Row> entries;
  for (Row& row : readTables(root, ".particles")) {
    // An indented row continues the entry above it only if it holds nothing but options. A key
    // given again replaces the earlier value, and the entry keeps the position of its first row,
    // so later errors point there. Such a row with no entry above it is an error.
    if (row.indented && row.words.empty() && !entries.empty()) {
      for (const auto& [key, value] : row.options) entries.back().options[key] = value;
    } else if (row.words.size() == 1 || row.words.size() == 2) {
      entries.push_back(std::move(row));
    } else {
      throw SourceError(row.where, "expected: NAME FAMILY key=value ...");
    }
  }
  return entries;
}

// A missing file gives an empty palette, which leaves #rrggbb as the one way to name a colour. If
// a name is listed twice, the later row wins.
Options readPalette(const fs::path& file) {
  Options palette;
  if (fs::exists(file))
    for (const Row& row : readTable(file))
      if (row.words.size() >= 2) palette[row.words[0]] = row.words[1];
  return palette;
}

class ParticleLists {
 public:
  ParticleLists(const fs::path& root, const Plan& pictures) : palette_(readPalette(root / "kit/palette.txt")) {
    // Every output planned so far counts as a possible texture.
    for (const Job& job : pictures) images_.insert(job.outputs.begin(), job.outputs.end());
    for (const Row& entry : readEntries(root)) {
      // emplace leaves an existing entry alone, so on a duplicate `first` is the earlier
      // definition, and the error can name both places.
      const auto [first, isNew] = entries_.emplace(entry.words[0], entry);
      if (!isNew)
        throw SourceError(entry.where, fmt::format("\"{}\" is already defined at {}:{}", first->first,
                                                   first->second.where.file.string(), first->second.where.line));
    }
  }

  void addTo(Plan& plan) const {
    for (const auto& named : entries_) {
      const std::string& name = named.first;
      const auto& entry = named.second;
      // Families are written out too, so that a fault in one is reported on its own line.
      const std::string text = propertyList(entry);
      // The text serves as both recipe and content. The job holds copies of it and of the name,
      // because this object is gone by the time the job runs.
      if (name.ends_with(".plist"))
        plan.push_back({entry.where, {name}, text, [name, text](const fs::path& to) { writeFile(to / name, text); }});
    }
  }

 private:
  /// The entry and the families behind it, nearest first.
  std::vector<const Row*> lineage(const Row& entry) const {
    // The pointers lead into `entries_`, whose nodes stay put. A second word on a row names its
    // family, and the walk ends at a row without one.
    std::vector<const Row*> rows = {&entry};
    while (rows.back()->words.size() == 2) {
      const Row& row = *rows.back();
      const auto family = entries_.find(row.words[1]);
      if (family == entries_.end()) throw SourceError(row.where, "no family \"" + row.words[1] + "\"");
      // A chain without a loop holds each entry at most once. With two entries that name each
      // other, the list grows to three rows, more than there are entries, and the walk stops here
      // instead of running for ever.
      if (rows.size() > entries_.size()) throw SourceError(row.where, "a family cannot build on itself");
      rows.push_back(&family->second);
    }
    return rows;
  }

  std::string propertyList(const Row& entry) const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dict = list.append_child("dict");
    // Rows come nearest first and a key is written just the first time it is met, so an entry's
    // own value beats its family's, and a near family's beats a farther one's.
    std::set<std::string> written;
    for (const Row* row : lineage(entry))
      for (const auto& [key, value] : row->options)
        if (written.insert(key).second) append(dict, key, value, row->where);
    // Checked after merging, so a texture may come from a family. A family must therefore have or
    // inherit one too.
    if (!written.contains("texture")) throw SourceError(entry.where, "a particle needs a texture");
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
  }

  void append(pugi::xml_node dict, const std::string& key, const std::string& value, const Where& where) const {
    dict.append_child("key").text() = key.c_str();
    if (key == "texture") {
      if (!images_.contains(value)) throw SourceError(where, "no sheet draws \"" + value + "\"");
      dict.append_child("string").text() = value.c_str();
    } else if (key == "endColour") {
      dict.append_child("string").text() = colour(value, where).c_str();
    } else if (key == "colours") {
      pugi::xml_node array = dict.append_child("array");
      for (const std::string& name : split(value, ','))
        array.append_child("string").text() = colour(name, where).c_str();
    } else if (kFlags.contains(key) && (value == "true" || value == "false")) {
      // A property list writes a boolean as an empty element, `<true/>` or `<false/>`, so the
      // value itself is the element's name.
      dict.append_child(value.c_str());
    } else if (kNumbers.contains(key) && parseNumber(value)) {
      // The number is checked, but written exactly as it stands in the source.
      dict.append_child(key == "count" ? "integer" : "real").text() = value.c_str();
    } else {
      throw SourceError(where, fmt::format("a particle has no {}={}", key, value));
    }
  }

  std::string colour(const std::string& name, const Where& where) const {
    // A palette value is passed on as it was read; the check for `#` and six hex digits applies to
    // colours written out in place.
    if (palette_.contains(name)) return palette_.at(name);
    if (name.size() == 7 && name[0] == '#' && name.find_first_not_of("0123456789abcdefABCDEF", 1) == name.npos)
      return name;
    throw SourceError(where, "\"" + name + "\" is neither #rrggbb nor in the palette");
  }

  Options palette_;
  std::set<std::string> images_;
  std::map<std::string, Row> entries_;
};

}  // namespace

void planParticles(const fs::path& root, Plan& plan) { ParticleLists(root, plan).addTo(plan); }

}  // namespace bake
