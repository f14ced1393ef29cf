/*
 * Draws small scenes through the real renderer into an offscreen window and checks the pixels that
 * come back. The fixture points the assets at a scratch folder and starts the renderer; a test
 * then paints the images it needs, hangs nodes under the stage and takes a shot of them. Tests
 * whose actions must run put their nodes in a running scene instead and step the director. Names
 * of assets that fail to load gather in one list, which some tests compare as well. Images have to
 * be written before the nodes that use them are drawn.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/core/random.h"
#include "engine/render/clipping_node.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/motion_streak.h"
#include "engine/render/particles.h"
#include "engine/render/progress_timer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/wave_grid.h"
#include "scratch_folder.h"

namespace fw {

// This stands outside the unnamed namespace because GoogleTest finds it by argument-dependent
// lookup, beside the type it prints.
void PrintTo(Colour c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

namespace {

namespace fs = std::filesystem;
using director::Transition;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite;
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kNothing{0, 0, 0, 0};
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// Leaves alpha out and allows 3 steps in each channel, for the rounding of blends and the losses
// of JPEG.
MATCHER_P(Near, colour, "") {
  return std::max({std::abs(arg.r - colour.r), std::abs(arg.g - colour.g), std::abs(arg.b - colour.b)}) <= 3;
}

/// A drawn frame, addressed like the screen: y up.
class Shot {
 public:
  // The buffer starts with the top row, so y is turned over: y 1023 reads row 0. Alpha is dropped,
  // and the result has the same default alpha as kRed and its like, so that == works against them.
  // An x past the right edge would read from the next row.
  Colour at(int x, int y) const {
    const std::uint8_t* pixel = &pixels_.at(std::size_t{4} * ((kHeight - 1 - y) * kWidth + x));
    return {pixel[0], pixel[1], pixel[2]};
  }
  // Counts exact matches only; a smoothed or blended edge pixel belongs to no colour.
  int count(Colour colour) const {
    int found = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) found += at(i % kWidth, i / kWidth) == colour ? 1 : 0;
    return found;
  }
  /// The box around all that is not black.
  Rect ink() const {
    // The corners start crossed over, so that the first pixel found sets both. On a black frame
    // they stay so, and the width and height come out negative.
    Point low{kWidth, kHeight};
    Point high;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (at(x, y) == kBlack) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        // A pixel covers the span from x to x + 1, so one lone pixel gives a box 1 wide, not 0.
        high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
      }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  bool operator==(const Shot&) const = default;

 private:
  // Read when the Shot is constructed. Merely declaring one therefore captures whatever was drawn
  // last, and it stays the same when later frames are drawn.
  std::vector<std::uint8_t> pixels_ = render::readPixels();
};

class Render : public testing::Test {
 protected:
  void SetUp() override {
    assets::setFolder(folder.path());
    observeEvents([this](Event event, std::string_view text) {
      if (event == Event::Missing) missing.emplace_back(text);
    });
    openWindow();
    paint("white.png", 100, 100, [](int, int) { return kWhite; });
    fs::copy_file(kSystemFont, folder / "font.ttf");
  }

  void TearDown() override {
    // Scenes and renderer go while the GL context is still there to free their textures in, then
    // the context, then its window.
    director::shutDown();
    render::stop();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The observer holds a pointer to this fixture, so it must not outlive the test.
    observeEvents({});
  }

  /// Writes an image; y counts down from its top.
  void paint(const std::string& name, int width, int height, const std::function<Colour(int, int)>& colourAt) const {
    std::vector<Colour> pixels;
    for (int i = 0; i < width * height; ++i) pixels.push_back(colourAt(i % width, i / width));
    // SDL borrows these pixels rather than copying them, so the vector has to live until the
    // surface is freed. The pitch of 4 * width relies on a Colour being four bytes in the order r,
    // g, b, a.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
    const std::string path = folder / name;
    name.ends_with(".jpg") ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
  }

  /// A list of solid white squares, 10 wide, with these numbers.
  void writeParticles(const std::string& name, const std::map<std::string, float>& numbers,
                      const std::string& more = "") const {
    std::string list = "<key>texture</key><string>white.png</string><key>startSize</key><real>10</real>";
    // The extra text goes in as it is, for keys whose values are not numbers.
    list += "<key>endAlpha</key><real>1</real>" + more;
    for (const auto& [key, value] : numbers) list += fmt::format("<key>{}</key><real>{}</real>", key, value);
    folder.write(name, "<plist><dict>" + list + "</dict></plist>");
  }

  // Moves one node on by hand in steps of a 60th, for nodes on the stage, which no director steps.
  // Half a second makes 30 steps.
  static void play(Node& node, float seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) node.advance(1.f / 60);
  }

  // The empty braces construct a Shot, and that reads back the frame just drawn.
  Shot shoot() {
    render::drawScene(stage);
    return {};
  }

  /// Makes a scene the running one, so that actions run in it.
  static Scene& startScene() {
    // A replaced scene takes over only at the next step; a step of 0 brings that about without any
    // time passing.
    director::replace(std::make_unique<Scene>());
    director::step(0);
    return *director::runningScene();
  }

  ScratchFolder folder;
  std::vector<std::string> missing;
  Layer stage;

 private:
  void openWindow() {
    // The override priority beats a driver named in the environment, so no display is needed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // These attributes count only for windows and contexts created after them. Eight bits a
    // channel let a colour such as 255, 0, 0 come back unchanged.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    context_ = SDL_GL_CreateContext(window_);
    director::setWindowSize(kScreenSize);
    ASSERT_TRUE(render::start());
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// The image is empty but for a red mark, 20 by 10, in its top left corner. At (300, 300) the
// sprite spans 200 to 400 by 250 to 350, which puts the middle of the mark at (210, 345), or (-90,
// 45) from the centre. A clockwise quarter turn makes that (45, 90), hence (345, 390).
TEST_F(Render, ATrimmedSpriteKeepsItsSizeAndPlaceWhenFlippedOrTurned) {
  paint("corner.png", 200, 100, [](int x, int y) { return x < 20 && y < 10 ? kRed : kNothing; });
  Sprite* sprite = stage.add<Sprite>("corner.png").at(300, 300);
  EXPECT_EQ(sprite->size(), (Size{200, 100}));
  const struct {
    bool flipX, flipY;
    float rotation;
    Point markAt;
  } cases[] = {{false, false, 0, {210, 345}},
               {true, false, 0, {390, 345}},
               {false, true, 0, {210, 255}},
               {false, false, 90, {345, 390}}};
  for (const auto& c : cases) {
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setRotation(c.rotation);
    const Shot shot = shoot();
    EXPECT_LT(distance(shot.ink().centre(), c.markAt), 1) << c.markAt.x;
    // 20 * 10 pixels: the mark is neither stretched nor cropped by the trimming.
    EXPECT_EQ(shot.count(kRed), 200);
  }
}

// The ring has a hole within 80 of its centre, is solid up to 190, and has an alpha of 100 from
// there to 240. Over blue, a pixel covered by two patches would be blended twice and show too much
// red.
TEST_F(Render, ALargeImageDrawnInPatchesBlendsEveryPixelOnce) {
  const auto alphaAt = [](int x, int y) {
    const float fromCentre = distance({x, y}, {250, 250});
    return static_cast<std::uint8_t>(fromCentre < 80 || fromCentre > 240 ? 0 : fromCentre < 190 ? 255 : 100);
  };
  paint("ring.png", 500, 500, [&](int x, int y) { return Colour{255, 0, 0, alphaAt(x, y)}; });
  stage.add<Sprite>("white.png").at(kCentre).scale(11).colour(kBlue);
  Sprite* ring = stage.add<Sprite>("ring.png").at(250, 250);
  for (const int opacity : {255, 128}) {
    ring->setOpacity(opacity);
    const Shot shot = shoot();
    for (int i = 0; i < 500 * 500; ++i) {
      // At opacity 128 the outer band gives 100 * 128 / 255 = 50 red over 205 blue; blended twice,
      // it would have about 90 red.
      const auto red = static_cast<std::uint8_t>(alphaAt(i % 500, i / 500) * opacity / 255);
      ASSERT_THAT(shot.at(i % 500, 499 - i / 500), Near(Colour{red, 0, static_cast<std::uint8_t>(255 - red)}));
    }
  }
}

// The part asked for is x 40 to 80 and y 0 to 40, counted from the top of the whole image, though
// its left and upper margins are empty. Green fills only x 50 to 80 and y 30 to 40 of it, so 30 by
// 10 pixels must land at the bottom right of the quad, centred on (25, 5). Any red would mean that
// the trimmed margin was not allowed for.
TEST_F(Render, AQuadShowsItsPartOfATrimmedAtlas) {
  struct Figure : Node {
    void draw(Renderer& renderer, const Affine& /*toScreen*/) override {
      renderer.drawQuad(*Image::load("atlas.png"), {40, 0, 40, 40}, {{{0, 0}, {40, 0}, {40, 40}, {0, 40}}}, {});
    }
  };
  paint("atlas.png", 120, 80, [](int x, int y) { return x < 50 || y < 30 ? kNothing : x < 80 ? kGreen : kRed; });
  stage.add<Figure>();
  const Shot shot = shoot();
  EXPECT_EQ(shot.count(kGreen), 30 * 10);
  EXPECT_EQ(shot.ink().centre(), (Point{25, 5}));
}

