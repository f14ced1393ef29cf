/*
 * Checks that saved progress survives restarts, kills, damaged files and folders that cannot be
 * written. Tests set values, flush them to a file in a scratch folder and open it again, so that
 * what they read comes from the disk. Two of them use a second process, one to be killed while
 * saving and one to give up root.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StoreTest : public testing::Test {
 protected:
  // Closed here, before the members go and the folder is deleted.
  ~StoreTest() override { store::close(); }

  static void save(const std::string& key, int value) {
    store::setInt(key, value);
    store::flush();
  }

  ScratchFolder folder;
  const std::string file = folder / "save.json";
};

TEST_F(StoreTest, KeepsEntriesAcrossRunsInAFolderThatItMakes) {
  store::open(folder / "not/yet/save.json");
  store::setBool("FirstTimeRateUs", true);
  save("SubLevelUnlock_1,2", 3);
  store::close();
  // Closing forgets the entries, so the 3 read below can only come from the file.
  EXPECT_EQ(store::getInt("SubLevelUnlock_1,2", -1), -1);

  store::open(folder / "not/yet/save.json");
  EXPECT_EQ(store::getInt("SubLevelUnlock_1,2"), 3);
  EXPECT_TRUE(store::getBool("FirstTimeRateUs"));
}

TEST_F(StoreTest, AKillWhileSavingLeavesAWholeFile) {
  constexpr int kKeys = 500;
  // Gives all the keys the same number, so a file that mixes two saves shows up as a first and
  // last key that differ.
  const auto saveNextGeneration = [] {
    const int generation = store::getInt("0") + 1;
    for (int key = 0; key < kKeys; ++key) store::setInt(std::to_string(key), generation);
    store::flush();
  };
  store::open(file);
  saveNextGeneration();

  for (int round = 0; round < 200; ++round) {
    const int before = store::getInt("0");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    while (saver == 0) saveNextGeneration();
    // The child saves without end. The wait grows from 2 ms to nearly 12 ms, so that the kill
    // falls at varying points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 50 * round));
    kill(saver, SIGKILL);
    // The child must be dead before the file is opened again, or it could still be writing.
    waitpid(saver, nullptr, 0);

    store::open(file);
    // A kill may lose the save in progress, but none that was finished before.
    ASSERT_GE(store::getInt("0"), before);
    ASSERT_EQ(store::getInt(std::to_string(kKeys - 1)), store::getInt("0"));
  }
  EXPECT_GT(store::getInt("0"), 1) << "no saver ever got as far as saving";
}

TEST_F(StoreTest, SetsAsideEveryFileThatItCannotRead) {
  const std::vector<std::string> damaged = {"",     R"({"a": 1, "b)",      "[1]", R"({"a": "one"})", R"({"a": 1.5})",
                                            "\xff", R"({"a": 9876543210})"};
  for (const std::string& bytes : damaged) {
    folder.write("save.json", bytes);
    testing::internal::CaptureStderr();
    store::open(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read the saved game")) << bytes;
    EXPECT_EQ(store::getInt("a"), 0);
    save("b", 2);
    store::open(file);
    EXPECT_EQ(store::getInt("b"), 2);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // Numbered from 1 in order of arrival, so no damaged file overwrites an earlier one.
    EXPECT_EQ(folder.read("save.json.unreadable-" + std::to_string(i + 1)), damaged[i]);
  }
}

TEST_F(StoreTest, InAReadOnlyFolderSaysSoOnceAndPlaysOn) {
  folder.write("save.json", R"({"a": 1})");
  // Still lets other users enter and read, which the child needs once it is no longer root.
  fs::permissions(folder.path(), fs::perms(0555));
  fs::permissions(file, fs::perms(0444));
  const auto play = [&] {
    constexpr uid_t kNobody = 65534;  // Nothing is read-only to root.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(100);
    store::open(file);
    for (int i = 0; i < 3; ++i) save("a", store::getInt("a") + 1);
    _exit(store::getInt("a"));
  };
  // Runs in a child process, so neither the change of user nor the exit touches this one. 1 + 3 =
  // 4 shows that values live on in memory, and the pattern allows one line for three failed saves.
  EXPECT_EXIT(play(), testing::ExitedWithCode(4), "^Fablewyn: cannot write [^\n]*\n$");
  // Made writable again so that the folder can be deleted.
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(folder.read("save.json"), R"({"a": 1})");
}

}  // namespace
}  // namespace fw
