/*
 * Carries out a script's commands in order and turns the first one that does not hold into a
 * Failure that names its line. Blocks feed their body back into play; other commands pass through
 * prepareFor, which may film a frame and start a new span of the log, and then perform, which
 * moves the hand or hands over to judge. Gestures and judgements are tied together by spanStart_:
 * `expect` and `never` see only what was logged since the last command that began a span.
 */
#include "drive/player.h"

#include <fmt/format.h>

#include <span>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"

namespace fw::drive {
namespace {

/// What `steady` allows for things that come and go, such as a burst of praise.
constexpr long kSpareNodes = 12;
constexpr long kSpareActions = 12;
/// Undrawn, the process is so small that the event log and the code paged in would pass for a leak.
constexpr double kSpareKilobytes = 3000;
#ifdef __SANITIZE_ADDRESS__
constexpr double kMemoryGrowth = 100;  // The sanitizer holds on to freed memory.
#else
constexpr double kMemoryGrowth = 1.1;
#endif
constexpr std::size_t kEventsQuoted = 6;

/// `Player::play` adds the line's place in the script.
template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// An image is looked up at the moment of the call, so the point is where it stands now and not
// where it was when the script was loaded.
Point locate(const Place& place) {
  if (place.image.empty()) return place.point;
  if (const auto point = sight::find(place.image)) return *point;
  fail("expected {} on screen, but it is not shown", place.image);
}

// Move, rub and up are left out, so a check that follows them still sees what happened from the
// press on.
bool beginsSpan(Verb verb) {
  return verb == Verb::Down || verb == Verb::Tap || verb == Verb::Drag || verb == Verb::Back ||
         verb == Verb::RewardLoaded || verb == Verb::RewardFailed || verb == Verb::RewardEarned;
}

bool slides(Verb verb) { return verb == Verb::Move || verb == Verb::Rub; }

}  // namespace

void Player::play(const std::vector<Command>& commands) {
  // Nested bodies run this same loop, so once the player has finished, the rounds left in a repeat
  // play nothing.
  for (std::size_t at = 0; at < commands.size() && !hasFinished();) {
    try {
      at = playAt(commands, at);
    } catch (const Failure&) {
      throw;
    } catch (const std::exception& error) {
      // `at` is assigned only when playAt returns, so here it still points to the command that
      // threw.
      throw Failure(commands[at].where, fmt::format("{} (at {:.2f} s)", error.what(), game_.seconds()));
    }
  }
}

std::size_t Player::playAt(const std::vector<Command>& commands, std::size_t at) {
  playOne(commands[at]);
  return at + 1;
}

void Player::playOne(const Command& command) {
  if (command.verb == Verb::Repeat) {
    for (int round = 0; round < command.numbers.front(); ++round) play(command.body);
  } else if (command.verb == Verb::IfShown || command.verb == Verb::IfHidden) {
    // Equal when shown and wanted shown, or hidden and wanted hidden. It is tested once, before
    // the body.
    if (sight::find(command.text).has_value() == (command.verb == Verb::IfShown)) play(command.body);
  } else {
    prepareFor(command);
    perform(command);
  }
}

// Must come before perform: the gesture's own first frame can log events, and they belong to the
// new span. The filmed frame shows the game just before the gesture.
void Player::prepareFor(const Command& command) {
  if (beginsSpan(command.verb)) spanStart_ = game_.log().size();
  if (beginsSpan(command.verb) || slides(command.verb)) game_.film(command.line);
}

void Player::perform(const Command& command) {
  if (slides(command.verb) && !hand_.isDown()) warn(command.where + ": the finger is up, so this touches nothing");
  switch (command.verb) {
    case Verb::Wait: return hand_.wait(command.seconds);
    case Verb::Down: return hand_.down(locate(command.places[0]));
    case Verb::Up: return hand_.up();
    case Verb::Move: return hand_.move(locate(command.places[0]), command.seconds);
    case Verb::Rub: return hand_.rub(locate(command.places[0]), command.reach, command.seconds);
    case Verb::Tap: return hand_.tap(locate(command.places[0]));
    case Verb::Drag:
      hand_.down(locate(command.places[0]));
      // Looked up only after the press has run a frame, so the target may be something that the
      // press itself brings up.
      hand_.move(locate(command.places[1]), command.seconds);
      return hand_.up();
    case Verb::Back:
    case Verb::RewardLoaded:
    case Verb::RewardFailed:
    case Verb::RewardEarned: return hand_.signal(command);
    case Verb::Monkey: return monkeyAbout(game_, hand_, dice_, command.seconds);
    case Verb::Shot: return saveShot(command.text);
    case Verb::Nodes: return sight::printNodes(game_.seconds());
    case Verb::Mark: mark_ = sight::takeCensus(); return;
    case Verb::Steady: return judgeSteady();
    default: return judge(command);
  }
}

bool Player::await(const Command& expectation, double seconds) {
  const auto holds = [&] {
    // Loops are compared with the number sounding now, whereas an event may already be in the
    // span, in which case no frame is run.
    return expectation.verb == Verb::ExpectLoops ? audio::loopCount() == expectation.numbers.front()
                                                 : game_.count(expectation.kind, expectation.text, spanStart_) > 0;
  };
  return hand_.waitUntil(holds, seconds);
}

// `fail` never returns, so a case whose check does not hold cannot fall into the next one.
void Player::judge(const Command& command) {
  const std::string event = fmt::format("{} {}", nameOf(command.kind), command.text);
  switch (command.verb) {
    case Verb::Expect:
      if (await(command, command.seconds)) return;
      fail("expected {} within {} s, but {}", event, command.seconds, whatHappened(command.kind));
    case Verb::ExpectLoops:
      if (await(command, command.seconds)) return;
      fail("expected {} looping sounds, but heard {}", command.numbers.front(), audio::loopCount());
    // Looks only backwards and runs no frame, so a script has to wait first to give the event time
    // to happen.
    case Verb::Never:
      if (game_.count(command.kind, command.text, spanStart_) == 0) return;
      fail("expected no {}, but it happened", event);
    // Counts over the whole log, whatever the span.
    case Verb::Count:
      if (game_.count(command.kind, command.text) == command.numbers.front()) return;
      fail("expected {} of {}, but counted {}", command.numbers.front(), event,
           game_.count(command.kind, command.text));
    case Verb::Shown: locate({.image = command.text}); return;
    case Verb::Size: {
      const std::optional<Size> size = sight::sizeOf(command.text);
      if (!size) fail("expected {} on screen, but it is not shown", command.text);
      const Size wanted{static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1])};
      // One unit either way is allowed: for a wanted width of 100, anything from 99 to 101 passes.
      if (std::abs(size->width - wanted.width) <= 1 && std::abs(size->height - wanted.height) <= 1) return;
      fail("expected {} to be {:.0f} x {:.0f}, but it is {:.0f} x {:.0f}", command.text, wanted.width, wanted.height,
           size->width, size->height);
    }
    case Verb::Hidden:
      if (const auto at = sight::find(command.text)) {
        fail("expected {} hidden, but it is shown at {:.0f} {:.0f}", command.text, at->x, at->y);
      }
      return;
    default: fail("`{}` cannot be played", command.line);
  }
}