// A decode of the shortened file fails and is reported, so an empty list proves that none was
// tried.
TEST_F(Render, WhatCannotBeSeenIsNeverDecoded) {
  paint("backdrop.jpg", kWidth, kHeight, [](int, int) { return kGreen; });
  fs::copy_file(folder / "white.png", folder / "cut short.png");
  // Forty bytes keep the PNG header, which holds the width and height, but not the picture. The
  // size can still be told.
  fs::resize_file(folder / "cut short.png", 40);
  EXPECT_EQ(stage.add<Sprite>("cut short.png").at(kCentre)->size(), (Size{100, 100}));
  // Added later, so drawn over the first broken sprite. It fills the screen, and a JPEG has no
  // alpha, so nothing behind it can show.
  Sprite* backdrop = stage.add<Sprite>("backdrop.jpg").at(kCentre);
  stage.add<Sprite>("cut short.png").parked();
  stage.add<Sprite>("cut short.png").at(kCentre).opacity(0);
  stage.add<Sprite>("cut short.png").at(kCentre).scale(0);
  EXPECT_THAT(shoot().at(0, 0), Near(kGreen));
  EXPECT_THAT(missing, testing::IsEmpty());

  // One step short of opaque, the backdrop lets the sprite behind it through, and that one has to
  // be decoded after all. The parked, transparent and zero-sized ones still are not, and the name
  // is listed once.
  backdrop->setOpacity(254);
  shoot();
  EXPECT_THAT(missing, testing::ElementsAre("cut short.png"));
}

