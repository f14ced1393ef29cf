/*
 * Checks how nodes are placed, ordered and touched, and how scenes take over from each other,
 * without looking at pixels. Each test builds nodes in the running scene of the fixture, moves
 * time and fingers through the director, and compares the log that callbacks write with the
 * expected order. The three fixture names are one class and only group the tests. Scene changes
 * take hold at a later step, so frames must pass before their effects are checked.
 */
#include "engine/audio/audio.h"
#include "engine/playing.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = Playing;
using Input = Playing;
using Scenes = Playing;

/// 56 x 56.
constexpr const char* kSquare = "CloseNormal.png";

// Writes down each touch it gets. The log belongs to the fixture, which shuts the director down
// before its members go, so the reference outlives the node.
struct Ear : Node {
  Ear(std::vector<std::string>& heard, std::string called, Touches touches) : log(heard), name(std::move(called)) {
    listen(touches);
  }
  // Claims each touch by returning true; that is what brings it the moves and the release.
  bool onTouchBegan(const Touch& /*touch*/) override { return log.push_back(name + " down"), true; }
  void onTouchMoved(const Touch& /*touch*/) override { log.push_back(name + " move"); }
  void onTouchEnded(const Touch& /*touch*/) override { log.push_back(name + " up"); }
  std::vector<std::string>& log;
  std::string name;
};

// Scaled to 112 by 56 and held by its lower left corner, the node has its centre at (56, 28) from
// there. A clockwise quarter turn makes that (28, -56), hence (128, 44).
TEST_F(Nodes, BoxesFollowAnchorScaleAndRotation) {
  Node* node = scene->add<Sprite>(kSquare).at(100, 100).anchor(0, 0).scale(2, 1).rotation(90).hidden();
  EXPECT_LT(distance(node->box().centre(), {128, 44}), 0.01f);
  EXPECT_NEAR(node->box().height, 112, 0.01);

  Node* plain = scene->add<Sprite>(kSquare).at(100, 100);
  EXPECT_TRUE(plain->contains({128, 72}));
  // At scale 0 the node is a mere point: it cannot be touched, yet still overlaps what lies around
  // it. Its transform has no inverse, so toLocal must give a point outside its bounds.
  node->setScale(0);
  EXPECT_FALSE(node->contains({100, 100}));
  EXPECT_TRUE(node->overlaps(plain));
  EXPECT_FALSE(node->bounds().contains(node->toLocal({100, 100})));

  Node* layer = scene->add<Layer>().at(10, 0).scale(0.5f);
  // A layer scales about the middle of the screen, so the middle only shifts by its position.
  EXPECT_EQ(layer->toScreen() * kCentre, (kCentre + Point{10, 0}));
}

TEST_F(Nodes, DrawByGlobalZThenZThenOrderAdded) {
  scene->add<Node>().tag(5).globalZ(1);
  Node* raised = scene->add<Node>().tag(4);
  Node* parent = scene->add<Node>().tag(2);
  parent->add<Node>().tag(3);
  parent->add<Node>().tag(1).z(-1);
  scene->add<Node>().hidden()->add<Node>().tag(9);
  raised->setZ(1);
  std::vector<int> tags;
  for (const Placed& placed : drawingOrder(*scene)) tags.push_back(placed.node->tag());
  // The first, -1, is the untagged scene itself. A child with negative z comes before its parent,
  // global z outranks the tree, and the child of a hidden node is left out.
  EXPECT_THAT(tags, ElementsAre(-1, 1, 2, 3, 4, 5));
}

TEST_F(Nodes, ASlotKeepsItsAlphaUntilTheSetupPose) {
  Skeleton* horse = scene->add<Skeleton>("Horse_Seat.json").playing("Drink", 1);
  const Rect resting = Skeleton("Horse_Seat.json").bounds();
  horse->setSlotAlpha("damage", 0.25f);
  // Stopping actions must not stop the animation: a second later the horse has its top more than
  // 10 lower than at rest.
  horse->stopActions();
  seconds(1);
  EXPECT_LT(horse->bounds().top(), resting.top() - 10);
  horse->play("Normal", 1);
  seconds(1);
  EXPECT_EQ(horse->slotAlpha("damage"), 0.25f);
  horse->setToSetupPose();
  EXPECT_EQ(horse->slotAlpha("damage"), 1);

  logEvents(Event::Missing);
  // A slot or file that is not there is logged once, however often it is asked for.
  horse->hideSlots({"wings", "wings"});
  scene->add<Skeleton>("Nobody.json").playing("Sad")->hideSlots({"damage"});
  frames(1);
  EXPECT_THAT(log, ElementsAre("Horse_Seat.json slot wings", "Nobody.json"));
}

