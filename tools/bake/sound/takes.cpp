/*
 * Loads the `.takes` lists into a map from voice and exact words to a recording, and looks spoken
 * lines up in it. A listed recording that is missing does not stop the loading: its empty
 * fingerprint marks it, and find() throws only when a sound asks for it.
 */
#include "bake/sound/takes.h"

#include <fmt/format.h>
#include <glib.h>

#include <memory>

#include "bake/files.h"

namespace bake::sound {
namespace {

// Returns hexadecimal text, which is never empty, so it cannot be mistaken for the mark of a
// missing file. GLib allocates it, hence g_free.
std::string digestOf(const std::string& bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
  return digest.get();
}

Take takeOf(const Row& row) {
  if (row.indented || row.words.size() != 3)
    throw SourceError(row.where, "expected: FILE VOICE \"WORDS\" option=value ...");
  Take take{.where = row.where,
            .file = row.where.file.parent_path() / row.words[0],
            .voice = row.words[1],
            .words = row.words[2],
            .settings = row.options};
  // `for` leaves the settings before they enter the fingerprint, so listing another sound there
  // does not count as a new reading. The erase comes last because it ends the iterator's life.
  if (const auto sounds = take.settings.find("for"); sounds != take.settings.end()) {
    for (const std::string& sound : split(sounds->second, ',')) take.sounds.insert(sound);
    take.settings.erase(sounds);
  }
  return take;
}

std::string problemOf(const std::string& sound, const std::string& voice, const std::string& words,
                      const std::string& problem) {
  return fmt::format("{}: the line \"{}\" in the voice {} {}; record it with {}", sound, words, voice, problem,
                     kRecordCommand);
}

}  // namespace

Takes::Takes(const fs::path& root) {
  for (const Row& row : readTables(root, ".takes")) {
    Take take = takeOf(row);
    if (fs::is_regular_file(take.file)) {
      std::string digest = digestOf(readFile(take.file));
      // The settings are a sorted map, so reordering the options in a row leaves the fingerprint
      // as it was.
      for (const auto& [option, value] : take.settings) digest += fmt::format(" {}=\"{}\"", option, value);
      take.fingerprint = std::move(digest);
    }
    // On a repeated key the map keeps the first take, and `known` points to it for the message.
    const auto [known, isNew] = takes_.try_emplace({take.voice, take.words}, take);
    if (!isNew)
      throw SourceError(row.where,
                        fmt::format("\"{}\" in the voice {} is already recorded at {}:{}", take.words, take.voice,
                                    known->second.where.file.string(), known->second.where.line));
  }
}

const Take& Takes::find(const std::string& voice, const std::string& words, const std::string& sound) const {
  const auto found = takes_.find({voice, words});
  if (found == takes_.end()) {
    // A take made for this sound in this voice suggests that the words were edited after the
    // recording. Quoting what it says shows the difference, even if it is one comma.
    for (const auto& [key, take] : takes_)
      if (take.voice == voice && take.sounds.contains(sound))
        throw std::runtime_error(problemOf(
            sound, voice, words, fmt::format("has no recording: the one made for it says \"{}\"", take.words)));
    throw std::runtime_error(problemOf(sound, voice, words, "has no recording"));
  }
  const Take& take = found->second;
  if (take.fingerprint.empty())
    throw std::runtime_error(problemOf(sound, voice, words,
                                       fmt::format("is listed at {}:{}, but its recording {} is missing",
                                                   take.where.file.string(), take.where.line, take.file.string())));
  return take;
}

}  // namespace bake::sound