TEST_F(Render, BadAssetsAreReportedOnceAndDrawNothing) {
  for (const char* name : {"junk.png", "junk.plist", "junk.ttf"}) folder.write(name, "<not what it seems");
  writeParticles("lifeless.plist", {{"count", 5}, {"life", 0}});
  writeParticles("wordy.plist", {}, "<key>count</key><string>many</string>");
  // The second round asks for the same names again; the list must not grow.
  for (int round = 0; round < 2; ++round) {
    for (const char* name : {"junk.png", "absent.png"}) stage.add<Sprite>(name).at(kCentre);
    for (const char* name : {"junk.plist", "lifeless.plist", "wordy.plist"}) {
      play(*stage.add<Particles>(name).at(kCentre).endless(), 1);
    }
    stage.add<Label>("Once upon a time", "junk.ttf", 30).at(kCentre)->setDimensions({100, 100});
    EXPECT_EQ(shoot().count(kBlack), kWidth * kHeight);
  }
  EXPECT_THAT(missing, testing::ElementsAre("junk.png", "absent.png", "junk.plist", "lifeless.plist", "wordy.plist",
                                            "junk.ttf"));
}

// The clipped dot matters most here: what was drawn into the stencil must be made again, not just
// images loaded from files.
TEST_F(Render, EverythingComesBackAfterItsTexturesAreLost) {
  stage.add<Sprite>("white.png").at(100, 100);
  stage.add<Label>("Again", "font.ttf", 40).at(kCentre);
  ClippingNode* clip = stage.add<ClippingNode>();
  clip->add<Sprite>("white.png").at(600, 600);
  clip->stencil()->drawDot({600, 600}, 20);
  const Shot before = shoot();
  render::releaseUnusedTextures();
  render::stop();
  // A frame asked for while the renderer is stopped must neither crash nor spoil what the next
  // start brings back.
  render::drawScene(stage);
  ASSERT_TRUE(render::start());
  EXPECT_TRUE(shoot() == before);
}

