/*
 * Keeps the saved numbers in one map in memory and mirrors them to a JSON file. Opening fills the
 * map, setting a value marks it as changed, and flushing writes the whole map if it is marked and
 * a file is set. Closing writes nothing, so changes must be flushed first to be kept.
 */
#include "engine/store/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/events.h"

namespace fw::store {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, int>;

Entries entries;
fs::path saveFile;  ///< empty while the entries live in memory only
bool changed = false;

// One bad value rejects the whole file, so a damaged save is never loaded in part.
std::optional<Entries> read(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  // With exceptions off, broken text yields a discarded value, which the object check below turns
  // away.
  const auto json = nlohmann::json::parse(std::ifstream(path), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Entries found;
  for (const auto& [key, value] : json.items()) {
    // The comparison catches integers that do not fit: 3000000000 changes when read as a 32-bit
    // int and no longer equals itself.
    if (!value.is_number_integer() || value != value.get<int>()) return std::nullopt;
    found[key] = value.get<int>();
  }
  return found;
}

/// Returns whether the name is free again.
bool setAside(const fs::path& path) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  // Counts up to a free name, so files set aside earlier are kept.
  do {
    aside = fmt::format("{}.unreadable-{}", path.string(), ++number);
  } while (fs::exists(aside, error));
  fs::rename(path, aside, error);
  warn(error ? fmt::format("cannot read the saved game {}; it is left alone, and nothing will be saved", path.string())
             : fmt::format("cannot read the saved game; it is kept as {}, and a new one begins", aside.string()));
  return !error;
}

/// Waits until the file or folder is really on the disk.
bool sync(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

// The draft is complete and synced before it takes the real name, so an interrupted write leaves
// the old save in place.
bool replaceContents(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft);
  file << text;
  // Closing first brings late write errors into the stream's state, which is tested next.
  file.close();
  if (!file || !sync(draft)) return false;
  fs::rename(draft, path, error);
  sync(path.parent_path());
  return !error;
}

}  // namespace

int getInt(const std::string& key, int fallback) {
  const auto found = entries.find(key);
  return found == entries.end() ? fallback : found->second;
}

void setInt(const std::string& key, int value) {
  entries[key] = value;
  changed = true;
  announce(Event::Store, fmt::format("{} {}", key, value));
}

bool getBool(const std::string& key, bool fallback) { return getInt(key, fallback ? 1 : 0) != 0; }
void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

void open(const std::string& path) {
  close();
  std::error_code ignored;
  if (auto saved = read(path)) {
    entries = std::move(*saved);
  } else if (fs::status(path, ignored).type() != fs::file_type::not_found && !setAside(path)) {
    // saveFile stays empty, so flush() cannot overwrite the file that could not be moved.
    return;
  }
  saveFile = path;
}

void flush() {
  // The mark is cleared even if writing fails, so the warning does not repeat every frame; the
  // next setInt() brings another try.
  if (!std::exchange(changed, false) || saveFile.empty()) return;
  if (!replaceContents(saveFile, nlohmann::json(entries).dump(2) + "\n")) {
    warn(fmt::format("cannot write {}, so progress is not being saved", saveFile.string()));
  }
}

void close() {
  entries.clear();
  saveFile.clear();
  changed = false;
}

}  // namespace fw::store
