/*
 * Checks the timing of actions and of scheduled methods by stepping a scene at 60 frames a second.
 * Callbacks write to the log or count their runs, and a test compares these, or where a node ended
 * up, after a set number of frames. Nothing runs at the moment it is started, so each check comes
 * after at least one frame.
 */
#include "engine/playing.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Actions = Playing;

// The order is that of the calls to run, not of the tree. What a callback starts during a frame
// waits for the next one, so "third" is not in the first frame.
TEST_F(Actions, StartOnTheNextFrameInTheOrderStartedEvenOnHiddenNodes) {
  Node* early = scene->add<Node>().hidden();
  Node* late = scene->add<Node>().parked();
  late->run(note("first"), [&] { early->run(note("third")); });
  early->run(note("second"));
  EXPECT_THAT(log, IsEmpty());
  frames(1);
  EXPECT_THAT(log, ElementsAre("first", "second"));
  frames(1);
  EXPECT_EQ(log.back(), "third");
}

TEST_F(Actions, EndExactlyOnTheirTargetsHoweverEased) {
  // The back and elastic curves overshoot on the way, so only an exact last step brings them home.
  const std::function<Action(Action)> eases[] = {[](Action a) { return a; },
                                                 backIn,
                                                 backOut,
                                                 backInOut,
                                                 [](Action a) { return elasticIn(a); },
                                                 [](Action a) { return elasticOut(a); },
                                                 [](Action a) { return elasticInOut(a); }};
  for (const auto& ease : eases) {
    // 0.37 seconds ends between two frames, and lengths of zero or less must finish at once and
    // still reach the target.
    for (const float length : {0.37f, 0.f, -1.f}) {
      log.clear();
      Node* node = scene->add<Node>().at(0.1f, 7.7f).scale(0.3f).opacity(3);
      node->run(ease(sequence(note("in"), spawn(jumpTo(length, {333.3, 9}, 50, 3), scaleTo(length, 1), fadeIn(length)),
                              note("out"))));
      seconds(0.4);
      EXPECT_EQ(node->position(), (Point{333.3, 9}));
      EXPECT_EQ(node->scaleX(), 1);
      EXPECT_EQ(node->opacity(), 255);
      EXPECT_THAT(log, ElementsAre("in", "out"));
      EXPECT_EQ(node->actionCount(), 0);
    }
  }
}

// Both actions add their own share in each frame instead of setting a position, so they combine
// with each other and with the jump of 1000 made halfway. The jump's height of 500 is gone by its
// end.
TEST_F(Actions, MovesAddUpAndCarryOnFromANewPlace) {
  Node* node = scene->add<Node>();
  node->run(moveBy(1, {100, 0}));
  node->run(jumpBy(1, {0, 40}, 500));
  seconds(0.5);
  node->setPosition(node->position() + Point{1000, 0});
  seconds(0.5);
  EXPECT_LT(distance(node->position(), {1100, 40}), 0.01f);
}

// The turn begins from the 350 set during the wait. Going to 10 by the shorter way passes through
// 360, which is reached halfway and reads as 0.
TEST_F(Actions, ReadTheirStartWhenTheirTurnComesAndTurnTheShorterWay) {
  Node* node = scene->add<Node>();
  node->run(wait(1), rotateTo(1, 10));
  node->setRotation(350);
  seconds(1.5);
  EXPECT_NEAR(node->rotation(), 0, 0.01);
  node->stopActions();
  seconds(1);
  EXPECT_NEAR(node->rotation(), 0, 0.01);
}

// A beat lasts 3.6 frames, so without carrying the rest over it would come every 4 frames, about
// 54000 times. The extra 0.03 seconds is half a beat, which keeps rounding from changing the
// count.
TEST_F(Actions, CarryLeftoverTimeForHours) {
  int beats = 0;
  int instants = 0;
  scene->run(forever(wait(0.06f), [&] { ++beats; }));
  // With nothing in it that takes time, the loop must run once a frame rather than spin within
  // one.
  scene->run(forever([&] { ++instants; }));
  seconds(3600.03);
  EXPECT_EQ(beats, 60000);
  EXPECT_EQ(instants, 216002);
}

// The spawn lasts 60 frames, as its longer wait does. Both repeats then follow in that same frame,
// since they take no time.
TEST_F(Actions, ASpawnFiresItsCallbackAtOnceAndLastsAsItsLongest) {
  scene->run(spawn(wait(0.5f), wait(1), note("start")), repeat(2, note("end")));
  frames(59);
  EXPECT_THAT(log, ElementsAre("start"));
  frames(1);
  EXPECT_THAT(log, ElementsAre("start", "end", "end"));
}

// Stopping drops the rest of the running sequence but not what the callback starts afterwards.
// Removal also silences the child, although its action was started too.
TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnNode) {
  Node* stopped = scene->add<Node>();
  stopped->run([&] { stopped->stopActions(), stopped->run(note("anew")); }, note("never"));
  Node* removed = scene->add<Node>();
  removed->run(removeSelf(), note("never"));
  removed->add<Node>().run(note("never"));
  frames(3);
  EXPECT_THAT(log, ElementsAre("anew"));
  EXPECT_EQ(scene->children().size(), 1U);
}

// Counts its runs; again also books itself anew from inside its own call, until the third.
struct Clock : Node {
  void count() { ++runs; }
  void again() {
    if (++runs < 3) scheduleOnce(&Clock::again, 0);
  }
  int runs = 0;
};

// The first case runs at 0.2, 0.3, 0.4 and 0.5 seconds, the second at 0.95 only, as its next run
// falls after the second is over. Scheduling a method that is already scheduled moves it, so the
// replaced one is not due until 2 seconds.
TEST_F(Actions, TimersRunAsScheduled) {
  const struct {
    const char* what;
    std::function<void(Clock&)> start;
    int runsInASecond;
  } cases[] = {
      {"repeats + 1", [](Clock& c) { c.schedule(&Clock::count, 0.1f, 3, 0.2f); }, 4},
      {"first after its delay", [](Clock& c) { c.schedule(&Clock::count, 0.1f, 9, 0.95f); }, 1},
      {"carries time", [](Clock& c) { c.schedule(&Clock::count, 0.04f); }, 25},
      {"every frame", [](Clock& c) { c.schedule(&Clock::count, 0); }, 60},
      {"replaced", [](Clock& c) { c.scheduleOnce(&Clock::count, 0.1f), c.scheduleOnce(&Clock::count, 2); }, 0},
      {"from inside", [](Clock& c) { c.scheduleOnce(&Clock::again, 0); }, 3},
      {"not an action", [](Clock& c) { c.scheduleOnce(&Clock::count, 0.5f), c.stopActions(); }, 1},
      {"unscheduled", [](Clock& c) { c.schedule(&Clock::count, 0), c.unschedule(&Clock::count); }, 0},
  };
  for (const auto& test : cases) {
    Clock* clock = scene->add<Clock>();
    test.start(*clock);
    // Timers do not count as actions, which is also why stopActions leaves them running.
    EXPECT_FALSE(clock->isBusy());
    seconds(1);
    EXPECT_EQ(clock->runs, test.runsInASecond) << test.what;
  }
}

}  // namespace
}  // namespace fw