// Letters are counted as characters, not bytes: é takes two bytes in UTF-8 but is one letter.
// Index 1 is the space, which has no glyph, and index 3 lies past the end and must be ignored.
TEST_F(Render, OneLetterShowsInATransparentLabel) {
  Label* label = stage.add<Label>("é H", "font.ttf", 80).at(kCentre).opacity(0);
  EXPECT_EQ(label->length(), 3);
  EXPECT_FALSE(label->hasGlyph(1));
  for (const int index : {1, 2, 3}) {
    label->setLetterColour(index, kBlue);
    label->setLetterOpacity(index, 255);
  }
  const Shot shot = shoot();
  EXPECT_GT(shot.count(kBlue), 300);
  // Only the H was made visible, and it stands to the right of the middle.
  EXPECT_GT(shot.ink().x, kCentre.x);

  // Setting the opacity of the whole label overrides what single letters were given.
  label->setOpacity(0);
  EXPECT_EQ(shoot().count(kBlack), kWidth * kHeight);
}

// The three texts need different remedies: wrapping, shrinking a word that has nowhere to break,
// and shrinking for height, as four lines of 35 do not fit in 100. The ink may stick out by one
// pixel at either side, and must fill over three quarters of the box one way, so that shrinking
// does not go too far.
TEST_F(Render, TextWrapsAndShrinksIntoItsBox) {
  Label* label = stage.add<Label>("", "font.ttf", 35).at(kCentre);
  label->setDimensions({300, 100});
  const Rect box = label->box();
  for (const char* text : {"The princess rode away through the dark forest, and the prince went looking for her.",
                           "Hippopotomonstrosesquippedalian", "one\ntwo\nthree\nfour"}) {
    label->setText(text);
    const Rect ink = shoot().ink();
    EXPECT_TRUE(box.contains({ink.x + 1, ink.y}) && box.contains({ink.right() - 1, ink.top()})) << text;
    EXPECT_GT(std::max(ink.width / box.width, ink.height / box.height), 0.75f) << text;
  }
  label->setText("HH");
  label->setAlignment(Label::Align::Centre, Label::VerticalAlign::Middle);
  EXPECT_LT(distance(shoot().ink().centre(), kCentre), 4);
}

