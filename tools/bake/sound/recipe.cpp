/*
 * Reads recipes from tables and writes a row that calls one out into a tree of Sounds.
 * Cookbook::expand sends an instrument to playInstrument, which makes a leaf, and a recipe to
 * follow, which fills the arguments into each layer and expands it in turn. Options are checked on
 * the way, so Sound::number and Sound::numbers can later read them without a place to report.
 * Sound::describe flattens the finished tree into text.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/files.h"

namespace bake::sound {
namespace {

using Names = std::set<std::string>;

// Depth is the only test for a recipe that uses itself, so honest nesting must stay within this
// limit as well.
constexpr int kDeepestRecipe = 12;

/// Options that any sound takes.
const Names kShaping = {"speed",   "pitch", "tempo", "sox",   "within", "times", "every",
                        "scatter", "at",    "loop",  "blend", "length", "gain",  "level"};

/// The instruments, each with the options of its own.
const std::map<std::string, Names> kInstruments = {
    {"speech", {"voice"}},
    {"synth", {}},
    {"score", {}},
    {"tune", {"program", "bank", "bpm"}},
    {"glide", {"hz", "seconds", "swell", "vibrato", "vowel", "breath"}},
};

// These three options hold free text. Every other value must be a list of one or more numbers,
// such as "300,500"; Sound::number relies on there being a first one.
void checkValue(const std::string& option, const std::string& value, const Where& where) {
  if (option == "sox" || option == "vowel" || option == "voice") return;
  const std::vector<std::string> items = split(value, ',');
  if (items.empty() || !std::ranges::all_of(items, [](const auto& item) { return parseNumber(item).has_value(); }))
    throw SourceError(where, fmt::format("{}={} is not a number", option, value));
}

/// Replaces each $name by its argument.
std::string substitute(std::string text, const Options& arguments, const Where& where) {
  for (std::size_t start = text.find('$'); start != text.npos; start = text.find('$', start)) {
    // A name is the longest run of lowercase letters, so "$pitch2" is the argument `pitch`
    // followed by a 2.
    const std::size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1), text.size());
    const auto argument = arguments.find(text.substr(start + 1, end - start - 1));
    if (argument == arguments.end())
      throw SourceError(where, "nothing is given for " + text.substr(start, end - start));
    text.replace(start, end - start, argument->second);
    // Goes on behind the inserted text, so a "$" inside an argument is not replaced in turn and
    // cannot loop.
    start += argument->second.size();
  }
  return text;
}

// A missing argument is reported at the caller, but the row keeps its own `where`, so later faults
// in it point to the recipe.
Row substitute(Row row, const Options& arguments, const Where& caller) {
  for (std::string& word : row.words) word = substitute(word, arguments, caller);
  for (auto& [option, value] : row.options) value = substitute(value, arguments, caller);
  return row;
}

// Drops the options that are only parameters of a recipe. Values are checked here, after any
// substitution, because "$name" is not yet a number.
Options shapingOf(const Row& row) {
  Options shaping = row.options;
  std::erase_if(shaping, [](const auto& option) { return !kShaping.contains(option.first); });
  for (const auto& [option, value] : shaping) checkValue(option, value, row.where);
  return shaping;
}

// Expects the first word to be a known instrument, as expand has established.
Sound playInstrument(const Row& call) {
  Sound sound{.instrument = call.words[0], .text = call.words.size() > 1 ? call.words[1] : "", .options = call.options};
  for (const auto& [option, value] : call.options) {
    if (!kShaping.contains(option) && !kInstruments.at(sound.instrument).contains(option))
      throw SourceError(call.where, fmt::format("{} has no option \"{}\"", sound.instrument, option));
    checkValue(option, value, call.where);
  }
  if (sound.instrument == "speech" && !sound.has("voice"))
    throw SourceError(call.where, "speech needs the voice that recorded it: voice=NAME");
  if (sound.instrument == "score") {
    // The path is relative to the file that holds the row: for a layer that is the recipe's file,
    // not the caller's.
    const fs::path file = call.where.file.parent_path() / sound.text;
    if (!fs::is_regular_file(file)) throw SourceError(call.where, "no score " + file.string());
    // The contents replace the name, so describe() changes whenever the score does.
    sound.text = readFile(file);
  }
  return sound;
}

}  // namespace

double Sound::number(const std::string& option, double otherwise) const {
  return has(option) ? numbers(option).front() : otherwise;
}

std::vector<double> Sound::numbers(const std::string& option) const {
  std::vector<double> list;
  if (has(option))
    for (const std::string& item : split(options.at(option), ',')) list.push_back(parseNumber(item).value());
  return list;
}

// Layers nest as brackets, and a glide with hz=300 reads (glide "" hz="300"). Of a recording only
// the fingerprint appears, not its path.
std::string Sound::describe() const {
  std::string description = fmt::format("({} \"{}\"", instrument, text);
  if (!recordingFingerprint.empty()) description += fmt::format(" recording=\"{}\"", recordingFingerprint);
  for (const auto& [option, value] : options) description += fmt::format(" {}=\"{}\"", option, value);
  for (const Sound& layer : layers) description += layer.describe();
  return description + ")";
}

Cookbook::Cookbook(const fs::path& root) {
  // Indented rows join the recipe it points to. The pointer survives later insertions, because a
  // std::map does not move its elements.
  Recipe* current = nullptr;
  for (const Row& row : readTables(root, ".recipes")) {
    if (row.indented && current) {
      current->layers.push_back(row);
      continue;
    }
    if (row.indented || row.words.size() != 1) throw SourceError(row.where, "expected: NAME parameter=default ...");
    const std::string& name = row.words[0];
    // expand looks for instruments first, so a recipe with an instrument's name could never be
    // reached.
    if (recipes_.contains(name) || kInstruments.contains(name))
      throw SourceError(row.where, "there is already a recipe \"" + name + "\"");
    current = &(recipes_[name] = {.heading = row});
  }
}

Sound Cookbook::expand(const Row& call, int depth) const {
  if (call.words.empty() || call.words.size() > 2)
    throw SourceError(call.where, "expected a recipe, then at most one \"text\" and any option=value");
  if (depth > kDeepestRecipe) throw SourceError(call.where, "a recipe cannot use itself");
  if (kInstruments.contains(call.words[0])) return playInstrument(call);
  const auto recipe = recipes_.find(call.words[0]);
  if (recipe == recipes_.end()) throw SourceError(call.where, "no recipe \"" + call.words[0] + "\"");
  return follow(recipe->second, call, depth);
}

Sound Cookbook::follow(const Recipe& recipe, const Row& call, int depth) const {
  // The heading supplies the defaults and also the list of permitted parameters: an option that it
  // lacks is refused below, unless it is a shaping one.
  Options arguments = recipe.heading.options;
  // A quoted text in the call becomes the argument $text for the layers.
  if (call.words.size() > 1) arguments["text"] = call.words[1];
  for (const auto& [option, value] : call.options) {
    if (!kShaping.contains(option) && !arguments.contains(option))
      throw SourceError(call.where, fmt::format("{} has no option \"{}\"", call.words[0], option));
    arguments[option] = value;
  }

  // Takes the heading's own shaping, not the caller's: with pitch=2 in the heading and pitch=3 in
  // the call, the mix has 2 and the sound around it has 3.
  Sound mix{.options = shapingOf(substitute(recipe.heading, arguments, call.where))};
  for (const Row& layer : recipe.layers)
    mix.layers.push_back(expand(substitute(layer, arguments, call.where), depth + 1));

  // The caller shapes what the recipe has finished, and may overrule its level.
  Sound shaped{.options = shapingOf(call), .layers = {mix}};
  // emplace does nothing when the caller has set a level, so the caller's wins; otherwise the
  // mix's level is repeated on the outer sound.
  if (mix.has("level")) shaped.options.emplace("level", mix.options.at("level"));
  return shaped;
}

}  // namespace bake::sound
