#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {

class Node;
class ActionStep;

/// Something a node does over time. It is a value: build it with the functions below, copy it, and run it on any node.
/// A lambda is an action too, which takes no time: `node->run(wait(1), [this] { ... })`.
class Action {
 public:
  explicit Action(std::unique_ptr<ActionStep> step);
  template <std::invocable Callback>
  Action(Callback callback) : Action(calling(std::move(callback))) {}  // NOLINT(google-explicit-constructor)
  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  ActionStep* operator->() const { return step_.get(); }

 private:
  static Action calling(std::function<void()> callback);
  std::unique_ptr<ActionStep> step_;
};

/// As a repeat count: without end.
constexpr int kForever = -1;

// Putting actions together.

Action sequence(std::vector<Action> actions);
/// All at once; it lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);

template <class... Actions>
std::vector<Action> listOf(Actions&&... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.emplace_back(std::forward<Actions>(actions)), ...);
  return list;
}
template <class... More>
Action sequence(Action first, More&&... more) {
  return sequence(listOf(std::move(first), std::forward<More>(more)...));
}
template <class... More>
Action spawn(Action first, More&&... more) {
  return spawn(listOf(std::move(first), std::forward<More>(more)...));
}
template <class... More>
Action repeat(int times, Action first, Action second, More&&... more) {
  return repeat(times, sequence(std::move(first), std::move(second), std::forward<More>(more)...));
}
template <class... Actions>
Action forever(Actions&&... actions) {
  return repeat(kForever, std::forward<Actions>(actions)...);
}

// Over time. Moves and jumps add up when they share a node; of the others, the last to write wins.

Action wait(float seconds);
Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point target, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// Clockwise, by the shorter way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns about the screen's x, y and z axes.
Action rotateBy3D(float seconds, float x, float y, float z);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// For a sprite: shows the images in turn, and stays on the last.
Action animate(std::vector<std::string> images, float secondsEach);
/// Calls `apply` every frame with the fraction done, and last of all with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

// At once.

Action show();
Action hide();
Action place(Point position);
Action setOpacityTo(int opacity);
Action removeSelf();
/// Starts a sound effect.
Action sound(std::string file);

// Eases.

Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticIn(Action action, float period = 0.3f);
Action elasticOut(Action action, float period = 0.3f);
Action elasticInOut(Action action, float period = 0.3f);

}  // namespace fw