// The timer covers 0 to 100 both ways. Radial fill runs clockwise from the top, so 25 is the upper
// right quarter, and 62.5 is 225 degrees, ending on the diagonal to the lower left corner, with
// one test point on either side of it.
TEST_F(Render, ProgressFillsTheWayItIsTold) {
  using Fill = ProgressTimer::Fill;
  const struct {
    Fill fill;
    float percentage;
    Point shown, unshown;
  } cases[] = {{Fill::Rightwards, 30, {10, 50}, {40, 50}},
               {Fill::Upwards, 30, {50, 10}, {50, 40}},
               {Fill::Downwards, 30, {50, 90}, {50, 60}},
               {Fill::Radial, 25, {75, 75}, {25, 75}},
               {Fill::Radial, 62.5f, {40, 10}, {10, 40}}};
  for (const auto& c : cases) {
    ProgressTimer* timer = stage.add<ProgressTimer>("white.png", c.fill).at(50, 50);
    timer->setPercentage(c.percentage);
    const Shot shot = shoot();
    EXPECT_EQ(shot.at(c.shown.x, c.shown.y), kWhite);
    EXPECT_EQ(shot.at(c.unshown.x, c.unshown.y), kBlack);
    // Of 10000 pixels, one per cent is 100. The slack is for the slanting edge.
    EXPECT_NEAR(shot.count(kWhite), 100 * c.percentage, 50);
    // The next timer is drawn in the same place, so this one must not show through its unfilled
    // part.
    timer->setVisible(false);
  }
}

// The first action aims at 120 but the timer stops at 100. Half a second into the second one, it
// is halfway from 100 to 20, at 60; starting from 120 would give 70, and from the 0 or 50 of
// earlier moments far less.
TEST_F(Render, ProgressToStartsFromWhereItsTurnFindsTheTimer) {
  ProgressTimer* timer = startScene().add<ProgressTimer>("white.png", ProgressTimer::Fill::Upwards);
  timer->run(progressFromTo(1, 50, 120), progressTo(1, 20));
  for (int frame = 0; frame < 90; ++frame) director::step(1. / 60);
  EXPECT_NEAR(timer->percentage(), 60, 2);
  director::step(1);
  EXPECT_EQ(timer->percentage(), 20);
}

// The segment ends at x 300 and its cap reaches 320. The point (317, 117) is 17 off both ways,
// about 24 from the end, so a square cap would cover it and a round one does not.
TEST_F(Render, SegmentsHaveRoundSmoothEnds) {
  stage.add<DrawNode>().at(100, 100)->drawSegment({0, 0}, {200, 0}, 20, kRed);
  const Shot shot = shoot();
  EXPECT_EQ(shot.at(317, 100), kRed);
  EXPECT_EQ(shot.at(317, 117), kBlack);
  EXPECT_NEAR(shot.count(kRed), 200 * 40 + 3.14 * 20 * 20, 150);
  // Pixels that are neither red nor black are the softened edge.
  EXPECT_GT(kWidth * kHeight - shot.count(kRed) - shot.count(kBlack), 50);
}

// The white sprite stands outside the clipping node and must show whatever the stencil does.
TEST_F(Render, PaintShowsWhereTheStencilHasBeenDrawnOn) {
  ClippingNode* clip = stage.add<ClippingNode>();
  clip->add<Sprite>("white.png").at(kCentre).scale(11).colour(kGreen);
  stage.add<Sprite>("white.png").at(700, 900);
  EXPECT_EQ(shoot().count(kGreen), 0);

  // The stencil goes by shape alone, so the faint colour of this dot makes no difference. The
  // frame drawn between the two dots checks that the paint adds up over frames.
  clip->stencil()->drawDot({100, 200}, 45, {255, 29, 38, 10});
  shoot();
  clip->stencil()->drawDot({300, 400}, 45);
  Shot shot = shoot();
  EXPECT_EQ(shot.at(140, 200), kGreen);
  EXPECT_EQ(shot.at(300, 440), kGreen);
  EXPECT_EQ(shot.at(200, 300), kBlack);
  EXPECT_EQ(shot.at(700, 900), kWhite);

  clip->stencil()->clear();
  // This runs through (200, 300), which both dots left black, and passes well clear of (100, 200),
  // which was green until the clear.
  clip->stencil()->drawSegment({100, 400}, {300, 200}, 45);
  shot = shoot();
  EXPECT_EQ(shot.at(200, 300), kGreen);
  EXPECT_EQ(shot.at(100, 200), kBlack);

  clip->stencil()->setVisible(false);
  EXPECT_EQ(shoot().count(kGreen), 0);
}

