#pragma once

#include <map>
#include <set>

#include "bake/table.h"

namespace bake::sound {

/// What records the spoken lines again, for the messages of a bake that lacks one.
inline constexpr const char* kRecordCommand = "tools/voice/record";

/// One recording of a spoken text, made once by the recording command and kept with the sources, as a game keeps its
/// actor's takes. Its row in a `*.takes` list reads `FILE VOICE "WORDS" option=value ...`: the file beside the list,
/// the voice that read it, the exact words, and how it was read.
struct Take {
  Where where;
  fs::path file;
  std::string voice;
  std::string words;
  Options settings;
  /// The sounds that it was recorded for: `for=a.mp3,b.mp3`.
  std::set<std::string> sounds;
  /// A digest of the file and of how it was read, so that a new take bakes its sounds again; empty when the file
  /// is missing.
  std::string fingerprint;
};

/// Every take listed under a root, by voice and words.
class Takes {
 public:
  explicit Takes(const fs::path& root);

  /// The take of these words in that voice. Throws std::runtime_error, naming the sound that asks for it, its words
  /// and the command that records them, when there is none or its file is missing.
  const Take& find(const std::string& voice, const std::string& words, const std::string& sound) const;

 private:
  std::map<std::pair<std::string, std::string>, Take> takes_;
};

}  // namespace bake::sound
