/*
 * Fills a given time with random taps, drags and rubs, each followed by a wait of up to 0.3 s.
 * About half the points are drawn from the things that sight offers, if there are some, and the
 * rest from the whole screen. A gesture that would start on the reward panel is dropped.
 */
#include "drive/monkey.h"

#include "drive/sight.h"

namespace fw::drive {
namespace {

Point somewhere(Dice& dice) {
  if (dice.chance(0.5)) {
    const std::vector<Point> things = sight::temptations();
    // `between` stays below its upper bound, so four things give an index from 0 to 3.
    if (!things.empty()) return things[static_cast<std::size_t>(dice.between(0, static_cast<double>(things.size())))];
  }
  return {std::floor(dice.between(0, kScreenSize.width)), std::floor(dice.between(0, kScreenSize.height))};
}

void makeGesture(Hand& hand, Dice& dice) {
  const Point from = somewhere(dice);
  if (sight::isOnRewardPanel(from)) return;
  if (dice.chance(0.4)) return hand.tap(from);

  hand.down(from);
  const Point to = somewhere(dice);
  if (dice.chance(0.65)) {
    hand.move(to, dice.between(0.05, 0.6));
  } else {
    const Point reach{dice.between(10, 120), dice.between(10, 120)};
    hand.rub(to, reach, dice.between(0.2, 1.2));
  }
  hand.up();
}

}  // namespace

void monkeyAbout(Game& game, Hand& hand, Dice& dice, double seconds) {
  // Tested only between gestures, so the last one may run past it.
  const int lastFrame = game.frame() + framesIn(seconds);
  if (hand.isDown()) hand.up();
  while (game.frame() < lastFrame) {
    makeGesture(hand, dice);
    hand.wait(dice.between(0, 0.3));
  }
}

}  // namespace fw::drive