// The threshold of 0.2 is an alpha of 51, so the left half of the window, at 40, clips everything
// away and the right half, at 60, lets it through.
TEST_F(Render, AMovingWindowShowsACapturedSprite) {
  paint("window.png", 40, 40, [](int x, int) { return Colour{0, 0, 255, std::uint8_t(x < 20 ? 40 : 60)}; });
  Sprite* bone = stage.add<Sprite>("white.png").at(200, 300).hidden();
  Sprite* window = stage.add<Sprite>("window.png").parked();
  stage.add<ClippingNode>(window, 0.2f)->add<RenderTexture>().at(kCentre)->capture(*bone);
  // The capture has to keep the bone as it stood at the call, hidden or not, although it is moved
  // away before anything is drawn.
  bone->setPosition(kParked);
  EXPECT_EQ(shoot().count(kWhite), 0);

  window->setPosition(200, 350);
  const Shot shot = shoot();
  // The right half of the window spans x 200 to 220 and y 330 to 370, and the bone reaches up to
  // 350, which leaves 20 by 20. In the left half only the faint blue of the window itself is seen.
  EXPECT_EQ(shot.count(kWhite), 20 * 20);
  EXPECT_EQ(shot.at(210, 340), kWhite);
  EXPECT_THAT(shot.at(190, 340), Near(Colour{0, 0, 40}));
}

// In one second the particle rises 100 and gravity carries it 100 / 2 = 50 to the right. Doubled
// by the scale, that is (100, 200) from where it was born, at (100, 100). It flies while hidden,
// and moving the emitter afterwards must not drag it along.
TEST_F(Render, ParticlesFlyScaleAndStayBehindTheirEmitter) {
  writeParticles("shot.plist",
                 {{"count", 1}, {"rate", 600}, {"life", 5}, {"angle", 90}, {"speed", 100}, {"gravityX", 100}});
  Particles* particles = stage.add<Particles>("shot.plist").at(100, 100).scale(2).hidden();
  particles->setColours(kRed);
  play(*particles, 1);
  particles->setPosition(500, 500);
  particles->setVisible(true);
  const Shot shot = shoot();
  EXPECT_LT(distance(shot.ink().centre(), {200, 300}), 1);
  EXPECT_EQ(shot.count(kRed), 20 * 20);
}

// Plain blending would leave pure red over the blue; added light gives both.
TEST_F(Render, AdditiveParticlesAddTheirLight) {
  writeParticles("glow.plist", {{"count", 1}, {"rate", 600}},
                 "<key>additive</key><true/><key>colours</key><array><string>#ff0000</string></array>");
  stage.add<Sprite>("white.png").at(50, 50).colour(kBlue);
  play(*stage.add<Particles>("glow.plist").at(50, 50), 0.5f);
  EXPECT_EQ(shoot().at(50, 50), (Colour{255, 0, 255}));
}

// One particle a millisecond for 20.5 milliseconds makes 20, fewer than the 50 allowed. The spread
// of lives needs chance, but must not draw it from the generator that the game seeds.
TEST_F(Render, ABurstEndsRestartsAndLeavesWithoutTouchingTheGamesChance) {
  writeParticles("burst.plist", {{"count", 50}, {"rate", 1000}, {"duration", 0.0205f}, {"lifeSpread", 0.2f}});
  seedRandom(7);
  const int undisturbed = randomInt(0, 1 << 30);
  seedRandom(7);
  Scene& scene = startScene();
  Particles* burst = scene.add<Particles>("burst.plist").stopped();
  play(*burst, 0.5f);
  EXPECT_EQ(burst->liveCount(), 0);

  burst->restart();
  // It may leave only when the last particle has died, not when emission ends: after half a second
  // it has stopped emitting and 20 still live.
  burst->removeWhenSpent();
  play(*burst, 0.5f);
  EXPECT_EQ(burst->liveCount(), 20);
  EXPECT_FALSE(burst->isEmitting());
  for (int frame = 0; frame < 60; ++frame) director::step(1. / 60);
  EXPECT_TRUE(scene.children().empty());
  // The first number after the second seeding must equal the first after the first, so nothing was
  // drawn in between.
  EXPECT_EQ(randomInt(0, 1 << 30), undisturbed);
}

