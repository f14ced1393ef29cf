/*
 * Synthesizes one tone sample by sample from the options of a Sound. For each sample, glide reads
 * the pitch off its contour, bends it by the vibrato and advances a phase, which drives a plain
 * sine or, when vowels are given, a sawtooth mixed with noise and filtered by Mouth. A swell and
 * short fades at both ends set the volume. Mouth keeps filter state between calls, so samples must
 * be made in order, with one call each.
 */
#include "bake/sound/glide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kEdgeSeconds = 0.003;

constexpr std::size_t kFormants = 3;
constexpr std::array<double, kFormants> kFormantWeights = {1, 0.7, 0.25};
const std::map<std::string, std::array<double, kFormants>> kVowels = {
    {"ah", {900, 1350, 2900}}, {"eh", {650, 2100, 2950}}, {"ee", {360, 2700, 3300}},
    {"oh", {560, 950, 2800}},  {"oo", {380, 850, 2700}},  {"mm", {280, 300, 1200}},
};

/// The value of evenly spaced points, `progress` (0 to 1) of the way through them.
double along(const std::vector<double>& points, double progress) {
  // With three points, progress 0.75 gives position 1.5, halfway between the second and the third.
  // The list must not be empty; a single point holds throughout.
  const double position = progress * (points.size() - 1);
  const auto before = static_cast<std::size_t>(position);
  return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], position - before);
}

/// Three band-pass resonances that move from vowel to vowel.
class Mouth {
 public:
  explicit Mouth(const std::string& vowels) {
    for (const std::string& vowel : split(vowels, ',')) {
      if (!kVowels.contains(vowel)) throw std::runtime_error("no vowel \"" + vowel + "\"");
      // Each vowel adds one frequency to every formant, so the lists stay equally long and isOpen
      // need only ask the first.
      for (std::size_t i = 0; i < kFormants; ++i) formants_[i].hz.push_back(kVowels.at(vowel)[i]);
    }
  }

  bool isOpen() const { return !formants_[0].hz.empty(); }

  double shape(double buzz, double progress) {
    constexpr double kDamping = 0.18;
    double voice = 0;
    for (std::size_t i = 0; i < kFormants; ++i) {
      auto& [hz, low, band] = formants_[i];
      const double step = kTurn * along(hz, progress) / kRate;
      // `band` uses the `low` just updated, not the old one; updating both from old values would
      // add energy and could make the resonance grow.
      low += step * band;
      band += step * (buzz - low - kDamping * band);
      voice += kFormantWeights[i] * band;
    }
    return voice;
  }

 private:
  struct Formant {
    std::vector<double> hz;
    double low = 0;
    double band = 0;
  };
  std::array<Formant, kFormants> formants_;
};

/// A sawtooth with its drop rounded off, which keeps it from aliasing.
double sawtooth(double phase, double step) {
  // The edge is 1 at the drop and falls to 0 one step away from it. With step 0.01 and phase 0.995
  // it is 0.5, so the raw 0.99 is scaled by 0.75.
  const double edge = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
  return (2 * phase - 1) * (1 - edge * edge);
}

}  // namespace

Samples glide(const Sound& sound) {
  const std::vector<double> hz = sound.numbers("hz");
  if (hz.empty()) throw std::runtime_error("a glide needs hz=");
  // Without a swell the tone fades from full volume to nothing.
  const std::vector<double> swell = sound.has("swell") ? sound.numbers("swell") : std::vector{1.0, 0.0};
  std::vector<double> vibrato = sound.numbers("vibrato");
  // The two numbers are the rate in hertz and the depth in semitones; missing ones become 0, which
  // leaves the pitch alone.
  vibrato.resize(2);
  const double seconds = sound.number("seconds", 0.3);
  const double breath = sound.number("breath");
  Mouth mouth(sound.has("vowel") ? sound.options.at("vowel") : "");
  // The generator starts from its fixed default seed, so the same options give the same noise on
  // every bake.
  std::minstd_rand chance;

  Samples samples(samplesIn(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    // Stays below 1, as the last sample begins before the end of the sound.
    const double progress = time / seconds;
    const double step = along(hz, progress) * std::exp2(vibrato[1] / 12 * std::sin(kTurn * vibrato[0] * time)) / kRate;
    // Adding up steps, rather than computing the phase from the time, keeps the wave continuous
    // while the pitch moves.
    phase = std::fmod(phase + step, 1);
    const double noise = 2.0 * chance() / chance.max() - 1;
    const double tone = mouth.isOpen() ? mouth.shape(std::lerp(sawtooth(phase, step), noise, breath), progress)
                                       : std::sin(kTurn * phase);
    // The nearer end decides: the volume climbs from 0 in the first 3 ms and falls again in the
    // last 3.
    const double edge = std::min({1.0, time / kEdgeSeconds, (seconds - time) / kEdgeSeconds});
    // The swell is squared, so a value of 0.5 plays at a quarter of the amplitude.
    samples[i] = tone * edge * std::pow(along(swell, progress), 2);
  }
  return samples;
}

}  // namespace bake::sound
