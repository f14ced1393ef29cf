/*
 * Plays scripts against a small toy activity and checks the verdict, the printed events and the
 * errors. The fixture fills a scratch folder with empty sounds and shared steps and registers the
 * toy once for each flaw, so the script's activity line picks the flaw. A run captures both output
 * streams around runScript. The options then switch on rough play with a seed, following the hint
 * hand, copying it from a distance, and filming or timing, mostly over the same steps.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "drive/run.h"
#include "drive/toy_activity.h"
#include "engine/core/assets.h"
#include "frame/scenes.h"
#include "scratch_folder.h"

namespace fw::drive {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Events are what the run printed to standard output, and errors what it printed to standard
// error.
struct Outcome {
  bool held;
  std::string events;
  std::string errors;
};

class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    for (const char* sound : {"background_music_01.mp3", "hum.mp3", "well done.mp3"}) folder.write(sound, "");
    assets::setFolder(folder.path());
    // The number in the script is the flaw's value, so activity 1 1 is the toy without a flaw. The
    // loop needs None to be the first value and Leaks the last of an unbroken row.
    for (int flaw = ToyActivity::None; flaw <= ToyActivity::Leaks; ++flaw) {
      // The flaw is captured by value, since the maker is called long after the loop is over.
      defineActivity(1, flaw, [flaw] { return std::make_unique<ToyActivity>(static_cast<ToyActivity::Flaw>(flaw)); });
    }
    // This toy's hand points to the wrong place, which only the runs that follow hints notice.
    defineActivity(3, 1, [] { return std::make_unique<ToyActivity>(ToyActivity::HintMisses, 3, 1); });
    // One drop is a drag, its praise and a pause. The second file repeats it as often as the toy
    // needs, so tests can finish the activity with one include.
    folder.write("steps/drop.steps", "drag @tool.png @\"the target.png\"\nexpect sound well done.mp3\nwait 1\n");
    folder.write("steps/all.steps", fmt::format("repeat {}\ninclude drop.steps\nend\n", ToyActivity::kDrops));
  }

  static Outcome runFile(const std::string& path, const Options& options = {}) {
    // Capturing starts before the run and ends in the return below, so that several runs in one
    // test keep their output apart.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool held = runScript(path, options);
    return {held, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  }

  Outcome run(const std::string& script, const Options& options = {}) {
    // The script is always saved as toy.play, and that is the name the expected errors begin with.
    return runFile(folder.write("toy.play", script), options);
  }

  Outcome runRoughly(ToyActivity::Flaw flaw, std::uint32_t seed) {
    // Nothing.png is not on screen, and back would leave the activity. Rough play that took these
    // last lines literally would fail or quit, which the test of the flawless toy rules out. The
    // plus sign turns the flaw into a plain number for the text.
    return run(fmt::format("activity 1 {}\ninclude steps/all.steps\nshown nothing.png\ntap 150 850\nback\n", +flaw),
               {.roughSeed = seed});
  }

  ScratchFolder folder;
};

TEST_F(DriverTest, PlaysAScriptThatHolds) {
  // The store is preset to 4, so the 5 expected later has to come from finishing the activity.
  // Clear.png is hidden, so the back inside its if is skipped, and count quit 0 confirms that.
  // Never sound hum.mp3 holds near the end although the hum played at 0.03, so it does not judge
  // the whole run as count does.
  const Outcome outcome = run(R"(
    preset SubLevelUnlock_1,2 4
    activity 1 1  # the sound toy
    expect scene ToyActivity
    hidden clear.png
    hidden parked.png
    hidden covered.png
    down 100 100
    expect loops 1 within 0
    rub 300 300 40 20 1
    nodes
    size tool.png 100 100
    shot )" + folder / "shot.png" +
                              R"(
    up
    expect loops 0 within 0
    wait 1
    mark
    if shown clear.png
      back
    end
    if shown tool.png
      include steps/all.steps
    end
    expect store SubLevelUnlock_1,2 5 within 2.5
    count sound well done.mp3 12
    steady
    monkey 60
    count quit 0
    back
    never sound hum.mp3
    expect quit)");
  EXPECT_TRUE(outcome.held) << outcome.errors;
  // These four bytes open a PNG file, so the shot was really drawn.
  EXPECT_THAT(folder.read("shot.png"), testing::StartsWith("\x89PNG"));
  EXPECT_THAT(outcome.events, HasSubstr("\n0.03 sound hum.mp3\n"));
  // The tool is still held here and follows the rub around (300, 300): 281 is 19 away, within the
  // 20 asked for.
  EXPECT_THAT(outcome.events, HasSubstr("\n1.28 node 300 281 100 100 255 shown tool.png\n"));
}

TEST_F(DriverTest, FailsAtTheLineThatIsFalseOrUnreadable) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"activity 1 1\nexpect scene Toy", "toy.play:2: expected scene Toy within 10 s, but the last were ToyActivity"},
      {"activity 1 1\ntap 1 1\nexpect scene ToyActivity", "toy.play:3: expected scene"},
      {"activity 1 1\ndrag 100 100 500 500\nexpect sound well done.mp3 within 0.1", "toy.play:3: expected sound"},
      {"activity 1 1\ntap 100 100\nnever sound hum.mp3", "toy.play:3: expected no sound"},
      {"activity 1 1\ntap 100 100\ncount sound hum.mp3 2", "toy.play:3: expected 2 of sound hum.mp3, but counted 1"},
      {"activity 1 1\ndown 100 100\nexpect loops 0", "toy.play:3: expected 0 looping sounds, but heard 1"},
      {"activity 1 1\nshown clear.png", "toy.play:2: expected clear.png on screen"},
      {"activity 1 1\nhidden tool.png", "toy.play:2: expected tool.png hidden"},
      {"activity 1 1\nsize tool.png 90 100", "toy.play:2: expected tool.png to be 90 x 100, but it is 100 x 100"},
      {"activity 1 1\nsize clear.png 1 1", "toy.play:2: expected clear.png on screen"},
      {"activity 1 1\nsize tool.png 90", "toy.play:2: expected `size IMAGE W H`"},
      {"activity 1 5\nmark\nwait 30\nsteady", "toy.play:4: expected no growth"},
      {"activity 1 2\ntap 100 100\nwait 1\ninclude steps/all.steps", "drop.steps:1: expected tool.png on screen"},
      {"activity 1 4\ntap 1 1", "toy.play:1: the game died"},
      {"activity 2 1", "toy.play:1: expected every asset"},
      {"activity 1 1\nwiat 1", "toy.play:2: expected a command"},
      {"activity 1 1\ntap 100", "toy.play:2: expected `tap POINT`"},
      {"activity 1 1\nwait 1s", "toy.play:2: expected `wait S`"},
      {"activity 1 1\nwait -1", "toy.play:2: expected `wait S`"},
      {"activity 1 1\nup 1 1", "toy.play:2: expected `up`"},
      {"activity 1 1\nexpect noise x", "toy.play:2: \"noise\" is no kind"},
      {"activity 1 1\nrepeat 2\nup", "toy.play:2: expected an `end`"},
      {"activity 1 1\nend", "toy.play:2: this `end` closes nothing"},
      {"activity 1 1\ninclude absent.steps", "toy.play:2: cannot read"},
      {"include toy.play", "toy.play:1: the includes go round"},
      {"activity 1 1\nseed 2", "toy.play:2: this belongs before the start"},
      {"activity 1 1\nlaunch", "toy.play:2: expected one start"},
      {"activity 1 6", "toy.play:1: expected `activity C A`"},
      {"wait 1", "toy.play:1: expected a start"},
      {"", "toy.play:1: expected a start"},
  };
  for (const auto& [script, error] : cases) {
    const Outcome outcome = run(script);
    EXPECT_FALSE(outcome.held) << script;
    // Only part of the text is compared, so an error may say more than the case quotes.
    EXPECT_THAT(outcome.errors, HasSubstr(error));
  }
}

TEST_F(DriverTest, RoughPlayFinishesASoundActivityWithoutLeavingIt) {
  // A seed fixes the rough moves, so a failure can be repeated with the same number.
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const Outcome outcome = runRoughly(ToyActivity::None, seed);
    EXPECT_TRUE(outcome.held) << outcome.errors;
    EXPECT_THAT(outcome.events, Not(HasSubstr("quit")));
  }
}

TEST_F(DriverTest, RoughPlayFindsFlawsAndLeavesAScriptThatReplaysThem) {
  // The faults are told apart by how often the finished activity was stored: never for a tool that
  // gets stranded, twice for a double finish. A crash ends the run before that can be judged.
  const struct {
    ToyActivity::Flaw flaw;
    const char* error;
  } cases[] = {{ToyActivity::MissStrandsTool, "stored 0 times"},
               {ToyActivity::FinishesTwice, "stored 2 times"},
               {ToyActivity::Crashes, "the game died"}};
  for (const auto& [flaw, error] : cases) {
    const Outcome found = runRoughly(flaw, 1);
    EXPECT_FALSE(found.held);
    EXPECT_THAT(found.errors, HasSubstr(error));

    std::smatch saved;
    // The dot does not match a line break, so the group holds the path up to the end of its line.
    ASSERT_TRUE(std::regex_search(found.errors, saved, std::regex("saved as (.*)")));
    // No seed is given here, so the saved script alone has to bring the fault back.
    const Outcome replayed = runFile(saved[1]);
    // Removed before the checks, so that a failing one leaves no file behind.
    std::filesystem::remove(saved[1].str());
    EXPECT_FALSE(replayed.held);
    // The replay has to print the same events at the same times, apart from the lines about rough
    // moves, which only the first run has.
    EXPECT_EQ(replayed.events, std::regex_replace(found.events, std::regex(".* rough .*\n"), ""));
  }
}

TEST_F(DriverTest, FollowingTheHandDoesEachStepOrSaysWhichItDidNot) {
  const Outcome followed = run("activity 1 1\ninclude steps/all.steps\n", {.follow = true});
  EXPECT_TRUE(followed.held) << followed.errors;
  // The hand glides from the tool at (100, 100) to the target at (500, 500), which is the drag a
  // player has to make.
  EXPECT_THAT(followed.events, HasSubstr(" hint glide 100 100 500 500\n"));
  EXPECT_THAT(followed.events, HasSubstr("follow toy hints 1 followed 11 done 11 unsure 0"));

  const Outcome missed = run("activity 3 1\ninclude steps/all.steps\n", {.follow = true});
  EXPECT_FALSE(missed.held);
  // The faulty hand ends at (700, 300), where nothing takes the tool. The copy is tried 8 times
  // before the step counts as not done.
  EXPECT_THAT(missed.events, HasSubstr("follow not done glide 100 100 700 300 (copied 8 times)"));
  EXPECT_THAT(missed.errors,
              HasSubstr("toy.play:1: expected every hint followed to do its step, but 11 of 11 did not"));
}

TEST_F(DriverTest, FollowingNearTheHandTriesEverySideAndPaceAndTablesWhatMissed) {
  // The tool is 100 wide and its target 250: a copy 15 off picks the tool and meets the target. One 120 off would
  // still meet the target, but its finger lands beside the tool and picks nothing, so it works only on the point.
  const Outcome near = run("activity 1 1\ninclude steps/all.steps\n", {.follow = true, .near = 15.0f});
  EXPECT_TRUE(near.held) << near.errors;
  // The rounds go around the point and change pace as they go, and the last one is on the point
  // itself.
  for (const char* round : {"right quickly", "above slowly", "left quickly", "below slowly", "on quickly"}) {
    EXPECT_THAT(near.events, HasSubstr(fmt::format("follow near 15 {}\n", round)));
  }
  // One row for each hint and one mark for each round: five times ++ means that every side worked.
  EXPECT_THAT(near.events, ContainsRegex("\nglide 100 100 500 500 +(\\+\\+ +){5}\n"));

  const Outcome far = run("activity 1 1\ninclude steps/all.steps\n", {.follow = true, .near = 120.0f});
  EXPECT_FALSE(far.held);
  // Four sides miss, and the fifth column, on the point, still works. That makes the distance the
  // cause and not the hint.
  EXPECT_THAT(far.events, ContainsRegex("\nglide 100 100 500 500 +(xx +){4}\\+\\+ +\n"));
  EXPECT_THAT(far.events, HasSubstr("follow near not done: glide 100 100 500 500\n"));
  // The copy on the point is the measure, so the 1 counts a hint that works there and fails
  // farther off.
  EXPECT_THAT(far.errors, HasSubstr("toy.play:1: expected every hint copied 120 units off its point to do what a copy "
                                    "on it does, but 1 did not"));
}

TEST_F(DriverTest, FilmsAndTimesARunEvenIfItFails) {
  // Three sheets from an earlier run, while this film fills only two. The first two must be
  // overwritten, and the third must go, or it would pass for part of the new film.
  const std::string stale = folder.write("sheet-3.png", "");
  folder.write("sheet-1.png", "");
  folder.write("sheet-2.png", "");
  // The false line comes last, so the film, the sheets and the timing have to be written although
  // the run has already failed.
  const Outcome outcome = run("activity 1 1\nwait 4\nrepeat 24\ntap 1 1\nend\nshown nothing.png",
                              {.filmFolder = folder / "film", .sheetFile = folder / "sheet", .bench = true});
  EXPECT_FALSE(outcome.held);
  for (const char* file : {"film/toy-0003.00.png", "film/toy-0004.02.png", "sheet-1.png", "sheet-2.png"}) {
    // The old sheets were empty files, so a PNG signature shows that they were written anew.
    EXPECT_THAT(folder.read(file), testing::StartsWith("\x89PNG")) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(stale));
  // Times differ from one machine to the next, so any value passes. The frame count is exact, and
  // the memory figure must not start with a zero.
  EXPECT_THAT(outcome.events,
              ContainsRegex("bench toy frames 361 p50_ms .+ p99_ms .+ scene_ms .+ layer_ms .+ rss_mb [1-9]"));
}

}  // namespace
}  // namespace fw::drive
