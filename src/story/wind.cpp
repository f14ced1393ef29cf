/*
 * Blows leaves and streaks of air across a story's stage. Building comes first, since the other
 * calls use the nodes it stores. A table gives each streak its path and pauses, from which one
 * chain of actions is made for each blow.
 */
#include "story/wind.h"

#include <optional>
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace fw {
namespace {

/// A streak waits, then sweeps from `start` to `end`; so for each of its gusts.
struct Streak {
  Point start;
  Point end;
  // One entry for each gust, counted from the end of the gust before.
  std::vector<float> waits;
  /// Where the gusts after the first start, if somewhere else.
  std::optional<Point> restart = std::nullopt;
};

const Numbered<Streak, 13> kStreaks{{
    {{719, 1272}, {221, 682}, {0, 0, 0}},
    {{603, 1023}, {178, 865}, {0, 3, 3}},
    {{189, 1011}, {0, 902}, {0.9f, 6, 6}},
    {{719, 1272}, {221, 682}, {1.7f, 0}},
    {{305, 941}, {-100, 784}, {1, 6, 6}},
    {{1705, 480}, {0, 188}, {0.5f}},
    {{695, 535}, {315, 386}, {0.9f, 6, 6}},
    {{719, 1272}, {-100, 784}, {2.5f, 6, 8.5f}, Point{305, 941}},
    {{575, 647}, {159, 452}, {0.3f, 4, 0}},
    {{347, 728}, {0, 619}, {4}},
    {{767, 774}, {43, 410}, {0.9f, 6.5f, 6.5f}},
    {{719, 1272}, {159, 452}, {5, 4}, Point{575, 647}},
    {{746, 831}, {283, 573}, {4}},
}};
constexpr int kStreakImages = 4;

Action gustsOf(const Streak& streak) {
  std::vector<Action> gusts;
  for (const float seconds : streak.waits) {
    // Each sweep takes 0.8 s. The eighth streak waits 2.5, 6 and 8.5 s, so it sets off at 2.5, 9.3
    // and 18.6 s, the last two times from its restart point. It is hidden before it is placed
    // again, so the jump back isn't seen.
    gusts.push_back(sequence(wait(seconds), show(), moveTo(0.8f, streak.end), hide(),
                             place(streak.restart.value_or(streak.start))));
  }
  return sequence(std::move(gusts));
}

}  // namespace

void Wind::build(Node& stage) {
  leaves_[1] = stage.add<Particles>("leaf.plist").at(635, 1012).endless().hidden();
  leaves_[2] = stage.add<Particles>("leaf_2.plist").at(741, 834).endless().hidden();
  for (int k = 1; k <= streaks_.size(); ++k) {
    // Four images serve 13 streaks in turn: streak 4 takes image 4, and streak 5 image 1 again.
    const std::string image = numbered("Air_%d_Story.png", (k - 1) % kStreakImages + 1);
    streaks_[k] = stage.add<Sprite>(image).at(kStreaks[k].start).scale(0.6f).hidden();
  }
}

void Wind::blow() {
  for (Node* leaves : leaves_) leaves->setVisible(true);
  for (int k = 1; k <= streaks_.size(); ++k) streaks_[k]->run(gustsOf(kStreaks[k]));
}

void Wind::raiseTo(int z) {
  for (Node* leaves : leaves_) leaves->setZ(z);
  for (int k = 1; k < streaks_.size(); ++k) streaks_[k]->setZ(z);
}

void Wind::calm() {
  for (Node* leaves : leaves_) leaves->setVisible(false);
  for (Node* streak : streaks_) {
    // A gust still waiting would otherwise show the streak again later.
    streak->stopActions();
    streak->setVisible(false);
  }
}

}  // namespace fw
