/*
 * Runs the game for one script, frame by frame, and keeps a log of the events it reports. The
 * constructor applies the settings and registers the object as host and observer; `start` then
 * brings up the first scene, and `step` moves the game on by one fixed frame. Events reach `hear`,
 * while the host's questions are answered from the answers that `apply` stored.
 */
#include "drive/game.h"

#include <fmt/format.h>

#include <span>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/frame.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"
#include "frame/app.h"
#include "frame/progress.h"
#include "frame/scenes.h"

namespace fw::drive {
namespace {

bool takesShots(const std::vector<Command>& commands) {
  // Looks into the bodies of blocks too, so a shot inside a `repeat` still gets a window.
  return std::ranges::any_of(commands, [](const Command& c) { return c.verb == Verb::Shot || takesShots(c.body); });
}

ScenePtr firstScene(const Command& start) {
  Level_Number = start.numbers.front();
  if (start.numbers.size() > 1) whichlevel = start.numbers.back();
  switch (start.verb) {
    case Verb::Story: return makeScene(SceneId::Story);
    case Verb::Map: return makeScene(SceneId::Map);
    case Verb::Hub: return makeScene(SceneId::Hub);
    default: return makeActivity(Level_Number, whichlevel);
  }
}

}  // namespace

bool Happening::matches(Event wanted, const std::string& words) const {
  if (kind != wanted || !text.starts_with(words)) return false;
  // The match has to end where a word of the text ends: `pop` fits `pop` and `pop big`, but not
  // `popcorn`.
  return words.empty() || text.size() == words.size() || text[words.size()] == ' ';
}

Game::Game(const Script& script, const Options& options) : script_(script) {
  if (!options.filmFolder.empty() || !options.sheetFile.empty()) film_.emplace(script.name, options);
  if (film_ || options.bench || takesShots(script.steps)) window_.emplace(GlWindow::Kind::OffScreen);
  if (options.bench) bench_.emplace();
  director::setWindowSize(kScreenSize);
  if (window_ && !render::start()) throw std::runtime_error("the renderer did not start");
  // The fixed seed comes first, so a `seed` among the settings can override it.
  seedRandom(1);
  for (const Command& setting : script.settings) apply(setting);
  // Registered last: if the constructor threw after this, the destructor would not run to take the
  // pointer back.
  setHost(this);
  observeEvents([this](Event kind, std::string_view text) { hear(kind, text); });
}

Game::~Game() {
  // The observer goes first, so that scenes being closed cannot call `hear`; the host stays until
  // the director has shut down.
  observeEvents(nullptr);
  director::shutDown();
  setHost(nullptr);
  audio::close();
  render::stop();
}

void Game::apply(const Command& setting) {
  switch (setting.verb) {
    case Verb::Seed: seedRandom(setting.numbers.front()); break;
    case Verb::Preset: store::setInt(setting.key, setting.numbers.front()); break;
    default: answers_[setting.key] = setting.text;
  }
}

void Game::start() {
  if (script_.start.verb == Verb::Launch) {
    Application::finishLaunching();
  } else {
    Application::prepare();
    director::replace(firstScene(script_.start));
  }
  step();
}

void Game::step() {
  ++frame_;
  if (bench_) bench_->beginFrame();
  director::step(Application::kFrameSeconds);
  if (bench_) bench_->drawAndEndFrame();
  if (film_ && film_->isDue(seconds())) film("");
  // `hear` only notes a missing asset; the throw waits until the frame is over, so one message
  // lists what the frame missed.
  checkAssets();
}

void Game::checkAssets() const {
  if (!missing_.empty()) {
    throw std::runtime_error(fmt::format("expected every asset, but missed {}", fmt::join(missing_, ", ")));
  }
}

// `from` must not exceed the log's size.
int Game::count(Event kind, const std::string& words, std::size_t from) const {
  const auto matches = [&](const Happening& happening) { return happening.matches(kind, words); };
  return static_cast<int>(std::ranges::count_if(std::span(log_).subspan(from), matches));
}

void Game::film(const std::string& caption) {
  if (film_) film_->take(seconds(), caption);
}

void Game::finish() {
  film("the end");
  if (film_) film_->finish();
  if (bench_) bench_->report(script_.name);
}

void Game::hear(Event kind, std::string_view text) {
  if (kind == Event::Scene) opening_ = sight::takeCensus();
  if (bench_) bench_->hear(kind);
  // A kind without a name still reaches the bench, but is neither printed nor logged.
  if (nameOf(kind).empty()) return;
  fmt::print("{:.2f} {}{}{}\n", seconds(), nameOf(kind), text.empty() ? "" : " ", text);
  log_.push_back({kind, std::string(text)});
  if (kind == Event::Missing) missing_.emplace_back(text);
}

std::optional<int> Game::askNumber(Target target, const std::string& method) {
  // An answer that does not begin with a number, such as the default `NO`, gives 0.
  return static_cast<int>(std::strtol(askText(target, method)->c_str(), nullptr, 10));
}

std::optional<std::string> Game::askText(Target /*target*/, const std::string& method) {
  const auto found = answers_.find(method);
  return found == answers_.end() ? "NO" : found->second;
}

}  // namespace fw::drive
