/*
 * Makes and changes samples by running command-line tools as child processes, passing audio as raw
 * floats through files in the studio's folder. Each step writes its input, waits for the tool in
 * run(), and loads what it left behind. The file names are fixed and reused, so calls on one
 * Studio must not overlap.
 */
#include "bake/sound/studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "bake/table.h"

namespace bake::sound {
namespace {

constexpr const char* kInstrumentsFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* kEffectsFont = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
/// The peak at which sounds go into SoX, so that its effects have room to boost.
constexpr double kHeadroom = 0.2;

const std::string kRateText = std::to_string(kRate);

// Reads headerless floats in the machine's own byte order. Bytes left over after the last whole
// float are dropped.
Samples load(const std::string& file) {
  const std::string bytes = readFile(file);
  Samples samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

Samples toMono(const Samples& stereo) {
  Samples mono(stereo.size() / 2);
  // A sum, not an average, so it may pass full scale; floats hold that until the level is set.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
  return mono;
}

}  // namespace

Samples Studio::synthesise(const std::string& arguments) const {
  return runSox({"-r", kRateText, "-n"}, "synth " + arguments);
}

Samples Studio::readRecording(const fs::path& recording) const {
  // Halving on the way in leaves the filter room to overshoot without clipping.
  return withoutSilentStart(withoutSilentEnd(runSox({"-v", "0.5", recording.string()}, "highpass 90")));
}

Samples Studio::perform(const std::string& abc) const {
  writeFile(file("tune.abc"), abc);
  // abc2midi reports a bad note but still exits with success.
  const std::string remarks = run({"abc2midi", file("tune.abc"), "-o", file("tune.mid")});
  if (remarks.find("Error") != remarks.npos) throw std::runtime_error(remarks);
  run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-C0", "-r",
       kRateText, "-T", "raw", "-O", "float", "-F", file("tune.f32"), kInstrumentsFont, kEffectsFont,
       file("tune.mid")});
  // Only the end is trimmed, so a rest at the head of the tune keeps its time.
  return withoutSilentEnd(toMono(load(file("tune.f32"))));
}

Samples Studio::applyEffects(Samples samples, const std::string& effects) const {
  // The samples must not be silent, or this divides by zero; render() tests that first. The level
  // they came with is lost.
  amplify(samples, kHeadroom / peak(samples));
  return runSox({"-r", kRateText, "-c", "1", store(samples)}, effects);
}

void Studio::encode(const Samples& samples, const fs::path& target) const {
  const std::string wave = file("final.wav");
  // The 16-bit file clips whatever passes full scale, so the caller has to scale the samples
  // first.
  run({"sox", "-R", "-r", kRateText, "-c", "1", store(samples), "-b", "16", wave});
  // LAME's header tells the player how much padding to drop, so that a loop has no gap.
  if (target.extension() == ".mp3")
    run({"lame", "--quiet", "--noreplaygain", "-b", "96", wave, target.string()});
  else
    run({"sox", "-R", wave, target.string()});
}

// Overwrites the same file each time, so the path is good only until the next call.
std::string Studio::store(const Samples& samples) const {
  writeFile(file("in.f32"), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  return file("in.f32");
}

Samples Studio::runSox(const std::vector<std::string>& input, const std::string& effects) const {
  std::vector<std::string> command = {"sox", "-R"};
  command.insert(command.end(), input.begin(), input.end());
  // SoX tells arguments apart by position: the output's format and file follow the input, and
  // effects come last. With `-R` its random numbers repeat, so equal input gives equal output.
  command.insert(command.end(), {"-r", kRateText, "-c", "1", file("out.f32")});
  // Splitting at spaces knows no quotes, so a single argument of an effect cannot contain a space.
  std::ranges::move(split(effects, ' '), std::back_inserter(command));
  run(command);
  return load(file("out.f32"));
}

std::string Studio::run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into the strings of `command`, taken by value because spawning wants
  // writable text. It must not change until the child has started.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  const std::string log = file("log.txt");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Follows the opening of the log, as the actions run in order and this one copies whatever
  // standard output is by then.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // Returns the error number itself and does not set errno.
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0)
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], readFile(log)));
  return readFile(log);
}

}  // namespace bake::sound
