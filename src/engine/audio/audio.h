#pragma once

#include <cstdint>
#include <string>

/// One music track and any number of effects. With no sound device it is silent, with the same ids and timing.
namespace fw::audio {

/// Never 0 and never reused. Acting on 0, or on an effect that has ended, is harmless.
using EffectId = std::uint32_t;

EffectId play(const std::string& file);
/// Plays until it is stopped, or its scene goes away.
EffectId loop(const std::string& file);
void pause(EffectId effect);
void resume(EffectId effect);
void stop(EffectId effect);

// These touch the effects that exist now, paused ones included, and never the music.
void pauseEffects();
void resumeEffects();
void stopEffects();

/// Loops, in place of whatever track was playing.
void playMusic(const std::string& file);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// Paused music is not playing.
bool isMusicPlaying();

// For hosts and the director.

/// Opens the sound device. Without one it says so once; a host that wants silence does not call it.
void open();
void close();
/// Lets game time pass, so that effects end.
void advance(double seconds);
/// Effects started from now on belong to `owner`.
void setOwner(const void* owner);
/// Stops the owner's looping and paused effects, and lets go of the sounds that only it used.
void releaseOwner(const void* owner);
/// How many looping effects can be heard.
int loopCount();

}  // namespace fw::audio
