#pragma once

#include <functional>
#include <string_view>

namespace fw {

/// What the game did, for a debug log or a test to follow.
enum class Event {
  SceneBuilding,  ///< a scene's construction begins; no text
  SceneBuilt,     ///< a new scene is handed to the director; its class name
  Scene,          ///< a scene becomes the running one; its class name
  Sound,          ///< file name
  Music,          ///< file name
  Host,           ///< method name and arguments
  Screen,         ///< the screen name given to analytics
  Store,          ///< key and value
  Quit,
  Missing,  ///< what was asked for
  Hint,     ///< a hand starts to glide, tap or blink, or an arrow to jump: the gesture it shows
  Debug,    ///< a line for the debug log only
};

/// As logs and scripts spell it; empty for the events that they leave out.
std::string_view nameOf(Event event);

/// Sets the one observer, or none.
void observeEvents(std::function<void(Event, std::string_view)> observer);
void announce(Event event, std::string_view text = {});

/// A line for the debug log (`FABLEWYN_LOG=1`); scripts do not see it.
void debugLine(std::string_view text);

/// Tells the player's terminal of a fault, once for each distinct message.
void warn(std::string_view message);
/// Reports a missing or damaged asset, once for each name. The game plays on without it.
void reportMissing(std::string_view what, std::string_view why = "not found");

}  // namespace fw
