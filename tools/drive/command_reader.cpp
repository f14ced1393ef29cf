/*
 * Turns a line of a script into a `Command`, or throws `Failure`. The line is cut into words, and
 * the first form in the table whose name they begin with decides the verb. An `ArgumentReader`
 * then takes the remaining words from the front, one parameter of the form after another, and
 * fills in the command as it goes. A word left over at the end is refused just like a missing one.
 */
#include "drive/command_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>

#include "frame/progress.h"

namespace fw::drive {
namespace {

using Words = std::deque<std::string>;

/// A command's leading words and what follows them. The parameters' names say how each is read.
struct Form {
  Verb verb;
  std::string_view name;
  std::string_view parameters;
};

// Order matters: the first form that fits wins, so `expect loops` has to stand above `expect`,
// which would otherwise take `loops` for its KIND. Square brackets mark a parameter that may be
// absent; `read` compares them as part of the name.
constexpr Form kForms[] = {
    {Verb::Seed, "seed", "N"},
    {Verb::Preset, "preset", "KEY VALUE"},
    {Verb::Answer, "answer", "METHOD [TEXT]"},
    {Verb::Launch, "launch", ""},
    {Verb::Story, "story", "C"},
    {Verb::Map, "map", "C"},
    {Verb::Hub, "hub", "C A"},
    {Verb::Activity, "activity", "C A"},
    {Verb::Wait, "wait", "S"},
    {Verb::Down, "down", "POINT"},
    {Verb::Up, "up", ""},
    {Verb::Move, "move", "POINT [S]"},
    {Verb::Rub, "rub", "POINT RX RY S"},
    {Verb::Tap, "tap", "POINT"},
    {Verb::Drag, "drag", "POINT POINT [S]"},
    {Verb::Back, "back", ""},
    {Verb::RewardLoaded, "reward loaded", ""},
    {Verb::RewardFailed, "reward failed", ""},
    {Verb::RewardEarned, "reward earned", ""},
    {Verb::Monkey, "monkey", "S"},
    {Verb::ExpectLoops, "expect loops", "N"},
    {Verb::Expect, "expect", "KIND [TEXT]"},
    {Verb::Never, "never", "KIND [TEXT]"},
    {Verb::Count, "count", "KIND [TEXT] N"},
    {Verb::Shown, "shown", "IMAGE"},
    {Verb::Hidden, "hidden", "IMAGE"},
    {Verb::Size, "size", "IMAGE W H"},
    {Verb::Shot, "shot", "FILE"},
    {Verb::Nodes, "nodes", ""},
    {Verb::Mark, "mark", ""},
    {Verb::Steady, "steady", ""},
    {Verb::Include, "include", "FILE"},
    {Verb::Repeat, "repeat", "N"},
    {Verb::IfShown, "if shown", "IMAGE"},
    {Verb::IfHidden, "if hidden", "IMAGE"},
    {Verb::End, "end", ""},
};

constexpr Event kKinds[] = {Event::Scene, Event::Sound, Event::Music,   Event::Host, Event::Screen,
                            Event::Store, Event::Quit,  Event::Missing, Event::Hint};
constexpr double kDefaultSlideSeconds = 0.5;
constexpr double kDefaultExpectSeconds = 10;
constexpr double kLongestSeconds = 24 * 60 * 60;
constexpr float kFarthest = 1e6;

/// Splits at blanks, except between double quotes, and stops at a comment.
Words split(std::string_view line) {
  Words words(1);
  bool quoted = false;
  for (const char letter : line) {
    if (letter == '"') {
      quoted = !quoted;
    } else if (!quoted && letter == '#') {
      break;
    } else if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  // Runs of blanks leave empty words behind, and so does a pair of quotes with nothing between;
  // neither counts as a word.
  std::erase(words, "");
  return words;
}

std::string join(const Words& words) { return fmt::format("{}", fmt::join(words, " ")); }

class ArgumentReader {
 public:
  ArgumentReader(const Form& form, Words words, Command& command)
      : form_(form), words_(std::move(words)), command_(command) {}

  void readAll() {
    // The limit stands at the line's end, behind a text of free length, so it has to come off
    // before the parameters are read; otherwise `[TEXT]` would swallow it.
    if (form_.verb == Verb::Expect || form_.verb == Verb::ExpectLoops) readTimeLimit();
    for (Words parameters = split(form_.parameters); !parameters.empty(); parameters.pop_front()) {
      read(parameters.front(), parameters.size() - 1);
    }
    if (!words_.empty()) refuse();
  }

 private:
  // `parametersAfter` counts the parameters still to come. Names not listed here, such as IMAGE
  // and FILE, end in the last branch and are read as text.
  void read(const std::string& parameter, std::size_t parametersAfter) {
    if (parameter == "POINT") {
      command_.places.push_back(place());
    } else if (parameter == "S" || parameter == "[S]") {
      command_.seconds = parameter == "[S]" && words_.empty() ? kDefaultSlideSeconds : seconds(word());
    } else if (parameter == "RX" || parameter == "RY") {
      (parameter == "RX" ? command_.reach.x : command_.reach.y) = number(word(), 0.f, kFarthest);
    } else if (parameter == "C" || parameter == "A") {
      command_.numbers.push_back(number(word(), 1, MaxLevel));
    } else if (parameter == "N" || parameter == "W" || parameter == "H") {
      command_.numbers.push_back(number(word(), 0, std::numeric_limits<int>::max()));
    } else if (parameter == "VALUE") {
      command_.numbers.push_back(storedValue(word()));
    } else if (parameter == "KEY" || parameter == "METHOD") {
      command_.key = word();
    } else if (parameter == "KIND") {
      command_.kind = kind(word());
    } else {
      // Takes several words at once and leaves one for each later parameter. With `pop big 2` left
      // for `[TEXT] N`, one parameter follows, so the text is `pop big` and 2 stays for N.
      command_.text = allBut(parametersAfter);
      if (command_.text.empty() && parameter != "[TEXT]") refuse();
    }
  }

  void readTimeLimit() {
    command_.seconds = kDefaultExpectSeconds;
    // Without `within` next to last, the default of 10 seconds stands. `pop within 3` gives 3
    // seconds and leaves `pop`; a word after `within` that is no number is refused, not taken as
    // text.
    if (words_.size() < 2 || words_[words_.size() - 2] != "within") return;
    command_.seconds = seconds(words_.back());
    words_.resize(words_.size() - 2);
  }

  std::string word() {
    if (words_.empty()) refuse();
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
  }

  std::string allBut(std::size_t lastWords) {
    Words taken;
    while (words_.size() > lastWords) taken.push_back(word());
    return join(taken);
  }

  Place place() {
    const std::string first = word();
    // `@boat` names an image; a lone `@` falls through and is refused as a number.
    if (first.size() > 1 && first[0] == '@') return {.image = first.substr(1)};
    return {.point = {number(first, -kFarthest, kFarthest), number(word(), -kFarthest, kFarthest)}};
  }

  template <class Number>
  Number number(const std::string& text, Number low, Number high) const {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the word: `3.5` read as an int stops at the point and is refused. The
    // range test is negated as a whole because NaN fails both comparisons, and so is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) refuse();
    return value;
  }

  double seconds(const std::string& text) const { return number(text, 0.0, kLongestSeconds); }

  int storedValue(const std::string& text) const {
    if (text == "true" || text == "false") return text == "true" ? 1 : 0;
    return number(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }

  Event kind(const std::string& name) const {
    const auto* found = std::ranges::find(kKinds, name, nameOf);
    if (found == std::end(kKinds)) throw Failure(command_.where, fmt::format("\"{}\" is no kind of event", name));
    return *found;
  }

  [[noreturn]] void refuse() const {
    throw Failure(command_.where, fmt::format("expected `{}{}{}`, but read `{}`", form_.name,
                                              form_.parameters.empty() ? "" : " ", form_.parameters, command_.line));
  }

  // The form lives in the static table and the command in `readCommand`; both outlive the reader.
  const Form& form_;
  Words words_;
  Command& command_;
};

}  // namespace

std::optional<Command> readCommand(const std::string& line, const std::string& where) {
  const Words words = split(line);
  if (words.empty()) return std::nullopt;
  for (const Form& form : kForms) {
    const Words name = split(form.name);
    // `mismatch` stops at the end of the shorter list, so `unmatched` is the name's end only if
    // the line has all its words; `arguments` then points at the first word behind the name.
    const auto [unmatched, arguments] = std::ranges::mismatch(name, words);
    if (unmatched != name.end()) continue;
    Command command{.verb = form.verb, .where = where, .line = join(words)};
    ArgumentReader(form, {arguments, words.end()}, command).readAll();
    return command;
  }
  throw Failure(where, fmt::format("expected a command, but read `{}`", join(words)));
}

}  // namespace fw::drive
