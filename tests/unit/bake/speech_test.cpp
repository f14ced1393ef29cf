/*
 * Checks how recorded speech becomes sounds: takes are trimmed and placed in the bake, and a line
 * without a usable take stops it. RecordedSources makes tones with sox in place of a voice, lists
 * them as takes and bakes a sound table against them. A test has to record before it bakes, since
 * the bake reads the list and the audio from disk. The last test needs no audio, as it only asks
 * which lines are to be spoken and how long they may last.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <cstring>
#include <functional>

#include "bake/files.h"
#include "bake/runner.h"
#include "bake/sound/samples.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kLine = "Once upon a time there was a princess.";

// Starts sox directly, without a shell, so paths and words need no quoting. A failed assertion
// ends only this helper, and the calling test goes on with its failure noted.
void runSox(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "sox");
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which must not change until the child has
  // started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawnp(&child, "sox", nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Zero means that sox ended by itself with exit code 0. A signal or an error code gives another
  // value.
  ASSERT_EQ(status, 0);
}

/// Sources with a voice's takes, as the recording command leaves them.
struct RecordedSources {
  TemporaryFolder sources{fs::temp_directory_path()};
  fs::path output = sources.path() / "baked";
  // Grows by one line with each take, and record() writes it out whole each time.
  std::string list;

  /// A take of `seconds` of a voice-like tone, with a moment of silence around it, as a voice's file has.
  void record(const std::string& words, double seconds, const std::string& sounds = "a.wav", double volume = 0.5) {
    // Takes share this one file, so a later recording replaces the sound of an earlier one.
    const std::string file = "narrator/take.flac";
    fs::create_directories((sources.path() / "voice" / file).parent_path());
    // The padding adds 0.7 s, so a take of 1.5 s is a file of 2.2 s.
    runSox({"-n", "-r", "22050", "-b", "16", (sources.path() / "voice" / file).string(), "synth",
            std::to_string(seconds), "sine", "220", "vol", std::to_string(volume), "pad", "0.3", "0.4"});
    // The length is given as 1 whatever the tone lasts, so the durations checked below come from
    // the audio itself.
    list += fmt::format("{} narrator \"{}\" said=\"{}\" length=1 for={}\n", file, words, words, sounds);
    writeFile(sources.path() / "voice" / "takes.takes", list);
  }

  void bake(const std::string& table) const {
    // The recipe has the table's name for the voice, and $text takes the quoted words of the line
    // in the table.
    writeFile(sources.path() / "a.recipes", "narrator level=-14\n  speech \"$text\" voice=narrator\n");
    writeFile(sources.path() / "a.sounds", table);
    Plan plan;
    planSounds(sources.path(), plan);
    run(plan, {.output = output, .cache = sources.path() / "cache"});
  }

  double seconds(const std::string& name) const {
    // A WAV file here has 44 bytes of header and then 2 bytes for each sample of its single
    // channel.
    constexpr std::size_t kHeader = 44;
    return (fs::file_size(output / name) - kHeader) / 2.0 / sound::kRate;
  }
};

TEST(BakeSpeech, ALineIsItsTakeWithoutTheSilenceAroundItNeverHurried) {
  RecordedSources studio;
  studio.record(kLine, 1.5);
  studio.bake(fmt::format("a.wav narrator \"{}\" within=1.6\n", kLine));
  // Of the 0.7 s of silence about 0.05 s is left. The limit of 1.6 s is wide enough, so the speech
  // keeps its pace.
  EXPECT_NEAR(studio.seconds("a.wav"), 1.55, 0.02);
}

TEST(BakeSpeech, ANewTakeBakesItsSoundAgain) {
  RecordedSources studio;
  studio.record(kLine, 1);
  studio.bake(fmt::format("a.wav narrator \"{}\"\n", kLine));
  // Drops the old entry, so the same words have one take in the list. The table does not change,
  // and only the new recording can make the sound longer.
  studio.list.clear();
  studio.record(kLine, 2);
  studio.bake(fmt::format("a.wav narrator \"{}\"\n", kLine));
  EXPECT_NEAR(studio.seconds("a.wav"), 2.05, 0.02);
}

// Never a silent, cut or stale line in the game: the bake stops and says which sound, which words and what to run.
TEST(BakeSpeech, ALineWithoutAGoodTakeStopsTheBake) {
  // Each case prepares its studio in its own way and names the complaint it expects. The too long
  // take is 2.5 s of tone against a limit of 2 s, and the silent one is recorded at volume 0.
  const struct {
    const char* fault;
    std::function<void(RecordedSources&)> record;
    std::string line, complaint;
  } kFaults[] = {
      {"no take", [](RecordedSources&) {}, kLine, "has no recording"},
      {"caption changed", [](RecordedSources& studio) { studio.record("Once upon a time.", 1); }, kLine,
       "the one made for it says \"Once upon a time.\""},
      {"another voice's take", [](RecordedSources& studio) { studio.record(kLine, 1, "b.wav"); },
       std::string("Long ago there was a princess."), "has no recording"},
      {"file gone",
       [](RecordedSources& studio) {
         studio.record(kLine, 1);
         fs::remove(studio.sources.path() / "voice/narrator/take.flac");
       },
       kLine, "is missing"},
      {"unreadable",
       [](RecordedSources& studio) {
         studio.record(kLine, 1);
         writeFile(studio.sources.path() / "voice/narrator/take.flac", "not a recording");
       },
       kLine, "cannot be read"},
      {"silent", [](RecordedSources& studio) { studio.record(kLine, 1, "a.wav", 0); }, kLine, "is silent"},
      {"too long", [](RecordedSources& studio) { studio.record(kLine, 2.5); }, kLine, "cannot fit within 2 s"},
  };
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.fault);
    // A new studio for each fault keeps the takes and the cache of one case out of the next.
    RecordedSources studio;
    fault.record(studio);
    EXPECT_THAT([&] { studio.bake(fmt::format("\na.wav narrator \"{}\" within=2\n", fault.line)); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr("a.sounds:2: a.wav: "), HasSubstr(fault.complaint),
                                                 HasSubstr(fault.line), HasSubstr("tools/voice/record"))));
  }
}

TEST(BakeSpeech, EachLineIsListedWithTheLongestItsTakeMayLast) {
  const TemporaryFolder sources(fs::temp_directory_path());
  // The speed of 1.25 and tempo of 0.8 in praise multiply to 1, so they leave the allowed time as
  // it is.
  writeFile(sources.path() / "a.recipes", R"(
narrator
  speech "$text" voice=narrator
praise
  narrator "$text" speed=1.25 tempo=0.8 within=10
cheer
  praise "Hooray!" at=0.5,1
  praise "Yay!" times=2 every=0.5
)");
  // Slow has 2 s at half tempo, which leaves 1 s for the take. In cheer, Hooray starts for the
  // last time at 1 s and has 3 - 1 = 2 s, and the second Yay starts at 0.5 s and has 2.5 s. Free
  // sets no limit and gets no number.
  writeFile(sources.path() / "a.sounds", R"(
story.mp3 narrator "Once upon a time." within=3
slow.mp3  praise "Well done!" tempo=0.5 within=2
cheer.mp3 cheer within=3
free.mp3  narrator "The end."
)");
  const std::vector<SpokenLine> lines = spokenLines(sources.path());
  // The loop below takes its length from lines and indexes kExpected with it, so a wrong count has
  // to stop here.
  ASSERT_EQ(lines.size(), 5u);
  const struct {
    std::string sound, recipe, words;
    std::optional<double> seconds;
  } kExpected[] = {
      {"story.mp3", "narrator", "Once upon a time.", 3},
      {"slow.mp3", "praise", "Well done!", 1},
      {"cheer.mp3", "cheer", "Hooray!", 2},
      {"cheer.mp3", "cheer", "Yay!", 2.5},
      {"free.mp3", "narrator", "The end.", std::nullopt},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(kExpected[i].words);
    EXPECT_EQ(lines[i].sound, kExpected[i].sound);
    // This is the recipe named in the sound table, even where the words stand deeper, as in cheer.
    EXPECT_EQ(lines[i].recipe, kExpected[i].recipe);
    EXPECT_EQ(lines[i].voice, "narrator");
    EXPECT_EQ(lines[i].words, kExpected[i].words);
    // Both must have a number or both must lack one before they are read below.
    ASSERT_EQ(lines[i].seconds.has_value(), kExpected[i].seconds.has_value());
    if (lines[i].seconds) {
      EXPECT_NEAR(*lines[i].seconds, *kExpected[i].seconds, 1e-9);
    }
  }
}

}  // namespace
}  // namespace bake
