/*
 * Turns the rows of `.sounds` tables into jobs that bake audio files, and lists the lines spoken
 * in them with the time each take may last. Planning expands a row into a tree of sounds, gives
 * its spoken lines their takes, and stores the tree in a job. When the job runs, the tree is
 * rendered from its leaves up: an instrument or a mix of layers is played, treated, scattered,
 * repeated and cut to length. Only the finished whole is brought to its final level and encoded.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "bake/sound/glide.h"
#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"
#include "bake/sound/takes.h"

namespace bake {
namespace sound {
namespace {

/// Raise it when a change to this folder's code should bake every sound again.
constexpr int kVersion = 2;

// In decibels, for a sound whose recipe gives no `level`.
constexpr double kEffectLevel = -20;
/// Leaves room for the encoder's overshoot, and for sounds that play together.
constexpr double kHighestPeak = 0.7;
// Declared ahead because it and play() call each other: a layer is itself a whole sound.
Samples render(const Sound& sound, const Studio& studio);

/// The words of the first line spoken in it, or nothing.
const Sound* firstLine(const Sound& sound) {
  // Searches depth first, in the order of the layers. The pointer leads into the given tree, so it
  // must not outlive it.
  if (sound.instrument == "speech") return &sound;
  for (const Sound& layer : sound.layers)
    if (const Sound* line = firstLine(layer)) return line;
  return nullptr;
}

/// A fault of a recorded line, said so that whoever meets it knows what to record.
std::runtime_error lineFault(const Sound& line, const std::string& problem) {
  return std::runtime_error(fmt::format("the line \"{}\" in the voice {} {}; record it with {}", line.text,
                                        line.options.at("voice"), problem, kRecordCommand));
}

Samples speak(const Sound& line, const Studio& studio) {
  // The folder and the file name are enough to find the recording, and keep the full path out of
  // the message.
  const std::string file = (line.recording.parent_path().filename() / line.recording.filename()).string();
  Samples samples;
  try {
    samples = studio.readRecording(line.recording);
  } catch (const std::runtime_error& error) {
    throw lineFault(line, fmt::format("cannot be read from {}: {}", file, error.what()));
  }
  // These limits apply to what readRecording() returns, which is already halved, filtered and
  // trimmed.
  if (peak(samples) < 1e-4 || loudness(samples) < fromDecibels(-50))
    throw lineFault(line, fmt::format("is silent in {}", file));
  return samples;
}

// Puts an ABC header before the notes. A plain note is an eighth and `bpm` counts quarters, so at
// 120 a quarter lasts 0.5 s and a plain note 0.25 s. The bank goes out as controller 0, ahead of
// the program change that it applies to.
std::string scoreOfTune(const Sound& tune) {
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI control 0 {}\n%%MIDI program {}\n{}\n",
                     tune.number("bpm", 120), tune.number("bank"), tune.number("program"), tune.text);
}

Samples play(const Sound& sound, const Studio& studio) {
  if (sound.instrument == "speech") return speak(sound, studio);
  if (sound.instrument == "synth") return studio.synthesise(sound.text);
  if (sound.instrument == "score") return studio.perform(sound.text);
  if (sound.instrument == "tune") return studio.perform(scoreOfTune(sound));
  if (sound.instrument == "glide") return glide(sound);
  // Any other instrument counts as a mix of the layers, which all start at 0.
  Samples mix;
  for (const Sound& layer : sound.layers) {
    const Samples part = render(layer, studio);
    // Dividing by the part's own loudness makes `gain` relative: layers of equal gain are equally
    // loud, however strong their sources were. render() has thrown by now if the part is silent,
    // so the divisor is not zero. The sum may pass full scale, as bakeSound() scales it at the
    // end.
    addAt(mix, part, 0, fromDecibels(layer.number("gain")) / loudness(part));
  }
  return mix;
}

// Hands the samples on or throws. It stands before the steps that divide by a peak or a loudness.
Samples audible(Samples samples) {
  if (peak(samples) < 1e-5) throw std::runtime_error("the sound, or a layer of it, is silent");
  return samples;
}

/// A line is never hurried: a voice read too fast is hard for a child to follow, so one too long is read again.
Samples fitted(Samples samples, const Sound& sound) {
  const double seconds = sound.number("within");
  if (secondsOf(samples) <= seconds) return samples;
  const std::string problem = fmt::format("lasts {:.2f} s and cannot fit within {} s", secondsOf(samples), seconds);
  // Names the first spoken line even when there are several, since a new take is what can shorten
  // the sound. Without speech there is nothing to record, and the message says just "it lasts
  // ...".
  if (const Sound* line = firstLine(sound)) throw lineFault(*line, problem);
  throw std::runtime_error("it " + problem);
}

// The speed changes first, then one SoX run applies pitch, tempo and the recipe's own effects in
// that order. `within` is tested last, so it limits the length after all of them.
Samples treated(Samples samples, const Sound& sound, const Studio& studio) {
  if (sound.has("speed")) samples = spedUp(samples, sound.number("speed"));
  std::string effects;
  // SoX counts pitch in cents, so 3 semitones become `pitch 300`.
  if (sound.has("pitch")) effects += fmt::format("pitch {} ", 100 * sound.number("pitch"));
  if (sound.has("tempo")) effects += fmt::format("tempo -s {} ", sound.number("tempo"));
  if (sound.has("sox")) effects += sound.options.at("sox");
  if (!effects.empty()) samples = studio.applyEffects(samples, effects);
  return sound.has("within") ? fitted(std::move(samples), sound) : samples;
}

/// Copies strewn over some seconds, each at its own pitch and strength: drops, crackles, claps.
Samples scattered(const Samples& grain, const std::vector<double>& how) {
  if (how.size() != 3) throw std::runtime_error("expected scatter=COUNT,SECONDS,SEMITONES");
  const double count = how[0], seconds = how[1], semitones = how[2];
  // Seeding with the grain's length makes every bake of the same grain strew it alike. The calls
  // of chance() are part of the result too: adding one or changing their order changes the sounds.
  std::mt19937 generator(grain.size());
  const auto chance = [&] { return static_cast<double>(generator()) / generator.max(); };
  Samples mix;
  for (int i = 0; i < count; ++i) {
    // Each copy falls at random within its own equal slot, which avoids long gaps. With 4 copies
    // over 2 s, copy 1 starts between 0.5 s and 1 s.
    const double time = (i + chance()) / count * seconds;
    // An even spread in semitones, up and down: 12 gives speeds from a half to double.
    const double speed = std::exp2((2 * chance() - 1) * semitones / 12);
    addAt(mix, spedUp(grain, speed), time, 0.3 + 0.7 * chance());
  }
  return mix;
}

Samples repeated(const Samples& samples, const Sound& sound) {
  const std::vector<double> starts = sound.has("at") ? sound.numbers("at") : std::vector{0.0};
  // By default a copy starts where the one before it ends. With starts 0 and 5, two times and
  // every 1 s, copies start at 0, 1, 5 and 6 s. A sound with none of these options passes through
  // as one copy at 0.
  const double every = sound.number("every", secondsOf(samples));
  Samples mix;
  for (const double start : starts)
    for (int i = 0; i < sound.number("times", 1); ++i) addAt(mix, samples, start + i * every);
  return mix;
}

Samples render(const Sound& sound, const Studio& studio) {
  Samples samples = treated(audible(play(sound, studio)), sound, studio);
  if (sound.has("scatter")) samples = scattered(samples, sound.numbers("scatter"));
  // Tested again because effects may have silenced what play() returned. Looping and cutting come
  // after the repeats, so they work on the whole pattern.
  samples = audible(repeated(samples, sound));
  if (sound.has("loop")) samples = folded(samples, sound.number("loop"));
  if (sound.has("blend")) samples = blended(samples, sound.number("blend"));
  if (sound.has("length")) samples = cutTo(samples, sound.number("length"));
  // A cut may have kept only a silent stretch, and the callers divide by the loudness.
  return audible(std::move(samples));
}

void bakeSound(const Sound& sound, const fs::path& file) {
  const Studio studio(file.parent_path());
  Samples samples;
  try {
    samples = render(sound, studio);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
  const double level = fromDecibels(sound.number("level", kEffectLevel));
  // The smaller factor wins, so a spiky sound ends up quieter than its level asks. For a level of
  // 0.1, a loudness of 0.05 asks for a factor of 2, but a peak of 0.5 allows only 0.7 / 0.5 = 1.4.
  amplify(samples, std::min(level / loudness(samples), kHighestPeak / peak(samples)));
  studio.encode(samples, file);
}

/// Gives every line spoken in the sound its take.
void findRecordings(Sound& sound, const Takes& takes, const std::string& name) {
  for (Sound& layer : sound.layers) findRecordings(layer, takes, name);
  if (sound.instrument != "speech") return;
  const Take& take = takes.find(sound.options.at("voice"), sound.text, name);
  sound.recording = take.file;
  sound.recordingFingerprint = take.fingerprint;
}

// Works on its own copy of the row, as the file name is taken off before the cookbook sees the
// rest. A row without words gets an empty name and fails the test of the ending.
Sound soundOf(Row row, const Cookbook& cookbook) {
  const std::string name = row.words.empty() ? "" : row.words.front();
  if (!name.ends_with(".mp3") && !name.ends_with(".ogg") && !name.ends_with(".wav"))
    throw SourceError(row.where, "a line begins with the name of an .mp3, .ogg or .wav file");
  row.words.erase(row.words.begin());
  return cookbook.expand(row);
}

Job soundJob(const Row& row, const Cookbook& cookbook, const Takes& takes) {
  // This comes first because it refuses a row without words, on which front() below would be
  // undefined.
  Sound sound = soundOf(row, cookbook);
  const std::string name = row.words.front();
  try {
    findRecordings(sound, takes, name);
  } catch (const std::runtime_error& error) {
    // Adds the place in the table, which the lookup of takes does not know.
    throw SourceError(row.where, error.what());
  }
  // The text holds kVersion, so raising it changes the text of every sound's job. The lambda
  // copies the sound and its name, since the job outlives this call.
  return {row.where, {name}, fmt::format("sound {} {}", kVersion, sound.describe()), [=](const fs::path& scratch) {
            bakeSound(sound, scratch / name);
          }};
}

/// How long each line's take may last for the sound to end in time, when all that it makes may last `seconds`.
void listLines(const Sound& sound, double seconds, const Row& row, std::vector<SpokenLine>& lines) {
  // What the sound plays is stretched by its speed and tempo, must end within its `within`, and is then placed at
  // its latest start and repeated.
  const std::vector<double> starts = sound.numbers("at");
  const double latestStart = starts.empty() ? 0 : std::ranges::max(starts);
  const double times = sound.number("times", 1);
  // For 10 s in all, a latest start at 2 s and two times, `every` 3 leaves 10 - 2 - 3 = 5 s for a
  // copy. Without `every` the copies lie end to end, and each has (10 - 2) / 2 = 4 s. Infinity
  // stays infinite through both.
  double treated = sound.has("every") ? seconds - latestStart - (times - 1) * sound.number("every")
                                      : (seconds - latestStart) / times;
  treated = std::min(treated, sound.number("within", std::numeric_limits<double>::infinity()));
  // Undoes the speeding up: 2 s at a speed of 1.5 leave room for a take of 3 s.
  const double played = treated * sound.number("speed", 1) * sound.number("tempo", 1);
  if (sound.instrument == "speech") {
    lines.push_back({.sound = row.words[0],
                     .recipe = row.words[1],
                     .voice = sound.options.at("voice"),
                     .words = sound.text,
                     .seconds = std::isfinite(played) ? std::optional(played) : std::nullopt});
    return;
  }
  // Layers start together at 0, so each has all the time that its parent may play.
  for (const Sound& layer : sound.layers) listLines(layer, played, row, lines);
}

}  // namespace
}  // namespace sound

// Starts from infinity, so a line has a limit only if a `within` on it or around it sets one. No
// takes are read, so this works before anything is recorded.
std::vector<SpokenLine> spokenLines(const fs::path& root) {
  const sound::Cookbook cookbook(root);
  std::vector<SpokenLine> lines;
  for (const Row& row : readTables(root, ".sounds"))
    sound::listLines(sound::soundOf(row, cookbook), std::numeric_limits<double>::infinity(), row, lines);
  return lines;
}

// The takes are read once for all rows. A spoken line without its recording stops the planning
// here, before any job runs.
void planSounds(const fs::path& root, Plan& plan) {
  const sound::Cookbook cookbook(root);
  const sound::Takes takes(root);
  for (const Row& row : readTables(root, ".sounds")) plan.push_back(sound::soundJob(row, cookbook, takes));
}

}  // namespace bake
