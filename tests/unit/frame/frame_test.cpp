/*
 * Checks how the game deals with its host and its player: advert answers and rewards, the squash
 * under a banner, praise and pointing hints. The fixture registers itself as the host, so a test
 * sets `answer` and sees what the code makes of it. Results are read from the event log or from
 * scene nodes once seconds() or frames() has moved time on.
 */
#include <fmt/core.h>

#include <climits>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/playing.h"
#include "frame/app.h"
#include "frame/bridges.h"
#include "frame/hint_layer.h"
#include "frame/hint_report.h"
#include "frame/host.h"
#include "frame/progress.h"

namespace fw {
namespace {

using testing::ElementsAre;

class Frame : public Playing, public Host {
 protected:
  Frame() { setHost(this); }
  // The host pointer must be cleared before this object goes, and the window size put back,
  // because some tests change it and it outlives them.
  ~Frame() override {
    setHost(nullptr);
    director::setWindowSize(kScreenSize);
  }
  void call(Target /*target*/, const std::string& /*method*/, const std::vector<Argument>& /*arguments*/) override {}
  std::optional<int> askNumber(Target /*target*/, const std::string& /*method*/) override { return std::nullopt; }
  std::optional<std::string> askText(Target /*target*/, const std::string& /*method*/) override { return answer; }

  // Given to every text question, whatever its method; unset means that the host has no answer.
  std::optional<std::string> answer;
};

// Only the exact "YES" counts as loaded. A height skips leading blanks, stops at the first
// non-digit and is capped at INT_MAX.
TEST_F(Frame, ReadsTheHostsAnswersStrictly) {
  const struct {
    std::optional<std::string> text;
    bool yes;
    int height;
  } cases[] = {{"YES", true, 0},
               {"yes", false, 0},
               {"YES ", false, 0},
               {"", false, 0},
               {std::nullopt, false, 0},
               {" 150px", false, 150},
               {"99999999999", false, INT_MAX}};
  for (const auto& test : cases) {
    answer = test.text;
    EXPECT_EQ(Promoloft::isIconADLoaded(), test.yes);
    EXPECT_EQ(Promoloft::getBannerHeight(), test.height);
  }
}

TEST_F(Frame, GivesTheIconRectangleInWindowPixels) {
  director::setWindowSize({1080, 1920});
  logEvents(Event::Host);
  // The point is the icon's centre in a 768 x 1024 view. Across, (90 - 50) * 1080 / 768 = 56.25;
  // down from the top, 1920 - (93 + 50) * 1920 / 1024 = 1651.875; both lose their fraction.
  Promoloft::showIconAd(90, 93, 100, 100);
  Promoloft::hideIconAd();
  EXPECT_THAT(log, ElementsAre("showIconAd 56 1651 140 187", "showIconAd 0 1920 0 0"));
}

TEST_F(Frame, ARewardReachesItsListenerOnTheGameThreadAndNeverOneThatIsGone) {
  struct Listener final : PromoloftRewardListener {
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { earned(); }
    std::function<void()> earned;
  };
  auto listener = std::make_unique<Listener>();
  listener->earned = note("earned");
  Promoloft::setPromoloftRewardListener(listener.get());
  std::thread(PromoloftOnUserEarnedReward).join();
  EXPECT_TRUE(log.empty());
  frames(1);
  PromoloftOnUserEarnedReward();
  // The listener dies with a reward still waiting and without being unregistered, so the next
  // frame must drop that reward.
  listener.reset();
  frames(1);
  EXPECT_THAT(log, ElementsAre("earned"));
}

TEST_F(Frame, SquashesUnderTheBannerOnceAndKeepsTheMusicGoing) {
  director::setWindowSize({1080, 1920});
  Application::prepare();
  viewScale(*scene);
  EXPECT_EQ(scene->scaleY(), 1);
  answer = "150";
  seconds(1);
  // 150 pixels of 1920 are 80 of 1024 units, hence the top at 944. This second answer would give
  // 864 if the squash were worked out again.
  answer = "300";
  audio::stopMusic();
  seconds(1);
  EXPECT_EQ(scene->toScreen() * (Point{0, 1024}), (Point{0, 944}));
  EXPECT_EQ(scene->toScreen() * (Point{768, 0}), (Point{768, 0}));
  EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(Frame, PraiseWaitsItsTurnAndComesRoundAfterTen) {
  Hand_Indication* hints = scene->add<Hand_Indication>();
  logEvents(Event::Sound);
  // Requests come a second apart and only every other one is heard, so 22 give 11 sounds, the last
  // being the first again.
  for (int request = 0; request < 22; ++request) {
    hints->Appriciation();
    seconds(1);
  }
  ASSERT_EQ(log.size(), 11U);
  EXPECT_EQ(std::count(log.begin(), log.end(), log.front()), 2);
  EXPECT_EQ(log.back(), log.front());
}

TEST_F(Frame, AHintAskedForAgainStaysOnItsPathAndSpentBurstsGo) {
  Hand_Indication* hints = scene->add<Hand_Indication>();
  const std::size_t nodes = hints->children().size();
  for (int miss = 0; miss < 20; ++miss) {
    hints->OneWayMove({0, 0}, {100, 0});
    hints->Particle("buttonShine.plist", kCentre);
    seconds(0.7);
    // Each request starts the path afresh, so 0.7 s later the hand is at 70 of 100 every time.
    EXPECT_NEAR(hints->Hand->x(), 70, 0.1);
  }
  seconds(5);
  EXPECT_EQ(hints->children().size(), nodes + 1);
}

TEST_F(Frame, AHintTellsWhereTheFingertipGoesOncePerPath) {
  Hand_Indication* hints = scene->add<Hand_Indication>();
  logEvents(Event::Hint);
  hints->OneWayMove({10, 20}, {300, 400}, 0.5f);
  seconds(0.4);
  EXPECT_TRUE(log.empty()) << "the hand is not yet shown";
  seconds(4);
  hints->HideHand();
  hints->TapEffect({50, 60});
  seconds(0.1);
  // Held by its middle and turned over, a hand points down.
  Sprite* pointer = scene->add<Sprite>("Handpointer.png").at(200, 200).rotation(180);
  // The fingertip lies 0.4 of the height from the middle. Turned over, it is below: a height of
  // 100 would give 160.
  hint_report::blink(*pointer);
  EXPECT_THAT(log, ElementsAre("glide 10 20 300 400", "tap 50 60",
                               fmt::format("blink 200 {}", std::lround(200 - 0.4f * pointer->bounds().height))));
}

}  // namespace
}  // namespace fw
