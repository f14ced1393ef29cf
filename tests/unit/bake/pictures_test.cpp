/*
 * Bakes small vector drawings and puppet rigs in a temporary folder and checks the results as
 * pixels, image files, skeletons in the game's format and error texts. The fixture writes a
 * palette and one puppet, and a test adds its own sources before it plans and runs a bake.
 * Skeletons make the whole trip: a rig that extends the puppet is baked to disk, parsed back by
 * the engine and posed. Output and cache last as long as the fixture, so a second bake in one test
 * sees what the first one left.
 */
#include <gmock/gmock.h>

#include "bake/files.h"
#include "bake/pictures/look.h"
#include "bake/pictures/sheet.h"
#include "bake/runner.h"
#include "engine/skeleton/skeleton_data.h"

namespace bake::pictures {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The hand's rectangle spans 90 to 110 by -110 to -90, so its centre is the mark at (100, -100),
// 100 to the right of the arm's bone. Tests below rely on these numbers, on idle turning the arm
// 30 degrees a second, on blink shutting the eyes from 0.8 s, and on tears starting at alpha 0.
constexpr const char* kPuppet = R"(<rig style="--coat: rose">
  <bone name="arm" at="0 -100"/>
  <mark name="hand" bone="arm" at="100 -100"/>
  <slot name="hand" bone="arm"><rect x="90" y="-110" width="20" height="20" fill="red"/></slot>
  <slot name="eyes"><look name="open"><circle r="4"/></look><look name="shut"><circle r="2"/></look>
    <look name="cross"><circle r="3"/></look></slot>
  <slot name="tears" alpha="0"><circle r="3"/></slot>
  <animation name="blink" length="1"><show slot="eyes">0.8:shut</show></animation>
  <animation name="idle" length="2"><rotate bone="arm" curve="linear">0:0 2:60</rotate></animation>
</rig>)";

class Pictures : public testing::Test {
 protected:
  // The puppet's coat names the colour rose, so the palette has to be there before anything reads
  // the rig.
  Pictures() {
    write("kit/palette.txt", "rose #f57fb0\n");
    write("cast/puppet.rig", kPuppet);
  }

  void write(const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    writeFile(root / name, text);
  }

  // Plans afresh from the files on disk, so edits since the last call count. The result is how
  // many jobs had to be made, not how many the plan holds.
  std::size_t bake() {
    Plan plan;
    planPictures(root, plan);
    return run(plan, {.output = out, .cache = folder.path() / "cache", .threads = 2});
  }

  /// What shows of the first image of a sheet.
  Box ink(const std::string& image) {
    // The outer element lets a case put definitions beside its image. Index 0 needs at least one
    // image in the text.
    write("scene.svg", "<svg>" + image + "</svg>");
    Library library(root);
    return render(library, imagesOf(library, library.open(root / "scene.svg"))[0]).ink();
  }

  // The rig inherits the puppet's bones, slots and animations, and file='a' names the two files
  // that are read back. A fault in the rig leaves here as an exception from bake().
  fw::SkeletonData skeleton(const std::string& attributes, const std::string& content) {
    write("scene.rig", "<rig extends='puppet' file='a' " + attributes + ">" + content + "</rig>");
    bake();
    return fw::SkeletonData::parse(readFile(out / "a.json"), readFile(out / "a.atlas"));
  }

  TemporaryFolder folder{fs::temp_directory_path()};
  // Both paths are built from folder, so it must stay declared above them.
  fs::path root = folder.path() / "sources", out = folder.path() / "assets";
};

void expectNear(const Box& box, const Box& expected) {
  // A corner may be off by less than 1.5 units in a straight line, which leaves room for the soft
  // edges of drawn shapes.
  EXPECT_LT((box.min - expected.min).length(), 1.5) << box.min.x << " " << box.min.y;
  EXPECT_LT((box.max - expected.max).length(), 1.5) << box.max.x << " " << box.max.y;
}

