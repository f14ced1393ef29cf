#pragma once

#include "bake/files.h"
#include "bake/sound/samples.h"

namespace bake::sound {

/// The outside tools: SoX, abc2midi, FluidSynth and LAME. They run without a shell, on files in a folder
/// of the studio's own, and a tool that fails throws std::runtime_error with what it printed.
class Studio {
 public:
  explicit Studio(const fs::path& scratch) : desk_(scratch) {}

  /// Takes the arguments of SoX's `synth`, and any effects after them.
  Samples synthesise(const std::string& arguments) const;
  /// A recorded line in any format that SoX reads, without the silence before and after it.
  Samples readRecording(const fs::path& recording) const;
  Samples perform(const std::string& abc) const;
  Samples applyEffects(Samples samples, const std::string& effects) const;
  /// Writes MP3, Ogg or WAV, as the file is named.
  void encode(const Samples& samples, const fs::path& file) const;

 private:
  std::string file(const char* name) const { return (desk_.path() / name).string(); }
  std::string store(const Samples& samples) const;
  Samples runSox(const std::vector<std::string>& input, const std::string& effects) const;
  /// Returns what the tool printed.
  std::string run(std::vector<std::string> command) const;

  TemporaryFolder desk_;
};

}  // namespace bake::sound
