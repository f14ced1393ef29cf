/*
 * Runs hand-made jobs through the bake runner and checks what it makes, reuses, removes and
 * refuses. A job writes into a scratch folder, and its file reaches the output only through the
 * runner. Repeated runs share one output and one cache, and the number returned tells made jobs
 * from reused ones.
 */
#include "bake/runner.h"

#include <gmock/gmock.h>

#include <csignal>

#include "bake/files.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The content is also the job's third field, so a changed text makes it a different job to the
// runner.
Job writes(const std::string& name, const std::string& content, const Where& where = {"table", 1}) {
  return {where, {name}, content, [=](const fs::path& scratch) { writeFile(scratch / name, content); }};
}

class BakeRunner : public testing::Test {
 protected:
  TemporaryFolder folder{fs::temp_directory_path()};
  RunOptions options{.output = folder.path() / "assets", .cache = folder.path() / "cache", .threads = 2};
};

TEST_F(BakeRunner, NamesBothPlacesOfADuplicate) {
  const Plan plan = {writes("a.png", "1", {"first.svg", 3}), writes("a.png", "2", {"second.svg", 8})};
  EXPECT_THAT([&] { run(plan, options); },
              ThrowsMessage<SourceError>(AllOf(HasSubstr("first.svg:3"), HasSubstr("second.svg:8"))));
}

TEST_F(BakeRunner, MakesOnlyWhatChangedAndRemovesWhatWent) {
  EXPECT_EQ(run({writes("a", "old"), writes("b", "kept"), writes("c", "gone")}, options), 3u);
  EXPECT_EQ(run({writes("a", "newer"), writes("b", "kept")}, options), 1u);
  EXPECT_EQ(readFile(options.output / "a"), "newer");
  EXPECT_FALSE(fs::exists(options.output / "c"));

  // The first run's result comes back from the cache, although the output held the newer text
  // until now.
  EXPECT_EQ(run({writes("a", "old")}, options), 0u);
  EXPECT_EQ(readFile(options.output / "a"), "old");
}

TEST_F(BakeRunner, AJobThatMakesNothingFailsAtItsLine) {
  const Job idle = {{"sheet.svg", 5}, {"a.png"}, "", [](const fs::path&) {}};
  EXPECT_THAT([&] { run({idle}, options); }, ThrowsMessage<SourceError>(HasSubstr("sheet.svg:5")));
}

TEST_F(BakeRunner, AKilledBakeLeavesNothingThatPassesForDone) {
  Job killed = writes("a", "whole");
  killed.make = [](const fs::path& scratch) {
    writeFile(scratch / "a", "wh");
    // This signal cannot be caught, so no clean-up code gets to run.
    std::raise(SIGKILL);
  };
  // The bake dies in a child process, but its files stay on disk for the checks below.
  EXPECT_EXIT(run({killed}, options), testing::KilledBySignal(SIGKILL), "");
  EXPECT_FALSE(fs::exists(options.output / "a"));

  // A count of 1 shows that the half-written file was not taken from the cache.
  EXPECT_EQ(run({writes("a", "whole")}, options), 1u);
  EXPECT_EQ(readFile(options.output / "a"), "whole");
}

}  // namespace
}  // namespace bake
