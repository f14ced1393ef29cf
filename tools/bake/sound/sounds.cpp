#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/sound/glide.h"
#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

namespace bake {
namespace sound {
namespace {

/// Raise it when a change to this folder's code should bake every sound again.
constexpr int kVersion = 1;

constexpr double kEffectLevel = -20;
/// Leaves room for the encoder's overshoot, and for sounds that play together.
constexpr double kHighestPeak = 0.7;
/// Speech hurried more than this is hard for a child to follow.
constexpr double kGreatestHurry = 1.35;

Samples render(const Sound& sound, const Studio& studio);

std::string scoreOfTune(const Sound& tune) {
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI control 0 {}\n%%MIDI program {}\n{}\n",
                     tune.number("bpm", 120), tune.number("bank"), tune.number("program"), tune.text);
}

Samples play(const Sound& sound, const Studio& studio) {
  if (sound.instrument == "speech") return studio.speak(sound.text);
  if (sound.instrument == "synth") return studio.synthesise(sound.text);
  if (sound.instrument == "score") return studio.perform(sound.text);
  if (sound.instrument == "tune") return studio.perform(scoreOfTune(sound));
  if (sound.instrument == "glide") return glide(sound);
  Samples mix;
  for (const Sound& layer : sound.layers) {
    const Samples part = render(layer, studio);
    addAt(mix, part, 0, fromDecibels(layer.number("gain")) / loudness(part));
  }
  return mix;
}

Samples audible(Samples samples) {
  if (peak(samples) < 1e-5) throw std::runtime_error("the sound, or a layer of it, is silent");
  return samples;
}

Samples hurried(const Samples& samples, double seconds, const Studio& studio) {
  constexpr double kSpare = 1.01;
  if (secondsOf(samples) <= seconds) return samples;
  const double hurry = secondsOf(samples) / seconds * kSpare;
  if (hurry > kGreatestHurry)
    throw std::runtime_error(fmt::format("it lasts {:.2f} s and cannot fit within {} s", secondsOf(samples), seconds));
  return studio.applyEffects(samples, fmt::format("tempo -s {}", hurry));
}

Samples treated(Samples samples, const Sound& sound, const Studio& studio) {
  if (sound.has("speed")) samples = spedUp(samples, sound.number("speed"));
  std::string effects;
  if (sound.has("pitch")) effects += fmt::format("pitch {} ", 100 * sound.number("pitch"));
  if (sound.has("tempo")) effects += fmt::format("tempo -s {} ", sound.number("tempo"));
  if (sound.has("sox")) effects += sound.options.at("sox");
  if (!effects.empty()) samples = studio.applyEffects(samples, effects);
  return sound.has("within") ? hurried(samples, sound.number("within"), studio) : samples;
}

/// Copies strewn over some seconds, each at its own pitch and strength: drops, crackles, claps.
Samples scattered(const Samples& grain, const std::vector<double>& how) {
  if (how.size() != 3) throw std::runtime_error("expected scatter=COUNT,SECONDS,SEMITONES");
  const double count = how[0], seconds = how[1], semitones = how[2];
  std::mt19937 generator(grain.size());
  const auto chance = [&] { return static_cast<double>(generator()) / generator.max(); };
  Samples mix;
  for (int i = 0; i < count; ++i) {
    const double time = (i + chance()) / count * seconds;
    const double speed = std::exp2((2 * chance() - 1) * semitones / 12);
    addAt(mix, spedUp(grain, speed), time, 0.3 + 0.7 * chance());
  }
  return mix;
}

Samples repeated(const Samples& samples, const Sound& sound) {
  const std::vector<double> starts = sound.has("at") ? sound.numbers("at") : std::vector{0.0};
  const double every = sound.number("every", secondsOf(samples));
  Samples mix;
  for (const double start : starts)
    for (int i = 0; i < sound.number("times", 1); ++i) addAt(mix, samples, start + i * every);
  return mix;
}

Samples render(const Sound& sound, const Studio& studio) {
  Samples samples = treated(audible(play(sound, studio)), sound, studio);
  if (sound.has("scatter")) samples = scattered(samples, sound.numbers("scatter"));
  samples = audible(repeated(samples, sound));
  if (sound.has("loop")) samples = folded(samples, sound.number("loop"));
  if (sound.has("blend")) samples = blended(samples, sound.number("blend"));
  if (sound.has("length")) samples = cutTo(samples, sound.number("length"));
  return audible(std::move(samples));
}

void bakeSound(const Sound& sound, const fs::path& file) {
  const Studio studio(file.parent_path());
  Samples samples = render(sound, studio);
  const double level = fromDecibels(sound.number("level", kEffectLevel));
  amplify(samples, std::min(level / loudness(samples), kHighestPeak / peak(samples)));
  studio.encode(samples, file);
}

Job soundJob(Row row, const Cookbook& cookbook) {
  const std::string name = row.words.empty() ? "" : row.words.front();
  if (!name.ends_with(".mp3") && !name.ends_with(".ogg") && !name.ends_with(".wav"))
    throw SourceError(row.where, "a line begins with the name of an .mp3, .ogg or .wav file");
  row.words.erase(row.words.begin());
  const Sound sound = cookbook.expand(row);
  return {row.where, {name}, fmt::format("sound {} {}", kVersion, sound.describe()), [=](const fs::path& scratch) {
            bakeSound(sound, scratch / name);
          }};
}

}  // namespace
}  // namespace sound

void planSounds(const fs::path& root, Plan& plan) {
  const sound::Cookbook cookbook(root);
  for (const Row& row : readTables(root, ".sounds")) plan.push_back(sound::soundJob(row, cookbook));
}

}  // namespace bake
