/*
 * Passes game events to a single replaceable observer and writes warnings to stderr. Missing
 * assets take both routes: `reportMissing` warns and then announces the name.
 */
#include "engine/core/events.h"

#include <fmt/core.h>

#include <set>
#include <string>

namespace fw {
namespace {

std::function<void(Event, std::string_view)>& currentObserver() {
  // Built on first use, so it is ready even for calls made while other files' globals are being
  // set up.
  static std::function<void(Event, std::string_view)> observer;
  return observer;
}

}  // namespace

std::string_view nameOf(Event event) {
  switch (event) {
    case Event::Scene: return "scene";
    case Event::Sound: return "sound";
    case Event::Music: return "music";
    case Event::Host: return "host";
    case Event::Screen: return "screen";
    case Event::Store: return "store";
    case Event::Quit: return "quit";
    case Event::Missing: return "missing";
    case Event::Hint: return "hint";
    // Reached by `SceneBuilding`, `SceneBuilt` and `Debug`.
    default: return {};
  }
}

void observeEvents(std::function<void(Event, std::string_view)> observer) { currentObserver() = std::move(observer); }

void announce(Event event, std::string_view text) {
  if (currentObserver()) currentObserver()(event, text);
}

void debugLine(std::string_view text) { announce(Event::Debug, text); }

void warn(std::string_view message) {
  static std::set<std::string, std::less<>> said;
  if (said.emplace(message).second) std::fputs(fmt::format("Fablewyn: {}\n", message).c_str(), stderr);
}

void reportMissing(std::string_view what, std::string_view why) {
  static std::set<std::string, std::less<>> reported;
  // Keyed by name alone, so a second report of the same asset is dropped even if its reason
  // differs.
  if (!reported.emplace(what).second) return;
  warn(fmt::format("cannot load \"{}\": {}", what, why));
  announce(Event::Missing, what);
}

}  // namespace fw
