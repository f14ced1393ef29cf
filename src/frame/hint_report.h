#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

/// Where each hint points, as the child sees it, for whoever watches: the driver, and the debug log.
/// A hand's point is its fingertip and an arrow's its tip, on screen, whatever the pointer's anchor, scale or turn.
namespace fw::hint_report {

/// One watcher, or none. It hears the node that shows the hint and the hint's text, as in `Event::Hint`.
void observe(std::function<void(const Node&, std::string_view)> watcher);

/// The pointer, standing where it starts, is about to glide to `to` in its parent's space. A glide `again` is
/// told only if it differs from the last one told of that pointer, as when its end has moved between two rounds.
void glide(const Node& pointer, Point to, bool again = false);
void tap(const Node& pointer);
void blink(const Node& pointer);
void arrow(const Node& pointer);

/// Where the pointer's fingertip or tip is on screen now.
Point tipOnScreen(const Node& pointer);

}  // namespace fw::hint_report
