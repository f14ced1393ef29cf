// What a script cannot do or see: two presses in one frame, and the scenes that lie beneath a pop-up.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "game/scene_table.h"

namespace fw {
namespace {

// Places in the view's own units: the buttons of the two pop-ups, then the card of activity 2 as
// it lies in a row and in the grid.
constexpr Point kYes{234, 291};
constexpr Point kNo{384, 291};
constexpr Point kClose{718, 770};
constexpr Point kSecondInRow{340, 120};
constexpr Point kSecondInGrid{500, 600};

struct Activity : Scene {
  // Counts activities that exist, even one hidden beneath a pop-up, which the running scene's name
  // would not reveal.
  static inline int alive = 0;
  Activity() { ++alive; }
  ~Activity() override { --alive; }
};
struct Hub : Scene {};
struct Picker : Scene {};

// A part of a frame counts as a whole one; 0.1 s gives 6 frames and 1.5 s gives 90.
void run(float seconds) {
  for (int frame = 0; frame < seconds * 60; ++frame) director::step(1.0 / 60);
}

// No step is taken here, so two taps in a row fall within the same frame.
void tap(Point at) {
  director::fingerDown(at);
  director::fingerUp(at);
}

class WaysOut : public testing::Test {
 protected:
  WaysOut() {
    assets::setFolder(ASSETS_FOLDER);
    defineScenes();
    // Defined after defineScenes(), so that these empty scenes are the ones reached on leaving.
    defineScene(SceneId::Hub, [] { return std::make_unique<Hub>(); });
    defineScene(SceneId::ChapterPicker, [] { return std::make_unique<Picker>(); });
    unlockActivity(1, 2);
  }
  ~WaysOut() override { director::shutDown(); }

  static void startActivity() {
    // Each case starts from nothing: scenes left by the one before are released first, so that
    // `alive` is 1 once the new activity runs.
    director::shutDown();
    Level_Number = whichlevel = 1;
    director::replace(std::make_unique<Activity>());
    run(0.1f);
  }
};

// The first tap alone decides. No and Close return to the same activity, Yes leaves for the picker
// with `whichlevel` still 1, and a card sets it to 2 and leads to the hub.
TEST_F(WaysOut, OnlyTheFirstCountsAndAnActivityThatIsLeftIsReleased) {
  const struct {
    const char* what;
    SceneId popUp;
    Point first, second;
    std::string scene;
  } cases[] = {
      {"No twice", SceneId::ExitPopUp, kNo, kNo, "Activity"},
      {"No, then Yes", SceneId::ExitPopUp, kNo, kYes, "Activity"},
      {"No, then a card", SceneId::ExitPopUp, kNo, kSecondInRow, "Activity"},
      {"Yes, then No", SceneId::ExitPopUp, kYes, kNo, "Picker"},
      {"a card, then No", SceneId::ExitPopUp, kSecondInRow, kNo, "Hub"},
      {"Close twice", SceneId::ActivityList, kClose, kClose, "Activity"},
      {"Close, then a card", SceneId::ActivityList, kClose, kSecondInGrid, "Activity"},
      {"a card, then Close", SceneId::ActivityList, kSecondInGrid, kClose, "Hub"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    startActivity();
    director::push(makeScene(test.popUp));
    run(0.1f);
    tap(test.first);
    tap(test.second);
    // Long enough for the change of scene to finish; the activity that was left must be gone by
    // then.
    run(1.5f);
    ASSERT_NE(director::runningScene(), nullptr);
    EXPECT_EQ(director::runningScene()->name(), test.scene);
    EXPECT_EQ(whichlevel, test.scene == "Hub" ? 2 : 1);
    EXPECT_EQ(Activity::alive, test.scene == "Activity" ? 1 : 0);
  }
}

TEST_F(WaysOut, ALoopLeftPlayingDoesNotReachTheLoadingScreen) {
  startActivity();
  // Nothing here stops the loop, so the change of scene has to.
  audio::loop("HorseRunning.mp3");
  ASSERT_EQ(audio::loopCount(), 1);
  director::replace(makeScene(SceneId::Loading));
  run(0.1f);
  EXPECT_EQ(audio::loopCount(), 0);
}

TEST_F(WaysOut, TheLoadingScreenCountsToAHundredAndCanBeLeftInItsLastMoment) {
  // Gives the first label in drawing order. An empty string can mean that no label is drawn.
  const auto percentText = [] {
    for (const Placed& placed : drawingOrder(*director::runningScene())) {
      if (dynamic_cast<Label*>(placed.node)) return placed.node->content();
    }
    return std::string();
  };
  startActivity();
  director::replace(makeScene(SceneId::Loading));
  run(2.15f);
  EXPECT_EQ(percentText(), "  2%");
  // From 2 to 100 is 98 steps in 4.9 s, or 0.05 s each.
  run(4.9f);
  EXPECT_EQ(percentText(), "100%");
  run(0.1f);
  EXPECT_EQ(percentText(), "");
  // The number has gone but the loading screen still runs, and a card tapped now must still be
  // obeyed.
  tap(kSecondInRow);
  run(1.5f);
  EXPECT_EQ(director::runningScene()->name(), "Hub");
}

}  // namespace
}  // namespace fw