void expectAt(const fw::Pose& pose, int slot, fw::Point expected) {
  const auto quads = pose.quads();
  // A slot that draws nothing may have no quad, and the assertion then leaves this helper before
  // the end iterator is read.
  const auto quad = std::ranges::find(quads, slot, &fw::SkeletonQuad::slot);
  ASSERT_NE(quad, quads.end());
  // The middle of two opposite corners stays the centre however the quad is turned, mirrored or
  // scaled.
  const fw::Point centre = (quad->corners[0] + quad->corners[2]) / 2;
  EXPECT_LT(distance(centre, expected), 1) << centre.x << " " << centre.y;
}

TEST_F(Pictures, DrawingsFallWhereTheirCoordinatesSay) {
  write("kit/props.svg", "<svg><defs><rect id='tile' width='10' height='10'/></defs></svg>");
  // The first image has its middle (20, 20) at screen point (100, 24), with y counted upwards:
  // drawing y 1000 plus 24 makes 1024. In the second, 80 pixels for 40 units doubles the tile and
  // puts the origin at 40. In the third, the scene's own tile wins over the kit's. The fourth
  // keeps just the clip, 30 to 40. In the last, the hand's -110 to -90 moves down 200 to 90 to
  // 110, and the eyes are hidden because they would widen the box.
  const std::pair<const char*, Box> cases[] = {
      {"<svg file='a.png' at='100 24' size='40 40'><use href='#tile' x='100' y='1000'/></svg>", {{20, 20}, {30, 30}}},
      {"<svg file='a.png' viewBox='-20 -20 40 40' width='80'><use href='#tile'/></svg>", {{40, 40}, {60, 60}}},
      {"<rect id='tile' width='5' height='5'/><svg file='a.png'><use href='#tile'/></svg>", {{0, 0}, {5, 5}}},
      {"<clipPath id='c'><use href='#tile' x='30'/></clipPath>"
       "<svg file='a.png'><rect width='99' height='99' paint='rose' clip-path='url(#c)'/></svg>",
       {{30, 0}, {40, 10}}},
      {"<svg file='a.png'><figure rig='puppet' hide='eyes' transform='translate(0 200)'/></svg>",
       {{90, 90}, {110, 110}}},
  };
  for (const auto& [image, expected] : cases) {
    SCOPED_TRACE(image);
    expectNear(ink(image), expected);
  }
}

TEST(PathBounds, FollowCurvesAndArcs) {
  // The pair after the first point of a relative move is a relative line, so the path goes to (30,
  // 10) and then down to (30, 15).
  expectNear(pathBounds("m10 10 20 0v5z"), {{10, 10}, {30, 15}});
  // A quadratic curve reaches half the height of its control point, here 50. T mirrors that point
  // to (150, -100), so the second half reaches -50.
  expectNear(pathBounds("M0 0Q50 100 100 0T200 0"), {{0, -50}, {200, 50}});
  // The two arc flags may be written without a gap: 01100 reads as 0, 1 and 100.
  expectNear(pathBounds("M0 0a50 20 0 01100 0"), {{0, -20}, {100, 0}});
  // This is the long way round, three quarters of a circle about the origin. The end points alone
  // would give a box from (0, -50) to (50, 0).
  expectNear(pathBounds("M0 -50A50 50 0 1 0 50 0"), {{-50, -50}, {50, 50}});
}

TEST_F(Pictures, OnlyImagesThatAChangeReachesAreBakedAgain) {
  // The stop falls back to rose only where --c is unset. Thus a.png depends on the palette, while
  // b.jpg, which sets --c to white, does not, though both use the same ball.
  write("kit/props.svg", R"x(<svg><linearGradient id="g"><stop stop-color="var(--c, rose)"/></linearGradient>
                             <circle id="ball" r="9" fill="url(#g)"/></svg>)x");
  write("scene.svg", R"(<svg><svg file="a.png" viewBox="0 0 9 9"><use href="#ball"/></svg>
                        <svg file="b.jpg" viewBox="0 0 9 9"><use href="#ball" style="--c: white"/></svg></svg>)");
  EXPECT_EQ(bake(), 2u);
  // These two bytes open a JPEG file, so the extension did choose the format.
  EXPECT_TRUE(readFile(out / "b.jpg").starts_with("\xff\xd8"));
  write("kit/palette.txt", "rose #ff0000\n");
  EXPECT_EQ(bake(), 1u);
}

