/*
 * Plays a script's steps with random slips, then replays them calmly and checks the unlock.
 * perform replaces the strict version in Player: a place that is not on screen is passed over, and
 * the outcome of an `expect` is ignored. The slips are drawn through `slips`, which hasty_
 * switches off, so search must clear it between the two parts. press leaves its point in
 * pressedAt_ for lift, which may grab there again.
 */
#include "drive/rough_player.h"

#include <fmt/core.h>

#include "engine/scene/director.h"

namespace fw::drive {
namespace {

constexpr int kCalmReplays = 5;
constexpr int kTriesToCloseBook = 3;
constexpr double kBookSeconds = 1.5;
constexpr double kSettleSeconds = 5;

// How often each kind of haste strikes.
constexpr double kCutsWaitShort = 0.3;
constexpr double kTapsTwice = 0.2;
constexpr double kLiftsEarly = 0.1;
constexpr double kLiftsAtDrop = 0.1;
constexpr double kGrabsAgain = 0.2;
constexpr double kGetsDistracted = 0.1;

std::optional<Point> find(const Place& place) { return place.image.empty() ? place.point : sight::find(place.image); }

}  // namespace

RoughPlayer::RoughPlayer(Game& game, const Script& script, std::uint32_t seed, std::ostream& journal)
    : ActivityPlayer(game, script, seed) {
  hand_.recordTo(journal);
}

void RoughPlayer::search() {
  play(script_.steps);
  hasty_ = false;
  // Before it is done, a replay gets 5 s to settle and has any open book closed.
  replayUntilDone(kCalmReplays, "rough calm replay", [this] {
    hand_.wait(kSettleSeconds);
    closeBook();
  });
  expectUnlockedOnce();
}

// The scene may be anywhere in its course, so what is not on screen is passed over and nothing is judged.
void RoughPlayer::perform(const Command& command) {
  switch (command.verb) {
    case Verb::Wait: hand_.wait(patience(command.seconds)); break;
    case Verb::Expect:
    // A hasty wait gives up after less than a second, however long the script allows, and the play
    // goes on whether or not the event came.
    case Verb::ExpectLoops: await(command, slips(kCutsWaitShort) ? dice_.between(0, 1) : command.seconds); break;
    case Verb::Down: press(command.places[0]); break;
    case Verb::Up: lift(); break;
    case Verb::Move:
    case Verb::Rub: slide(command, command.places[0]); break;
    case Verb::Tap: tap(command.places[0]); break;
    case Verb::Drag:
      press(command.places[0]);
      slide(command, command.places[1]);
      lift();
      break;
    case Verb::RewardLoaded:
    case Verb::RewardFailed:
    case Verb::RewardEarned: hand_.signal(command); break;
    case Verb::Monkey:
      // Left out of the calm replays, which are to follow the script without random gestures.
      if (hasty_) Player::perform(command);
      break;
    default: return;
  }
  // Only with the finger up, because monkeyAbout starts by lifting it and would break off a hold.
  if (!hand_.isDown() && slips(kGetsDistracted)) getDistracted();
}

void RoughPlayer::press(const Place& place) {
  if (hand_.isDown()) hand_.up();
  const auto point = find(place);
  if (!point) return;
  pressedAt_ = *point;
  if (slips(kTapsTwice) && !sight::isOnRewardPanel(*point)) hand_.tap(*point);
  // Asked again because the tap above runs frames of the game, in which the panel may have come
  // up.
  if (!sight::isOnRewardPanel(*point)) hand_.down(*point);
}

void RoughPlayer::tap(const Place& place) {
  const auto point = find(place);
  if (!point || sight::isOnRewardPanel(*point)) return;
  hand_.tap(*point);
  if (!slips(kTapsTwice)) return;
  hand_.wait(dice_.between(0, 0.3));
  if (!sight::isOnRewardPanel(*point)) hand_.tap(*point);
}

void RoughPlayer::slide(const Command& command, const Place& place) {
  const auto target = find(place);
  if (!target) return;
  const bool early = slips(kLiftsEarly);
  const double share = early ? dice_.between(0.1, 0.95) : 1;
  if (command.verb == Verb::Rub) {
    hand_.rub(*target, command.reach, command.seconds * share);
  } else {
    // Time shrinks with the way, so the pace stays the same: from x = 0 to 100 in 1 s, a share of
    // 0.6 stops at 60 after 0.6 s.
    const Point shortOfIt = (*target - hand_.position()) * static_cast<float>(1 - share);
    hand_.move(*target - shortOfIt, command.seconds * share);
  }
  // The script's own lift still follows. It finds the finger up, so it passes a frame and grabs
  // nothing.
  if (early || slips(kLiftsAtDrop)) lift();
}

void RoughPlayer::lift() {
  const bool wasDown = hand_.isDown();
  hand_.up();
  if (wasDown && slips(kGrabsAgain)) touchAgain(dice_.chance(0.5) ? pressedAt_ : hand_.position());
}

/// Snatches at a tool that is still flying back or at work, and takes it where the last one went.
void RoughPlayer::touchAgain(Point at) {
  const Point droppedAt = hand_.position();
  hand_.wait(dice_.between(0, 0.5));
  if (sight::isOnRewardPanel(at)) return;
  hand_.down(at);
  // The extra unit makes sure that the finger moves. When it grabs where it let go, both ends
  // would otherwise be the same point, and Hand reports no move to an unchanged position.
  hand_.move(droppedAt + Point{1, 1}, dice_.between(0.03, 0.3));
  hand_.up();
}

void RoughPlayer::getDistracted() {
  monkeyAbout(game_, hand_, dice_, dice_.between(0.3, 3));
  // An open book would shield the scene from the rest of the hasty play.
  closeBook();
}

void RoughPlayer::closeBook() {
  // Gives up quietly after three tries, each of about 3 s.
  for (int tries = 0; tries < kTriesToCloseBook && sight::bookCancelButton(); ++tries) {
    hand_.wait(kBookSeconds);
    // Looked up afresh, since the book may have moved or closed during the wait.
    const auto cancel = sight::bookCancelButton();
    if (cancel && !sight::isOnRewardPanel(*cancel)) hand_.tap(*cancel);
    hand_.wait(kBookSeconds);
  }
}

// A wait cut short ends anywhere from at once to nearly its full length.
double RoughPlayer::patience(double seconds) { return slips(kCutsWaitShort) ? dice_.between(0, seconds) : seconds; }

}  // namespace fw::drive
