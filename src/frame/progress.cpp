/*
 * Keeps the play and unlock counters in the store, one integer under each key. Reading and raising
 * build the key with the same function, so they cannot drift apart.
 */
#include "frame/progress.h"

#include <fmt/core.h>

#include <limits>

#include "engine/store/store.h"

namespace fw {
namespace {

// Saved counters are found by these exact texts, such as "LevelPlay2"; a changed format would
// start them afresh.
std::string chapterPlayKey(int chapter) { return fmt::format("LevelPlay{}", chapter); }
std::string activityPlayKey(int chapter, int activity) { return fmt::format("SubLevelPlay_{},{}", chapter, activity); }
std::string unlockKey(int chapter, int activity) { return fmt::format("SubLevelUnlock_{},{}", chapter, activity); }

void raise(const std::string& key) {
  // At the largest int the counter stays put, since adding one would overflow.
  const int count = store::getInt(key);
  if (count < std::numeric_limits<int>::max()) store::setInt(key, count + 1);
}

}  // namespace

int LevelValue(int chapter) { return store::getInt(chapterPlayKey(chapter)); }
int SubLevelValue(int chapter, int activity) { return store::getInt(activityPlayKey(chapter, activity)); }
int SubLevelUnlock(int chapter, int activity) { return store::getInt(unlockKey(chapter, activity)); }

void countChapterPlay(int chapter) { raise(chapterPlayKey(chapter)); }
void countActivityPlay(int chapter, int activity) { raise(activityPlayKey(chapter, activity)); }
void unlockActivity(int chapter, int activity) { raise(unlockKey(chapter, activity)); }

}  // namespace fw
