/*
 * Bakes one-line tables of sounds, particles, fonts and copied files and checks the baked files or
 * the complaint. Bakery writes a table into its own folder, plans all the kinds together and runs
 * the plan. Files from earlier calls stay in place, so a recipe baked first is there for the sound
 * table that follows. Baked sounds are read back as samples and measured.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "bake/files.h"
#include "bake/runner.h"
#include "bake/sound/samples.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sources of its own, with one picture for particles to use.
struct Bakery {
  TemporaryFolder sources{fs::temp_directory_path()};
  fs::path output = sources.path() / "baked";

  void bake(const std::string& name, const std::string& text) const {
    writeFile(sources.path() / name, text);
    // The picture's job goes in before the particles are planned, so that texture=dot.png names
    // something the bake makes, unlike lost.png.
    Plan plan = {{{}, {"dot.png"}, "", [](const fs::path& scratch) { writeFile(scratch / "dot.png", ""); }}};
    planParticles(sources.path(), plan);
    planSounds(sources.path(), plan);
    planCopies(sources.path(), plan);
    run(plan, {.output = output, .cache = sources.path() / "cache"});
  }

  sound::Samples wave(const std::string& name) const {
    // The samples start after 44 bytes of WAV header, and each takes 2 bytes.
    constexpr std::size_t kHeader = 44;
    const std::string bytes = readFile(output / name);
    std::vector<std::int16_t> values((bytes.size() - kHeader) / 2);
    std::memcpy(values.data(), bytes.data() + kHeader, values.size() * 2);
    sound::Samples samples(values.begin(), values.end());
    // Brings 16-bit values into the range from -1 to 1, in which the levels below are given.
    sound::amplify(samples, 1.0 / 32768);
    return samples;
  }
};

TEST(BakeTables, AFaultIsReportedWithItsFileAndLine) {
  const struct {
    std::string file, secondLine, complaint;
  } kFaults[] = {
      {"a.sounds", "a.mp3 speech \"Hello", "not closed"},
      {"a.sounds", "a.flac glide hz=400", ".mp3"},
      {"a.sounds", "a.mp3 kazoo", "kazoo"},
      {"a.sounds", "a.mp3 glide herz=400", "herz"},
      {"a.sounds", "a.mp3 glide hz=high", "not a number"},
      {"a.sounds", "a.mp3 glide hz=400 swell=0", "silent"},
      {"a.sounds", "a.mp3 glide hz=400 seconds=2 within=1", "cannot fit"},
      {"a.sounds", "a.mp3 synth \"1 sine 400; true\"", "sox failed"},
      {"a.particles", "a.plist fog", "fog"},
      {"a.particles", "a.plist a.plist", "itself"},
      {"a.particles", "a.plist texture=lost.png", "lost.png"},
      {"a.particles", "a.plist texture=dot.png colours=#12345", "#12345"},
      {"a.particles", "a.plist texture=dot.png sped=3", "sped"},
      {"a.fonts", "a.ttf /nowhere/a.ttf", "not installed"},
      {"a.plist", "<plist></dict>", "mismatch"},
  };
  for (const auto& fault : kFaults)
    EXPECT_THAT([&] { Bakery().bake(fault.file, "\n" + fault.secondLine + "\n"); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr(fault.file + ":2: "), HasSubstr(fault.complaint))));
}

TEST(BakeTables, AParticleListOverridesItsFamily) {
  const Bakery bakery;
  // The indented line carries on the entry of a.plist, so its speed of 9 replaces the 5 of rain,
  // while life comes from rain unchanged.
  bakery.bake("a.particles", "rain texture=dot.png speed=5 life=2\na.plist rain\n  speed=9\n");
  pugi::xml_document list;
  ASSERT_TRUE(list.load_file((bakery.output / "a.plist").c_str()));
  // Takes the element after the key as a number. The sum runs over all matches, so a speed written
  // twice would give 14 and fail.
  EXPECT_EQ(pugi::xpath_query("sum(//key[.='speed']/following-sibling::*[1])").evaluate_number(list), 9);
  EXPECT_EQ(pugi::xpath_query("sum(//key[.='life']/following-sibling::*[1])").evaluate_number(list), 2);
}

TEST(BakeTables, ASoundFollowsChangesToItsRecipe) {
  const Bakery bakery;
  bakery.bake("a.recipes", "hum seconds=1\n  glide hz=300 seconds=$seconds\n");
  bakery.bake("a.sounds", "a.wav hum seconds=0.5\n");
  EXPECT_NEAR(sound::secondsOf(bakery.wave("a.wav")), 0.5, 0.001);
  // Only the recipe is written again. The table from the call before still asks for 0.5 s, and
  // twice that makes 1 s.
  bakery.bake("a.recipes", "hum seconds=1\n  glide hz=300 seconds=$seconds times=2\n");
  EXPECT_NEAR(sound::secondsOf(bakery.wave("a.wav")), 1, 0.001);
}

TEST(BakeTables, SoundsAreLevelledAndLoopedAsAsked) {
  const Bakery bakery;
  bakery.bake("a.sounds", R"(
quiet.wav   synth "1 sine 300 gain -40" level=-20
loud.wav    synth "1 sine 300" level=0
loop.wav    synth "1 sine 100.25" blend=0.2
)");
  // A level of -20 dB is 10 to the power -1, or 0.1, although the tone came in far quieter.
  EXPECT_NEAR(sound::loudness(bakery.wave("quiet.wav")), 0.1, 0.005);
  // Level 0 would ask for a loudness of 1, but the peak has to stay below 0.75.
  EXPECT_LT(sound::peak(bakery.wave("loud.wav")), 0.75);
  const sound::Samples loop = bakery.wave("loop.wav");
  // After 100.25 turns the tone would end a quarter turn from where it began, with a jump at the
  // seam. The blend has to close that gap.
  EXPECT_NEAR(loop.front(), loop.back(), 0.005);
}

}  // namespace
}  // namespace bake