TEST_F(Render, AStreakFollowsItsHeadAndFades) {
  MotionStreak* streak = stage.add<MotionStreak>(0.5f, 1, 10, "white.png");
  // Time passes here before the streak is first placed. No stripe may then reach from the origin
  // to x 300, or the centre of the ink would be off.
  play(*streak, 0.1f);
  for (int x = 300; x <= 400; x += 20) {
    streak->setPosition(x, 500);
    play(*streak, 1.f / 60);
  }
  const Rect ink = shoot().ink();
  EXPECT_EQ(ink.centre(), (Point{350, 500}));
  EXPECT_EQ(ink.height, 10);
  // Longer than the half second that the trail takes to fade.
  play(*streak, 0.6f);
  EXPECT_EQ(shoot().count(kBlack), kWidth * kHeight);
}

// Stripes 16 rows high make any movement visible, and blue is 255 everywhere, so a black pixel can
// only be a gap in the grid.
TEST_F(Render, WavesMoveTheWaterAndLeaveNoGaps) {
  paint("sea.png", kWidth, kHeight, [](int, int y) { return Colour{0, std::uint8_t(y / 16 % 2 * 255), 255}; });
  Scene& scene = startScene();
  scene.add<WaveGrid>().run(forever(waves3D(10, 15, 10, 5, 15)))->add<Sprite>("sea.png").at(kCentre);
  director::draw();
  for (int step = 0; step < 4; ++step) {
    // Takes the frame already drawn, before the step below moves the water.
    const Shot before;
    director::step(0.5);
    director::draw();
    const Shot after;
    EXPECT_FALSE(after == before);
    EXPECT_EQ(after.count(kBlack), 0);
  }
}

TEST_F(Render, TransitionsLeadFromOneSceneToTheOther) {
  Layer next;
  stage.add<Sprite>("white.png").at(kCentre).scale(11).colour(kRed);
  next.add<Sprite>("white.png").at(kCentre).scale(11).colour(kBlue);
  const auto shotAt = [&](Transition::Kind kind, float fraction) {
    render::drawTransition(stage, next, kind, fraction);
    return Shot();
  };
  for (const auto kind : {Transition::Fade, Transition::PageTurn, Transition::PageTurnBack}) {
    EXPECT_EQ(shotAt(kind, 0).count(kRed), kWidth * kHeight) << kind;
    EXPECT_EQ(shotAt(kind, 1).count(kBlue), kWidth * kHeight) << kind;
  }
  // The old scene darkens during the first half: a quarter of the way in, half its light is left.
  // The new one brightens during the second half.
  EXPECT_THAT(shotAt(Transition::Fade, 0.25f).at(9, 9), Near(Colour{128, 0, 0}));
  EXPECT_EQ(shotAt(Transition::Fade, 0.5f).count(kBlack), kWidth * kHeight);

  // The page lifts from the bottom right, so the next scene shows there first while the top left
  // is still covered. Turning back is the same movement in reverse: the incoming page has reached
  // the top left at 0.7 and not yet the bottom right.
  const Shot forwards = shotAt(Transition::PageTurn, 0.3f);
  EXPECT_EQ(forwards.at(5, 1000), kRed);
  EXPECT_EQ(forwards.at(760, 5), kBlue);
  const Shot backwards = shotAt(Transition::PageTurnBack, 0.7f);
  EXPECT_EQ(backwards.at(5, 1000), kBlue);
  EXPECT_EQ(backwards.at(760, 5), kRed);
}

}  // namespace
}  // namespace fw
