/*
 * Keeps a table of sound effects and one music track, and drives SDL_mixer from them. Starting an
 * effect only enters it in the table under a new id; `advance` later gives it a channel and
 * removes the effects that have ended, so it has to be called regularly. The table, the owner that
 * new effects are credited to and the music state all live in the one `mixer` object. Without a
 * device the same entries are made and removed, only with no sound attached.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/events.h"

namespace fw::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelsAtATime = 16;
// Also what `Mix_PlayChannel` returns on failure, so a failed start leaves the effect marked as
// having no channel.
constexpr int kNoChannel = -1;

using Sound = std::shared_ptr<Mix_Chunk>;

/// An effect gets its channel when the frame ends, so one that is paused at once is never heard.
struct Effect {
  Sound sound;  ///< null when there is nothing to hear
  const void* owner = nullptr;
  bool loops = false;
  bool paused = false;
  int channel = kNoChannel;
};

struct Mixer {
  bool hasDevice = false;
  EffectId lastId = 0;
  const void* owner = nullptr;
  std::map<EffectId, Effect> effects;
  // Weak, so that this cache keeps no sound alive; effects and `soundsOfOwner` hold the real
  // references.
  std::map<std::string, std::weak_ptr<Mix_Chunk>> decoded;
  std::map<const void*, std::set<Sound>> soundsOfOwner;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
  enum class Music { Stopped, Playing, Paused } music = Music::Stopped;
} mixer;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Finding no sound card, ALSA prints a page of its own. One line from us says it better.
void hushAlsa() {
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}

// The `error_code` overload does not throw on a file system error, so a path that cannot be
// examined counts as missing.
bool checkExists(const std::string& file) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(assets::pathOf(file), ignored)) return true;
  reportMissing(file);
  return false;
}

Sound decode(const std::string& file) {
  // The first request for a name adds an empty entry here, whose `lock` gives null just as that of
  // a freed sound does.
  if (Sound known = mixer.decoded[file].lock()) return known;
  // Left to close the file itself, the mixer forgets to when the file is damaged.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(assets::pathOf(file).c_str(), "rb"),
                                                                  SDL_RWclose);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source.get(), SDL_FALSE);
  if (!chunk) {
    reportMissing(file, Mix_GetError());
    return nullptr;
  }
  Sound sound(chunk, Mix_FreeChunk);
  mixer.decoded[file] = sound;
  return sound;
}

EffectId begin(const std::string& file, bool loops) {
  announce(Event::Sound, file);
  // The file is checked before the device, so a missing one is reported on a silent machine too.
  // The effect still gets an entry and an id, with a null sound.
  const Sound sound = checkExists(file) && mixer.hasDevice ? decode(file) : nullptr;
  if (sound) mixer.soundsOfOwner[mixer.owner].insert(sound);
  mixer.effects[++mixer.lastId] = {sound, mixer.owner, loops};
  return mixer.lastId;
}

/// A channel that has fallen silent stays its effect's until `advance` has noticed.
int freeChannel() {
  int channel = 0;
  // Goes by the table, not by what is playing. With channels 0 to 7 held and 8 allocated, it
  // settles on 8 and the pool grows to 24.
  while (std::ranges::any_of(mixer.effects, [&](const auto& entry) { return entry.second.channel == channel; })) {
    ++channel;
  }
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + kChannelsAtATime);
  return channel;
}

bool waitsForChannel(const Effect& effect) { return effect.sound && effect.channel == kNoChannel && !effect.paused; }

bool hasEnded(const Effect& effect) {
  if (effect.loops || effect.paused) return false;
  // A one-shot without a channel has no sound or failed to start, so it counts as over. This holds
  // only after `advance` has handed out channels; asked earlier, it would drop effects still
  // waiting for theirs.
  return effect.channel == kNoChannel || !Mix_Playing(effect.channel);
}

void setPaused(Effect& effect, bool paused) {
  effect.paused = paused;
  // An effect still waiting has only its flag changed, and `advance` passes it over until it is
  // resumed.
  if (effect.channel != kNoChannel) (paused ? Mix_Pause : Mix_Resume)(effect.channel);
}

void setPaused(EffectId id, bool paused) {
  if (const auto found = mixer.effects.find(id); found != mixer.effects.end()) setPaused(found->second, paused);
}

template <class Predicate>
void stopIf(Predicate doomed) {
  std::erase_if(mixer.effects, [&](const auto& entry) {
    const auto& [id, effect] = entry;
    if (!doomed(id, effect)) return false;
    // The channel is still reserved for this effect, so halting it cannot cut off another. It
    // comes before the erase, which may free the sound.
    if (effect.channel != kNoChannel) Mix_HaltChannel(effect.channel);
    return true;
  });
}

}  // namespace

EffectId play(const std::string& file) { return begin(file, false); }
EffectId loop(const std::string& file) { return begin(file, true); }
void pause(EffectId effect) { setPaused(effect, true); }
void resume(EffectId effect) { setPaused(effect, false); }

void stop(EffectId effect) {
  stopIf([effect](EffectId id, const Effect&) { return id == effect; });
}

void pauseEffects() {
  for (auto& [id, effect] : mixer.effects) setPaused(effect, true);
}

void resumeEffects() {
  for (auto& [id, effect] : mixer.effects) setPaused(effect, false);
}

void stopEffects() {
  stopIf([](EffectId, const Effect&) { return true; });
}

void playMusic(const std::string& file) {
  // Comes first because it sets the state to `Stopped`, which would otherwise overwrite `Playing`
  // below.
  stopMusic();
  announce(Event::Music, file);
  // A track that cannot be loaded counts as playing too, or the scenes would try it again every second.
  mixer.music = Mixer::Music::Playing;
  if (!checkExists(file) || !mixer.hasDevice) return;
  mixer.track.reset(Mix_LoadMUS(assets::pathOf(file).c_str()));
  if (!mixer.track || Mix_PlayMusic(mixer.track.get(), -1) != 0) reportMissing(file, Mix_GetError());
}

void pauseMusic() {
  if (mixer.music != Mixer::Music::Playing) return;
  mixer.music = Mixer::Music::Paused;
  if (mixer.track) Mix_PauseMusic();
}

void resumeMusic() {
  if (mixer.music != Mixer::Music::Paused) return;
  mixer.music = Mixer::Music::Playing;
  if (mixer.track) Mix_ResumeMusic();
}

void stopMusic() {
  mixer.music = Mixer::Music::Stopped;
  mixer.track.reset();
}

bool isMusicPlaying() { return mixer.music == Mixer::Music::Playing; }

void open() {
  if (mixer.hasDevice) return;
  // Must precede opening the device, since that is when ALSA would print its errors.
  hushAlsa();
  mixer.hasDevice = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  if (!mixer.hasDevice) warn(fmt::format("no sound device, so the game will be silent ({})", Mix_GetError()));
}

void close() {
  stopEffects();
  stopMusic();
  // Effects, music and owners hold the references to loaded audio, so all are dropped while the
  // device is still open.
  mixer.soundsOfOwner.clear();
  if (!std::exchange(mixer.hasDevice, false)) return;
  Mix_CloseAudio();
  Mix_Quit();
}

// The device keeps its own time, and no scene can tell when a single effect ends, so the seconds are not needed.
void advance(double /*seconds*/) {
  for (auto& [id, effect] : mixer.effects) {
    if (!waitsForChannel(effect)) continue;
    // If this fails, a one-shot is removed just below, while a loop stays in the table and is
    // tried again at the next call.
    effect.channel = Mix_PlayChannel(freeChannel(), effect.sound.get(), effect.loops ? -1 : 0);
  }
  stopIf([](EffectId, const Effect& effect) { return hasEnded(effect); });
}

void setOwner(const void* owner) { mixer.owner = owner; }

void releaseOwner(const void* owner) {
  // One-shots that are playing are left to finish; each holds its own reference, so the erase
  // below does not free its sound.
  stopIf([owner](EffectId, const Effect& effect) { return effect.owner == owner && (effect.loops || effect.paused); });
  mixer.soundsOfOwner.erase(owner);
}

int loopCount() {
  // Goes by the flags alone, so a loop with no sound counts too and the result is the same without
  // a device.
  const auto isHeard = [](const auto& entry) { return entry.second.loops && !entry.second.paused; };
  return static_cast<int>(std::ranges::count_if(mixer.effects, isHeard));
}

}  // namespace fw::audio