TEST_F(Input, GoesFrontToBackUntilSwallowedWithOneMoveAFrame) {
  scene->add<Ear>(log, "front", Touches::Share).globalZ(1);
  scene->add<Ear>(log, "back", Touches::Share);
  scene->add<Ear>(log, "middle", Touches::Swallow);
  director::fingerDown({0, 0});
  // Fifty moves before a frame are passed on as one, and the move to the same place further down
  // as none.
  for (int x = 1; x <= 50; ++x) director::fingerMoved({x, 0});
  frames(2);
  director::fingerMoved({50, 0});
  frames(1);
  // Pausing lifts the finger, so both listeners hear an end without a real release. The one at the
  // back heard nothing, as the middle one swallowed the touch.
  director::setPaused(true);
  director::setPaused(false);
  EXPECT_THAT(log, ElementsAre("front down", "middle down", "front move", "middle move", "front up", "middle up"));
}

TEST_F(Input, AButtonSwallowsUnlessHiddenOrScaledAway) {
  scene->add<Ear>(log, "scene", Touches::Share);
  Node* page = scene->add<Layer>();
  Button* button = page->add<Button>(kSquare).at(kCentre).opacity(0);
  button->onClick(note("click"));
  tap(kCentre);
  // A release away from the button is no click, but the press stays swallowed, so the scene does
  // not hear it either.
  director::fingerDown(kCentre);
  director::fingerUp({0, 0});
  frames(1);
  EXPECT_THAT(log, ElementsAre("click"));
  page->setScale(0);
  tap(kCentre);
  page->setScale(1);
  page->setVisible(false);
  tap(kCentre);
  EXPECT_THAT(log, ElementsAre("click", "scene down", "scene up", "scene down", "scene up"));
}

TEST_F(Input, DraggingAListCancelsThePressAndTheListSpringsBack) {
  ScrollView* list = scene->add<ScrollView>(ScrollView::Axis::Horizontal, Size{300, 100}, Size{500, 100});
  list->inner()->add<Button>(kSquare).at(250, 50)->onClick(note("near"));
  list->inner()->add<Button>(kSquare).at(450, 50)->onClick(note("far"));
  // The content is 500 wide in a view of 300, so this button is out of sight and must not react.
  tap({450, 50});
  director::fingerDown({250, 50});
  for (int x = 230; x > 100; x -= 20) director::fingerMoved({x, 50}), frames(1);
  director::fingerUp({110, 50});
  seconds(3);
  EXPECT_THAT(log, IsEmpty());
  // Dragged past its end, the list settles at 300 - 500 = -200. That brings the button at 450 to
  // 250, where the last tap finds it.
  EXPECT_NEAR(list->inner()->x(), -200, 0.01);
  tap({250, 50});
  EXPECT_THAT(log, ElementsAre("far"));
}

TEST_F(Scenes, ACoveredSceneLetsGoOfTheFingerAndStandsStill) {
  scene->add<Ear>(log, "old", Touches::Share);
  scene->after(0.5f, note("late"));
  director::fingerDown(kCentre);
  director::push(std::make_unique<Scene>());
  // The push waits for the next step. The covered scene then gets its release, and its timer
  // stands still until the pop.
  EXPECT_EQ(director::runningScene(), scene);
  seconds(2);
  tap(kCentre);
  EXPECT_THAT(log, ElementsAre("old down", "old up"));
  director::pop();
  seconds(0.5);
  EXPECT_EQ(log.back(), "late");
}

// Both scenes keep time during the one-second fade, but the tap in it reaches neither. The old
// scene is gone before its last note would fall due at 1.5 seconds.
TEST_F(Scenes, DuringATransitionBothRunAndNeitherHears) {
  auto next = std::make_unique<Scene>();
  next->add<Ear>(log, "new", Touches::Share).run(wait(0.6f), note("new runs"));
  scene->add<Ear>(log, "old", Touches::Share).run(wait(0.5f), note("old runs"), wait(1), note("never"));
  director::replace(std::move(next), {director::Transition::Fade, 1});
  frames(1);
  tap(kCentre);
  seconds(2);
  tap(kCentre);
  EXPECT_THAT(log, ElementsAre("old runs", "new runs", "new down", "new up"));
}

TEST_F(Scenes, LoopsEndWithTheSceneThatStartedThem) {
  audio::loop("HorseRunning.mp3");
  director::push(std::make_unique<Scene>());
  frames(1);
  auto next = std::make_unique<Scene>();
  audio::loop("HorseRunning.mp3");
  director::replaceAll(std::move(next));
  audio::loop("HorseRunning.mp3");
  // The replacement has not happened yet, so all three loops still play; the next frame ends those
  // of the scenes that go.
  EXPECT_EQ(audio::loopCount(), 3);
  frames(1);
  EXPECT_EQ(audio::loopCount(), 1);
}

}  // namespace
}  // namespace fw
