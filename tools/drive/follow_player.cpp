#include "drive/follow_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <tuple>

#include "engine/scene/director.h"
#include "frame/hint_report.h"

namespace fw::drive {
namespace {

/// How near the hand's end a child scrubs with a rubbing tool.
constexpr float kScrubReach = 25;
/// The hand's own pace, and a hasty child's.
constexpr double kSlowSlide = 1;
constexpr double kQuickSlide = 0.35;
/// A near copy's paces: a quick flick and a slow, careful slide.
constexpr double kNearQuickSlide = 0.3;
constexpr double kNearSlowSlide = 1.5;
/// How long the hand's hint may take to give way once the finger is lifted: a missed tool flies back in half a second
/// and its hint comes again about a second later.
constexpr double kJudgeSeconds = 12;
constexpr int kReplays = 3;
constexpr double kPraiseSeconds = 1;
constexpr double kTrialScrubSeconds = 4;
constexpr int kGlances = 5;
constexpr double kGlanceSeconds = 0.1;
/// A step of long rubbing may take the hand's gesture several times over, as long as the hand comes back to ask.
constexpr int kCopies = 8;

bool startsGesture(Verb verb) { return verb == Verb::Down || verb == Verb::Tap || verb == Verb::Drag; }
bool isBlock(Verb verb) { return verb == Verb::Repeat || verb == Verb::IfShown || verb == Verb::IfHidden; }
bool isHand(const std::string& text) {
  return text.starts_with("glide ") || text.starts_with("tap ") || text.starts_with("blink ");
}

/// The points of a hint: where the finger lands and where it is lifted.
std::pair<Point, Point> pathOf(const std::string& text) {
  std::istringstream words(text);
  std::string kind;
  Point from;
  words >> kind >> from.x >> from.y;
  Point to = from;
  if (kind == "glide") words >> to.x >> to.y;
  return {from, to};
}

}  // namespace

FollowPlayer::FollowPlayer(Game& game, const Script& script, std::optional<Near> near)
    : ActivityPlayer(game, script, 1), near_(near) {
  hint_report::observe([this](const Node& pointer, std::string_view text) {
    const bool hand = isHand(std::string(text));
    // The same hint asked for again after a miss is no new hint.
    const auto last = std::ranges::find(told_.rbegin(), told_.rend(), &pointer, &Told::pointer);
    if (last == told_.rend() || last->text != text) ++(hand ? shown_ : arrows_);
    told_.push_back({&pointer, std::string(text), hand});
  });
}

FollowPlayer::~FollowPlayer() { hint_report::observe(nullptr); }

void FollowPlayer::search() {
  play(script_.steps);
  // Copying the hand may have left a step that the script took for done; the script goes round again, calmly.
  replayUntilDone(kReplays, "follow replay", [this] { hand_.wait(kJudgeSeconds); });
  hand_.up();
  hand_.waitUntil([this] { return hasFinished(); }, kJudgeSeconds);

  fmt::print("follow {} hints {} followed {} done {} unsure {} arrows {}\n", script_.name, shown_, followed_, done_,
             unsure_, arrows_);
  for (const std::string& undone : undone_) fmt::print("follow not done: {}\n", undone);
  // Hints that never met a gesture the hand could stand for: the script's own gestures did those steps.
  std::set<std::string> unfollowed;
  for (const Told& told : told_) {
    if (told.isHand && !copied_.contains(told.text)) unfollowed.insert(told.text);
  }
  for (const std::string& text : unfollowed) fmt::print("follow not followed: {}\n", text);
  expectUnlockedOnce();
  if (!undone_.empty()) {
    throw Failure(script_.start.where, fmt::format("expected every hint followed to do its step, but {} of {} did not",
                                                   undone_.size(), followed_));
  }
}

std::size_t FollowPlayer::playAt(const std::vector<Command>& commands, std::size_t at) {
  const Gesture gesture = gestureAt(commands, at);
  // A gesture that goes to more than one place (a row of stitches, a painting, one rub after another) is more than a
  // hand can show, and is made as written; so is a missed drop that wanders before it is let go.
  const Told* hand = gesture.commands.empty() || gesture.severalPlaces ? nullptr : handShowing();
  if (!hand) return Player::playAt(commands, at);

  const Told copied = *hand;
  ++followed_;
  copied_.insert(copied.text);
  beginSpan();
  for (int copies = 1;; ++copies) {
    const std::size_t toldBefore = told_.size();
    const std::vector<std::string> before = lookSteadily();
    const std::size_t logBefore = game_.log().size();
    game_.film(fmt::format("copying the hand: {}", copied.text));
    copy(copied, gesture.commands, copies);
    const Outcome outcome = judge(copied, toldBefore, before, logBefore);
    if (outcome != Outcome::Missed) {
      // A hint asked for again, as for each of several toppings, keeps its worst verdict.
      if (std::string& verdict = verdicts_[copied.text]; verdict.empty() || verdict == "done") {
        verdict = copies == 1 ? "done" : "missed";
      }
      ++(outcome == Outcome::Unsure ? unsure_ : done_);
      fmt::print("{:.2f} follow {} {} (copied {} times)\n", game_.seconds(),
                 outcome == Outcome::Unsure ? "unsure, nothing changed after" : "done", copied.text, copies);
      break;
    }
    const Told* still = handShowing();
    if (copies < kCopies && still && still->text == copied.text) continue;
    fmt::print("{:.2f} follow not done {} (copied {} times)\n", game_.seconds(), copied.text, copies);
    verdicts_[copied.text] = "not done";
    undone_.push_back(
        fmt::format("{} ({}, at {:.2f} s)", copied.text, gesture.commands.front().where, game_.seconds()));
    // The script's own gesture takes the child on, so that the rest of the hints can be tried.
    playAsWritten(gesture.commands);
    break;
  }
  return at + gesture.commands.size();
}

// Look lines are not judged: the child may be a little ahead of the script or behind it.
void FollowPlayer::perform(const Command& command) {
  switch (command.verb) {
    case Verb::Expect:
    case Verb::ExpectLoops: await(command, command.seconds); return;
    case Verb::Never:
    case Verb::Count:
    case Verb::Shown:
    case Verb::Hidden:
    case Verb::Size:
    case Verb::Mark:
    case Verb::Steady:
    case Verb::Shot:
    case Verb::Nodes: return;
    default: break;
  }
  for (const Place& place : command.places) {
    if (!place.image.empty() && !sight::find(place.image)) return;
  }
  Player::perform(command);
}

const FollowPlayer::Told* FollowPlayer::handShowing() const {
  std::vector<const Node*> seen;
  for (auto told = told_.rbegin(); told != told_.rend(); ++told) {
    if (!told->isHand || std::ranges::count(seen, told->pointer) > 0) continue;
    if (sight::canSee(told->pointer)) return &*told;
    seen.push_back(told->pointer);
  }
  return nullptr;
}

FollowPlayer::Gesture FollowPlayer::gestureAt(const std::vector<Command>& commands, std::size_t at) const {
  const Verb verb = commands[at].verb;
  if (!startsGesture(verb)) return {};
  if (verb != Verb::Down) return {{&commands[at], 1}, false};
  std::vector<Place> places;
  for (std::size_t end = at + 1; end < commands.size(); ++end) {
    const Command& next = commands[end];
    if (next.verb == Verb::Up) return {{&commands[at], end - at + 1}, places.size() > 1};
    if (startsGesture(next.verb) || isBlock(next.verb) || next.verb == Verb::Monkey) break;
    if (next.verb != Verb::Move && next.verb != Verb::Rub) continue;
    const Place& place = next.places[0];
    const auto same = [&place](const Place& other) { return other.image == place.image && other.point == place.point; };
    if (std::ranges::none_of(places, same)) places.push_back(place);
  }
  return {};
}

void FollowPlayer::copy(const Told& hand, std::span<const Command> gesture, int copies) {
  double rubSeconds = 0;
  Point reach{kScrubReach, kScrubReach};
  for (const Command& command : gesture) {
    if (command.verb != Verb::Rub) continue;
    rubSeconds += command.seconds;
    reach = {std::min(reach.x, command.reach.x), std::min(reach.y, command.reach.y)};
  }
  // A hand that once asked for rubbing asks for it still, whatever the script would have done next; and where a
  // plain copy did nothing, the child tries scrubbing where the hand ends.
  if (rubSeconds > 0) {
    rubbing_[hand.text] = {rubSeconds, reach};
  } else if (const auto learnt = rubbing_.find(hand.text); learnt != rubbing_.end()) {
    std::tie(rubSeconds, reach) = learnt->second;
  } else if (copies > 1) {
    rubSeconds = kTrialScrubSeconds;
  }
  auto [from, to] = pathOf(hand.text);
  double slide = (followed_ + copies) % 2 == 0 ? kSlowSlide : kQuickSlide;
  if (near_) {
    static constexpr std::array<Point, 5> kDirections{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}}};
    slide = near_->slow ? kNearSlowSlide : kNearQuickSlide;
    // The whole copy lands off the hand: the finger goes down beside the fingertip as well as ending beside it.
    const Point off = kDirections[near_->side] * near_->radius;
    from = from + off;
    to = to + off;
  }
  if (from == to && rubSeconds == 0) return hand_.tap(from);
  hand_.down(from);
  if (to != from) hand_.move(to, slide);
  if (rubSeconds > 0) hand_.rub(to, reach, rubSeconds);
  hand_.up();
}