TEST_F(Pictures, FaultsNameTheirFileAndLine) {
  const std::string image = "<svg><svg file='a.png'>\n", rig = "<rig extends='puppet' file='a'>\n";
  // The circle of the empty case spans -25 to -15, wholly left of the image. The last case gives
  // its key at 1 s before the one at 0 s.
  const std::pair<std::string, const char*> cases[] = {
      {image + "<use href='#lost'/></svg></svg>", "dangling"},
      {image + "<circle r='5' paint='shade(puce, 0.2)'/></svg></svg>", "unknown colour 'puce'"},
      {image + "<circle r='5' fill='var(--coat)'/></svg></svg>", "--coat"},
      {image + "<path d='M0 0L5'/></svg></svg>", "path data"},
      {image + "<g id='a'><use href='#a'/></g></svg></svg>", "contains itself"},
      {image + "<g></svg></svg>", "malformed XML"},
      {image + "<figure rig='puppet' animation='fly'/></svg></svg>", "unknown animation 'fly'"},
      {"<svg>\n<svg file='a.png'><circle cx='-20' r='5'/></svg></svg>", "empty"},
      {rig + "<bone name='leg' parent='hip'/></rig>", "unknown bone 'hip'"},
      {rig + "<slot name='hat' after='hair'/></rig>", "unknown slot 'hair'"},
      {rig + "<animation name='a'><show slot='eyes'>0:wink</show></animation></rig>", "unknown look 'wink'"},
      {rig + "<animation name='a'><move bone='arm'>1:0,0 0:1,1</move></animation></rig>", "out of order"},
  };
  for (const auto& [text, message] : cases) {
    const std::string name = text.starts_with("<rig") ? "bad.rig" : "bad.svg";
    write(name, text);
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(AllOf(HasSubstr(name + ":2:"), HasSubstr(message))));
    // Without this the next bake would still find the bad file and could stop at the old fault.
    fs::remove(root / name);
  }
}

TEST_F(Pictures, ABrokenKitStopsTheBakeButNotALookAtSomethingElse) {
  write("kit/a.svg", "<svg><g id='star'/></svg>");
  write("kit/b.svg", "<svg><g id='star'/></svg>");
  // Neither file is wrong alone, so the message has to name both places that define the star.
  EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(AllOf(HasSubstr("a.svg:1"), HasSubstr("b.svg:1"))));
  // This file does not even parse, yet looking at the puppet must work, since the puppet uses
  // nothing from it.
  write("kit/c.svg", "<svg><g>");
  look(root, {.source = root / "cast/puppet.rig", .out = out / "page.png"});
  EXPECT_TRUE(fs::exists(out / "page.png"));
}

TEST_F(Pictures, MarksAndScreenDrawingsLandUnderPoseMirrorAndScale) {
  // Scale 2 and placement at 0.5 cancel out, so the arm is still 100 long on screen. The pose
  // turns it by 90 degrees to hang down, and the mark then lands on (400, 500).
  const auto data = skeleton("scale='2' mirror='true' placed='300 100 0.5' lands='hand 400 500'", R"(
    <pose bone="arm" rotate="90"/>
    <slot name="a wound" bone="arm" space="screen"><circle cx="420" cy="524" r="8"/></slot>
    <animation name="lift"><rotate bone="arm">-90</rotate></animation>)");
  // Turns a screen point into the skeleton's own units: (400, 500) becomes (200, 800).
  const auto onScreen = [](float x, float y) { return fw::Point{x - 300, y - 100} / 0.5f; };
  const int hand = data.findSlot("hand").value(), wound = data.findSlot("a wound").value();
  fw::Pose pose(data);
  expectAt(pose, hand, onScreen(400, 500));
  // A screen drawing counts y downwards, so its 524 is 1024 - 524 = 500 here.
  expectAt(pose, wound, onScreen(420, 500));

  // The arm hung from (400, 600); mirrored, it lifts to the left, and the wound goes with it.
  pose.apply(*data.findAnimation("lift"), 0);
  expectAt(pose, hand, onScreen(300, 600));
  // From the shoulder at (400, 600) the wound lay at (20, -100). The quarter turn that takes the
  // hand from (0, -100) to (-100, 0) takes the wound to (-100, -20).
  expectAt(pose, wound, onScreen(300, 580));
}

