/*
 * Checks the audio engine by listening to the mixer's output. The fixture writes WAV files of
 * constant level, opens a device without hardware and hooks in after the mixer; heard() then
 * returns a number that is the sum of the levels now playing. The hook runs on the mixer's thread
 * and shares atomics with the test. Files that cannot be played are collected from the event
 * stream in `missing`.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/scene/director.h"
#include "frame/sound_action.h"
#include "scratch_folder.h"

namespace fw {
namespace {

using testing::ElementsAre;

/// A mono WAV file that holds one level throughout, so that the mixer's output tells which sounds are playing.
std::string steadyWave(std::int16_t level, double seconds) {
  constexpr std::uint32_t kRate = 44100;
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::string bytes;
  // Appends each number in the byte width of its type, so the types passed below set the layout of
  // the header. WAV is little-endian, and the bytes go out in the machine's own order.
  const auto put = [&](auto... numbers) { (bytes.append(reinterpret_cast<char*>(&numbers), sizeof numbers), ...); };
  bytes += "RIFF";
  // A sample takes two bytes. For 0.05 s there are 2205 samples, so 4410 bytes of data and 4446
  // here.
  put(36 + 2 * samples);
  bytes += "WAVEfmt ";
  put(16, std::int16_t{1}, std::int16_t{1}, kRate, 2 * kRate, std::int16_t{2}, std::int16_t{16});
  bytes += "data";
  put(2 * samples);
  for (std::uint32_t i = 0; i < samples; ++i) put(level);
  return bytes;
}

// A power of ten apart, so that a sum names its parts: 11000 is the music and one short sound.
// Sums must stay below 32767, where 16-bit samples clip.
constexpr int kLong = 100;
constexpr int kShort = 1000;
constexpr int kMusic = 10000;

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    folder.write("long.wav", steadyWave(kLong, 20));
    folder.write("short.wav", steadyWave(kShort, 0.05));
    folder.write("music.wav", steadyWave(kMusic, 1));
    assets::setFolder(folder.path());
    observeEvents([this](Event event, std::string_view text) {
      if (event == Event::Missing) missing.emplace_back(text);
    });
  }

  // The observer holds `this`, and the mixer's thread writes to the members below, so both are
  // shut off while the fixture still exists.
  ~AudioTest() override {
    observeEvents(nullptr);
    audio::close();
    audio::setOwner(nullptr);
    SDL_Quit();
  }

  void openDevice(const char* driver = "dummy") {
    // The override priority makes this driver win over one named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    audio::open();
    Mix_SetPostMix(listen, this);
  }

  /// Ends the frame, lets that many buffers of 23 ms be mixed, and gives the level of the last.
  int heard(int buffers = 2) {
    audio::advance(1.0 / 60);
    // More than one buffer by default, since the first to finish may have been begun before the
    // change.
    for (const int enough = buffersMixed + buffers; buffersMixed < enough;) SDL_Delay(2);
    return level;
  }

  static void listen(void* self, Uint8* stream, int /*length*/) {
    auto& test = *static_cast<AudioTest*>(self);
    test.level = *reinterpret_cast<std::int16_t*>(stream);
    test.everLoud = test.everLoud || test.level != 0;
    // Counted last, so that whoever sees the new count also sees the level of that buffer.
    ++test.buffersMixed;
  }

  ScratchFolder folder;
  std::vector<std::string> missing;
  std::atomic<int> level = 0;
  std::atomic<int> buffersMixed = 0;
  std::atomic<bool> everLoud = false;
};

TEST_F(AudioTest, AnEffectPausedAtOnceIsSilentUntilResumed) {
  openDevice();
  const audio::EffectId rubbing = audio::loop("short.wav");
  // Over two buffers pass without advance(), so a loop that sounded before the end of its frame
  // would be caught.
  SDL_Delay(60);
  audio::pause(rubbing);
  heard();
  EXPECT_FALSE(everLoud);
  audio::resume(rubbing);
  EXPECT_EQ(heard(6), kShort);
}