void Player::judgeSteady() const {
  if (!mark_) fail("expected a `mark` before `steady`, but there was none");
  const sight::Census now = sight::takeCensus();
  // The mark's nodes and actions mean nothing for another scene, so after a change of scene the
  // running one is held to its own opening. Memory belongs to the process and is held to the mark
  // either way.
  const sight::Census& then = now.scene == mark_->scene ? *mark_ : game_.opening();
  const auto before = static_cast<double>(mark_->residentKilobytes);
  // The larger allowance counts. With a growth of 1.1, a mark of 20000 kB allows 23000, as 10%
  // would give only 22000, while 100000 kB allows 110000.
  const double allowed = std::max(before * kMemoryGrowth, before + kSpareKilobytes);
  const std::string figures =
      fmt::format("nodes went from {} to {}, actions from {} to {} and memory from {} to {} kB", then.nodes, now.nodes,
                  then.actions, now.actions, mark_->residentKilobytes, now.residentKilobytes);
  // Growth by exactly the spare number passes: from 100 nodes, 112 is steady and 113 is not.
  if (now.nodes > then.nodes + kSpareNodes || now.actions > then.actions + kSpareActions ||
      static_cast<double>(now.residentKilobytes) > allowed) {
    fail("expected no growth, but {}", figures);
  }
  fmt::print(stderr, "steady: {}\n", figures);
}

std::string Player::whatHappened(Event kind) const {
  std::vector<std::string> texts;
  for (const Happening& happening : std::span(game_.log()).subspan(spanStart_)) {
    if (happening.kind == kind) texts.push_back(happening.text);
  }
  if (texts.empty()) return fmt::format("there was no {} event", nameOf(kind));
  // `last` must not be asked for more than there are, hence the min. Two texts are both quoted; of
  // ten, the latest six are, oldest first.
  return fmt::format("the last were {}", fmt::join(std::span(texts).last(std::min(texts.size(), kEventsQuoted)), ", "));
}

}  // namespace fw::drive