TEST_F(Pictures, MixedAnimationsAddUpRepeatAndFollowRenamedSlots) {
  const auto data = skeleton("", R"(<slot name="the eye" was="eyes"/>
    <animation name="idle" length="4" with="idle blink"><rotate bone="arm">0:0 2:10 4:0</rotate></animation>)");
  // Blink is mixed into idle and no longer stands as an animation of its own.
  EXPECT_EQ(data.findAnimation("blink"), nullptr);
  const int eye = data.findSlot("the eye").value(), arm = data.findBone("arm").value();
  // Of the three looks, cross is shown by no animation and is not the first, and it is left out.
  EXPECT_EQ(data.slots[eye].looks.size(), 2u);
  // The puppet's idle repeats every 2 s and blink every 1 s under the new 4 s turn. At 1 s the
  // angle is 30 + 5. At 1.9 s it is 57 plus nearly 10. At 3 s it is 30 + 5 again. Time 9 is past
  // the end and holds the last moment: 60 + 0 with the eyes shut, not a fresh start.
  const std::tuple<float, float, const char*> moments[] = {
      {1, 35, "open"}, {1.9, 67, "shut"}, {3, 35, "open"}, {9, 60, "shut"}};
  fw::Pose pose(data);
  for (const auto& [time, angle, look] : moments) {
    // The pose is not reset between moments, so apply has to set the rotation rather than add to
    // it.
    pose.apply(*data.findAnimation("idle"), time);
    EXPECT_NEAR(pose.bones[arm].rotation, angle, 0.5) << time;
    EXPECT_EQ(data.slots[eye].looks[pose.looks[eye]].name, look) << time;
  }
}

TEST_F(Pictures, AlphasWrittenByCodeOutliveThoseOfAnAnimation) {
  const auto data = skeleton("", "<slot name='empty'/><animation name='cry'><alpha slot='tears'>1</alpha></animation>");
  const int tears = data.findSlot("tears").value(), empty = data.findSlot("empty").value();
  fw::Pose pose(data);
  // The animation has no keys for this slot, so neither apply nor restoreAlphas may touch the
  // value.
  pose.alphas[empty] = 0.25;
  pose.apply(data.animations[0], 0);
  // Bones and looks go back, but the alpha that the animation set must stay until restoreAlphas
  // puts the rig's 0 back.
  pose.resetBonesAndLooks();
  EXPECT_EQ(pose.alphas[tears], 1);
  pose.restoreAlphas(data.animations[0]);
  EXPECT_EQ(pose.alphas[tears], 0);
  EXPECT_EQ(pose.alphas[empty], 0.25);
}

TEST_F(Pictures, ADamagedSkeletonIsRefused) {
  skeleton("", "<animation name='idle' with='idle blink'/>");
  const std::string text = readFile(out / "a.json"), atlas = readFile(out / "a.atlas");
  EXPECT_THROW(fw::SkeletonData::parse(text.substr(0, text.size() / 2), atlas), std::runtime_error);
  for (const std::string index : {"parent", "bone", "look", "region", "target"}) {
    std::string damaged = text;
    // Skips the name, its two quotes and the colon, and puts a 9 before the number there, so that
    // 2 becomes 92. The text can still be read, but the index points past the end of its list.
    damaged.insert(text.rfind('"' + index + "\":") + index.size() + 3, "9");
    EXPECT_THROW(fw::SkeletonData::parse(damaged, atlas), std::runtime_error) << index;
  }
}

}  // namespace
}  // namespace bake::pictures