TEST_F(AudioTest, ASoundActionIsCutOffWhenItEndsOrIsStopped) {
  openDevice();
  auto first = std::make_unique<Scene>();
  Node* endsByItself = first->add<Node>();
  Node* stopped = first->add<Node>();
  director::replace(std::move(first));
  const auto play = [](int frames) {
    while (frames-- > 0) director::step(1.0 / 60);
  };
  play(1);
  endsByItself->run(SoundAction::create("long.wav", 1));
  stopped->run(SoundAction::create("long.wav", 5));
  // 55 frames are 0.92 s, short of the first action's second; ten more make 1.08 s. The file
  // itself lasts 20 s, so the silence comes from the cut. heard() does not step the director, so
  // action time stands still meanwhile.
  play(55);
  EXPECT_EQ(heard(), 2 * kLong);
  play(10);
  EXPECT_EQ(heard(), kLong);
  stopped->stopActions();
  EXPECT_EQ(heard(), 0);
  director::shutDown();
}

TEST_F(AudioTest, EffectsOverlapWithoutLimit) {
  openDevice();
  // Far more than the eight channels that SDL_mixer starts with.
  for (int i = 0; i < 40; ++i) audio::play("long.wav");
  EXPECT_EQ(heard(), 40 * kLong);
}

TEST_F(AudioTest, ADeadIdCannotTouchTheEffectThatTookItsChannel) {
  openDevice();
  const audio::EffectId dead = audio::play("short.wav");
  // Six buffers are about 138 ms, enough for the 50 ms sound to end and free its channel.
  heard(6);
  ASSERT_EQ(heard(), 0);
  EXPECT_NE(audio::play("long.wav"), dead);
  heard();
  for (const audio::EffectId id : {dead, audio::EffectId{0}}) {
    audio::pause(id);
    audio::stop(id);
  }
  EXPECT_EQ(heard(), kLong);
}

TEST_F(AudioTest, PausingAndStoppingAllSparesTheMusicAndLaterEffects) {
  openDevice();
  audio::playMusic("music.wav");
  audio::loop("short.wav");
  EXPECT_EQ(heard(), kMusic + kShort);
  audio::pauseEffects();
  audio::play("long.wav");
  EXPECT_EQ(heard(), kMusic + kLong);
  audio::stopEffects();
  // Resuming must not bring back the loop that was paused when everything was stopped.
  audio::resumeEffects();
  EXPECT_EQ(heard(), kMusic);

  audio::pauseMusic();
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_EQ(heard(), 0);
  audio::playMusic("music.wav");
  EXPECT_EQ(heard(), kMusic);
}

TEST_F(AudioTest, LoopsEndWithTheirOwnerButAVoiceFinishes) {
  openDevice();
  // Only the addresses matter: each stands for one owner.
  const int scenes[2] = {};
  audio::setOwner(&scenes[0]);
  audio::loop("short.wav");
  audio::play("long.wav");
  audio::setOwner(&scenes[1]);
  audio::loop("short.wav");
  EXPECT_EQ(heard(), 2 * kShort + kLong);
  audio::releaseOwner(&scenes[0]);
  EXPECT_EQ(heard(), kShort + kLong);
}

TEST_F(AudioTest, PlaysTheBakedSounds) {
  assets::setFolder(ASSETS_FOLDER);
  openDevice();
  audio::play("cheer.mp3");
  // A recording may open with silence, so this listens for nearly half a second and asks only
  // whether anything was heard.
  heard(20);
  EXPECT_TRUE(everLoud);
  audio::playMusic("background_music_01.mp3");
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(AudioTest, ADamagedFileIsReportedOnce) {
  openDevice();
  folder.write("damaged.mp3", "not a sound");
  audio::play("damaged.mp3");
  audio::loop("damaged.mp3");
  EXPECT_EQ(heard(), 0);
  EXPECT_THAT(missing, ElementsAre("damaged.mp3"));
}

// Without a device no buffer is mixed, so heard() would wait for ever; this test asks the engine's
// own records instead. A paused loop is not counted, but is kept and counts again once resumed.
TEST_F(AudioTest, WithoutADeviceItSaysSoAndKeepsItsBooks) {
  testing::internal::CaptureStderr();
  openDevice("unplugged");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no sound device"));

  audio::playMusic("music.wav");
  const audio::EffectId first = audio::loop("short.wav");
  audio::loop("short.wav");
  audio::play("absent.mp3");
  audio::pause(first);
  audio::advance(60);
  EXPECT_EQ(audio::loopCount(), 1);
  audio::resume(first);
  EXPECT_EQ(audio::loopCount(), 2);
  EXPECT_TRUE(audio::isMusicPlaying());
  EXPECT_THAT(missing, ElementsAre("absent.mp3"));
}

}  // namespace
}  // namespace fw
