#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int kRate = 44100;

/// One channel at kRate; full scale is 1.
using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);
double secondsOf(const Samples& samples);
double fromDecibels(double decibels);

double peak(const Samples& samples);
/// The RMS of the loudest quarter of a second.
double loudness(const Samples& samples);

void amplify(Samples& samples, double factor);
/// Adds `part` from `seconds` on, lengthening the mix as needed.
void addAt(Samples& mix, const Samples& part, double seconds, double factor = 1);

/// Plays it faster and higher, like a tape.
Samples spedUp(const Samples& samples, double factor);
Samples withoutSilentStart(Samples samples);
Samples withoutSilentEnd(Samples samples);
/// Repeats or cuts it to that length, fading in and out.
Samples cutTo(const Samples& samples, double seconds);

/// A loop of that length, for rhythms and music: whatever rings on past its end is heard over its start.
Samples folded(const Samples& samples, double seconds);
/// A loop of a steady sound: its last `seconds` are cross-faded into its start.
Samples blended(const Samples& samples, double seconds);

}  // namespace bake::sound
