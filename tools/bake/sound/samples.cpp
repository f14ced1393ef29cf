/*
 * Measures, trims, stretches, mixes and loops sounds held as lists of samples. Times are given in
 * seconds and pass through samplesIn, so one rounding rule holds throughout. Work on the end of a
 * sound is done by reversing it, treating its start and reversing it back, which lets fadeIn and
 * withoutSilentStart serve both ends.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double kLoudnessWindow = 0.25;
// In decibels, so the threshold follows the sound: -46 is a factor of about 0.005, and a peak of
// 0.8 puts it near 0.004.
constexpr double kSilenceBelowPeak = -46;
/// Kept on either side of a trimmed sound, for the soft edge of a consonant.
constexpr double kMargin = 0.02;

void fadeIn(Samples& samples, double seconds) {
  const std::size_t count = std::min(samplesIn(seconds), samples.size());
  // The first sample is silenced and the gain grows evenly. With a count of 0 the loop is skipped,
  // and so is the division.
  for (std::size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / count;
}

Samples reversed(Samples samples) {
  std::ranges::reverse(samples);
  return samples;
}

}  // namespace

std::size_t samplesIn(double seconds) { return std::lround(std::max(seconds, 0.0) * kRate); }

double secondsOf(const Samples& samples) { return static_cast<double>(samples.size()) / kRate; }

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double peak(const Samples& samples) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

// The root mean square of the loudest quarter second. The energy of a sliding window gains each
// new sample and loses the one that leaves. A shorter sound is still divided by the full window,
// so it counts as quieter.
double loudness(const Samples& samples) {
  const std::size_t window = samplesIn(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

void amplify(Samples& samples, double factor) {
  for (float& sample : samples) sample *= factor;
}

void addAt(Samples& mix, const Samples& part, double seconds, double factor) {
  const std::size_t start = samplesIn(seconds);
  // The mix grows to hold the part but never shrinks.
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * factor;
}

Samples spedUp(const Samples& samples, double factor) {
  // With 0 the position would stand still and the loop would never end.
  if (factor <= 0) throw std::runtime_error("a speed must be above 0");
  Samples result;
  // Interpolation needs a following sample, so the walk stops before the last one. A factor of 2
  // halves the length and raises the pitch by an octave.
  for (double position = 0; position + 1 < samples.size(); position += factor) {
    const auto before = static_cast<std::size_t>(position);
    result.push_back(std::lerp(samples[before], samples[before + 1], position - before));
  }
  return result;
}

Samples withoutSilentStart(Samples samples) {
  const double threshold = peak(samples) * fromDecibels(kSilenceBelowPeak);
  const auto start = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > threshold; });
  // The margin is cut short where less than that precedes the start. If all is silent, `start` is
  // the end, and only the last 20 ms remain.
  samples.erase(samples.begin(), start - std::min<std::ptrdiff_t>(samplesIn(kMargin), start - samples.begin()));
  fadeIn(samples, kMargin / 2);
  return samples;
}

Samples withoutSilentEnd(Samples samples) { return reversed(withoutSilentStart(reversed(std::move(samples)))); }

Samples cutTo(const Samples& samples, double seconds) {
  Samples result(samplesIn(seconds));
  // A sound that is too short repeats from its beginning; it must not be empty unless the wanted
  // length is 0.
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = samples[i % samples.size()];
  fadeIn(result, 0.01);
  result = reversed(std::move(result));
  // The closing fade takes a quarter of the length, up to half a second: 0.25 s for 1 s, and 0.5 s
  // from 2 s on.
  fadeIn(result, std::min(seconds / 4, 0.5));
  return reversed(std::move(result));
}

Samples folded(const Samples& samples, double seconds) {
  Samples loop(std::max<std::size_t>(samplesIn(seconds), 1));
  // What rings on past the loop's end is added to its beginning: of 2.5 s folded into 2 s, the
  // last half second lands on the first. The minimum of one sample avoids a remainder by zero.
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
  return loop;
}

Samples blended(const Samples& samples, double seconds) {
  // At most half, so that the part faded out never overlaps the part faded in.
  const std::size_t overlap = std::min(samplesIn(seconds), samples.size() / 2);
  Samples loop(samples.begin(), samples.end() - overlap);
  for (std::size_t i = 0; i < overlap; ++i) {
    const double share = static_cast<double>(i) / overlap;
    // The tail fades out over the beginning. At i = 0 only the tail sounds, with the very sample
    // that follows the loop's last, so the seam is continuous. Square roots make the squared gains
    // add up to 1, which keeps the power of unrelated sounds even.
    loop[i] = loop[i] * std::sqrt(share) + samples[loop.size() + i] * std::sqrt(1 - share);
  }
  return loop;
}

}  // namespace bake::sound
