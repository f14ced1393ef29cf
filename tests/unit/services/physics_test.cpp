/*
 * Checks the physics world with a box that is moved by hand, as a dragged figure is, and with one
 * that falls. hold() shifts the box and then advances the world, which pushes it back out of
 * walls. The fixture builds its maze from a shape file written to a scratch folder; the last test
 * feeds the loader broken ones.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/wall_shapes.h"
#include "scratch_folder.h"

namespace fw {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Point kLeft{-2, 0}, kRight{2, 0}, kUp{0, 2}, kDown{0, -2};

// The thickness comes with its tags, so that a test can give it the wrong type.
std::string shapeFile(std::string_view thickness, std::string_view walls) {
  return fmt::format(
      "<plist><dict><key>maze</key><dict><key>origin</key><string>300,300</string>"
      "<key>thickness</key>{}<key>walls</key><array><string>{}</string></array></dict></dict></plist>",
      thickness, walls);
}

/// A corridor bent like an L, with a seam in its floor. The cat's centre has x 130..370 along the foot, y 130..370 up
/// the leg, and 130..155 across either.
class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    folder.write("maze.plist",
                 shapeFile("<real>12</real>", "100,100 250,100 400,100 400,185 185,185 185,400 100,400 100,100"));
    assets::setFolder(folder.path());
    scene.setScaleY(0.85f);  // as under a banner
    // The node stands at the file's origin, so the wall points keep their numbers in the scene.
    // Walls reach 6 to either side of their line and the box is 24 from centre to edge: the floor
    // at 100 stops the centre at 130, and the wall at 400 stops it at 370.
    world->attachWalls(*scene.add<Node>().at(300, 300).hidden(), "maze.plist", "maze");
    cat->setSize({48, 48});
    world->attachBox(*cat, {.density = 0, .restitution = 1, .friction = 0});
  }

  void hold(Point step, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Moved first and advanced after, so the position left behind is the one the walls allow.
      cat->setPosition(cat->position() + step);
      world->advance(kFrame);
    }
  }

  ScratchFolder folder;
  // Declared before the world and the cat, which are made as its children.
  Layer scene;
  PhysicsWorld* world = scene.add<PhysicsWorld>();
  Node* cat = scene.add<Node>().at(142, 142);
};

TEST_F(PhysicsTest, HeldIntoWallsAndCornersTheBoxNeitherTunnelsSticksNorDrifts) {
  const struct {
    Point step;
    // Each leg starts where the one before ended, so their order is the route: along the foot,
    // back under its ceiling, then up the leg and down again.
    Point stopsAt;
  } legs[] = {{kDown, {142, 130}}, {kRight, {370, 130}}, {kUp, {370, 155}},  {kLeft, {130, 155}},
              {kUp, {130, 370}},   {kRight, {155, 370}}, {kDown, {155, 130}}};
  for (const auto& [step, stopsAt] : legs) {
    // 600 steps of 2 would cover 1200 units where the longest way is 240, so the box is pressed
    // against the wall most of the time.
    hold(step, 600);
    const Point released = cat->position();
    EXPECT_LT(distance(released, stopsAt), 1) << released.x << " " << released.y;
    hold({}, 600);
    EXPECT_LT(distance(cat->position(), released), 0.25);  // It settles into the solver's slop.
  }
}

TEST_F(PhysicsTest, InTheOpenTheBoxGoesJustWhereItIsPut) {
  hold(kRight, 50);
  // 142 + 50 * 2 = 242, compared exactly: away from walls the solver may not alter the position at
  // all.
  EXPECT_EQ(cat->position(), Point(242, 142));
}

TEST(Physics, GravityPullsABox) {
  Layer scene;
  Node* stone = scene.add<Node>().at(0, 1000);
  PhysicsWorld* world = scene.add<PhysicsWorld>(Point{0, -200});
  world->attachBox(*stone, {.density = 1});
  for (int frame = 0; frame < 60; ++frame) world->advance(kFrame);
  // Half of 200 * 1 * 1 is a fall of 100. Moving in 60 steps makes it about 1.7 more or less,
  // which the tolerance covers.
  EXPECT_NEAR(stone->y(), 900, 2);
}

TEST_F(PhysicsTest, ADamagedShapeFileIsReportedAndGivesNoWalls) {
  // In turn: no such maze, unclosed XML, no thickness, thickness that is not a number, a single
  // point, half a point, and a word for a number.
  const std::string damaged[] = {"<plist><dict/></plist>",
                                 "<plist><dict>",
                                 shapeFile("<real>0</real>", "0,0 9,9"),
                                 shapeFile("<string>thick</string>", "0,0 9,9"),
                                 shapeFile("<real>12</real>", "0,0"),
                                 shapeFile("<real>12</real>", "0,0 9,9 5"),
                                 shapeFile("<real>12</real>", "0,0 nine,9")};
  int reports = 0;
  observeEvents([&](Event event, std::string_view) { reports += event == Event::Missing; });
  for (int i = 0; i < std::ssize(damaged); ++i) {
    const std::string name = fmt::format("damaged{}.plist", i);
    folder.write(name, damaged[i]);
    EXPECT_THAT(loadWalls(name, "maze"), testing::IsEmpty()) << damaged[i];
    // Exactly one report for each file.
    EXPECT_EQ(reports, i + 1) << damaged[i];
  }
  // The observer refers to the local `reports`, so it must go before the test returns.
  observeEvents(nullptr);
}

}  // namespace
}  // namespace fw