bool FollowPlayer::praisedSince(std::size_t logBefore) const {
  static const std::regex praise(
      "(tool_complete|amazing|awesome|perfect|fantastic|great|welldone|wonderful|you_are_very_telented|"
      "you_have_got_skills|excellent|appreciation_sound_[0-9]+|magical_sound_[0-9]+)\\.mp3");
  const auto log = std::span(game_.log()).subspan(logBefore);
  return std::ranges::any_of(log, [](const Happening& happening) {
    return happening.kind == Event::Sound && std::regex_match(happening.text, praise);
  });
}

FollowPlayer::Outcome FollowPlayer::judge(const Told& hand, std::size_t toldBefore,
                                          const std::vector<std::string>& before, std::size_t logBefore) {
  const std::size_t toldAfterGesture = told_.size();
  const auto toldSince = [&](std::size_t from, auto&& test) {
    return std::any_of(told_.begin() + static_cast<std::ptrdiff_t>(from), told_.end(), test);
  };
  const auto otherHand = [&](const Told& told) { return told.isHand && told.text != hand.text; };
  const auto sameHand = [&](const Told& told) { return told.text == hand.text; };
  const auto anyOther = [&](const Told& told) { return told.text != hand.text; };
  hand_.waitUntil(
      [&] { return hasFinished() || toldSince(toldBefore, otherHand) || toldSince(toldAfterGesture, sameHand); },
      kJudgeSeconds);
  // The praise for a step may come a moment after the hint for the next one.
  if (toldSince(toldAfterGesture, sameHand)) hand_.waitUntil([&] { return praisedSince(logBefore); }, kPraiseSeconds);
  if (hasFinished() || toldSince(toldBefore, otherHand)) return Outcome::Done;
  // The same hint again, or still: a miss, unless the scene has changed or praised the child, as when one of several
  // like steps is done.
  const bool changed = withoutAmbient(sight::look()) != before || praisedSince(logBefore);
  const Told* showing = handShowing();
  if (toldSince(toldAfterGesture, sameHand) || (showing && showing->text == hand.text)) {
    return changed ? Outcome::Progress : Outcome::Missed;
  }
  if (changed || toldSince(toldBefore, anyOther)) return Outcome::Done;
  return Outcome::Unsure;
}

std::vector<std::string> FollowPlayer::lookSteadily() {
  // A child looks before reaching out. What changes meanwhile on its own (a fish swimming by, bubbles) tells nothing.
  std::vector<std::string> first = sight::look();
  for (int glance = 0; glance < kGlances; ++glance) {
    hand_.wait(kGlanceSeconds);
    std::vector<std::string> now = sight::look();
    std::vector<std::string> differ;
    std::ranges::set_symmetric_difference(first, now, std::back_inserter(differ));
    for (const std::string& item : differ) ambient_.insert(item.substr(0, item.rfind(' ')));
  }
  return withoutAmbient(std::move(first));
}

std::vector<std::string> FollowPlayer::withoutAmbient(std::vector<std::string> seen) const {
  std::erase_if(seen, [this](const std::string& item) { return ambient_.contains(item.substr(0, item.rfind(' '))); });
  return seen;
}

void FollowPlayer::playAsWritten(std::span<const Command> gesture) {
  for (const Command& command : gesture) perform(command);
}

}  // namespace fw::drive
