#pragma once

#include <atomic>

#include "engine/math/geometry.h"

namespace fw {

/// Activities in a chapter, and chapters in the game.
constexpr int MaxLevel = 5;

/// The current chapter, 1 to 5.
inline int Level_Number = 0;
/// The current activity of that chapter, 1 to 5.
inline int whichlevel = 0;
/// The launch mode that the host reported.
inline int UnistallSelect = 0;
/// A rewarded video has loaded at least once.
inline std::atomic<bool> LockManage = false;
/// The window at start-up, in pixels.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

// The saved counters. They only ever rise.

/// How often the chapter's activities were started from its map.
int LevelValue(int chapter);
/// How often the activity was started.
int SubLevelValue(int chapter, int activity);
/// Above 0 once the activity is open.
int SubLevelUnlock(int chapter, int activity);

void countChapterPlay(int chapter);
void countActivityPlay(int chapter, int activity);
void unlockActivity(int chapter, int activity);

}  // namespace fw
