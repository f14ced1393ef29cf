/*
 * Builds the basic actions that nodes run: instant ones, waits and changes over time. Almost all
 * are made from two steps, Instant, which calls a function once, and Gradual, which asks a plan
 * for a change when its turn comes and then applies fractions of it. Because the plan reads the
 * node only at that moment, an action can be built early, copied and run on different nodes. An
 * Action owns its step alone and copies it when it is copied.
 */
#include "engine/actions/action.h"

#include <optional>

#include "engine/actions/action_step.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

class Instant : public Step<Instant> {
 public:
  explicit Instant(std::function<void(Node&)> act) : Step(0), act_(std::move(act)) {}
  void start(ActionRun& run) override { act_(run.node); }

 private:
  std::function<void(Node&)> act_;
};

Action instant(std::function<void(Node&)> act) { return Action(std::make_unique<Instant>(std::move(act))); }

/// Applies a fraction of a change to a node.
using Change = std::function<void(Node&, float)>;

/// When its turn comes it looks at the node and plans the change; then it applies it, last of all with exactly 1.
class Gradual : public Step<Gradual> {
 public:
  Gradual(float seconds, std::function<Change(Node&)> plan) : Step(seconds), plan_(std::move(plan)) {}

  // Planning here and not in the constructor lets a relative move in a sequence begin where the
  // step before it left the node.
  void start(ActionRun& run) override { change_ = plan_(run.node); }
  void update(ActionRun& run, double time) override {
    // A change of no duration counts as complete, which also avoids dividing by zero.
    change_(run.node, duration() > 0 ? static_cast<float>(time / duration()) : 1);
  }
  void finish(ActionRun& run) override { change_(run.node, 1); }

 private:
  std::function<Change(Node&)> plan_;
  Change change_;
};

Action gradual(float seconds, std::function<Change(Node&)> plan) {
  return Action(std::make_unique<Gradual>(seconds, std::move(plan)));
}

class Wait : public Step<Wait> {
 public:
  using Step::Step;
};

template <class T>
T mix(T from, T to, float t) {
  // At 1 the target is returned as it is, since the sum could miss it by a rounding error.
  return t == 1 ? to : from + (to - from) * t;
}

/// A move or a jump. Whatever else displaces the node meanwhile displaces the whole path.
Change travel(Point from, Point to, float height, int jumps) {
  // `last` is where this path put the node, so any difference found at the next update came from
  // elsewhere and is added to the drift. If a move from x = 0 to 100 finds its node pushed on by
  // 10 midway, it ends at 110.
  return [=, last = from, drift = Point{}](Node& node, float t) mutable {
    drift += node.position() - last;
    const float hop = t == 1 ? 0 : std::fmod(t * static_cast<float>(jumps), 1.f);
    // The hop is a parabola that peaks at `height` halfway through each jump. With two jumps, t =
    // 0.25 gives hop = 0.5 and 4 * height * 0.25, the full height.
    last = mix(from, to, t) + drift + Point{0, 4 * height * hop * (1 - hop)};
    node.setPosition(last);
  };
}

Change turn(float from, float to) {
  return [=](Node& node, float t) { node.setRotation(mix(from, to, t)); };
}

Change resize(const Node& start, Point to) {
  return [from = Point{start.scaleX(), start.scaleY()}, to](Node& node, float t) {
    const Point scale = mix(from, to, t);
    node.setScale(scale.x, scale.y);
  };
}

}  // namespace

Action::Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
// A copy gets a step of its own, so no running state is shared. An action that has been moved from
// holds no step and must not be copied.
Action::Action(const Action& other) : step_(other->copy()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking the argument by value serves both copying and moving, and makes assigning an action to
// itself harmless.
Action& Action::operator=(Action other) noexcept {
  step_ = std::move(other.step_);
  return *this;
}

Action Action::calling(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action wait(float seconds) { return Action(std::make_unique<Wait>(seconds)); }

// A move is a jump of no height, so it follows displacements from elsewhere just as a jump does.
Action moveTo(float seconds, Point target) { return jumpTo(seconds, target, 0); }
Action moveBy(float seconds, Point offset) { return jumpBy(seconds, offset, 0); }

Action jumpTo(float seconds, Point target, float height, int jumps) {
  return gradual(seconds, [=](Node& node) { return travel(node.position(), target, height, jumps); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
  return gradual(seconds, [=](Node& node) { return travel(node.position(), node.position() + offset, height, jumps); });
}

Action rotateTo(float seconds, float degrees) {
  // The start is shifted by whole turns, and the end is exactly `degrees`. From 350 to 10 the
  // remainder of -340 is 20, so it turns from -10 to 10 and not back through 340 degrees.
  return gradual(seconds,
                 [=](Node& node) { return turn(degrees - std::remainder(degrees - node.rotation(), 360.f), degrees); });
}

Action rotateBy(float seconds, float degrees) {
  return gradual(seconds, [=](Node& node) { return turn(node.rotation(), node.rotation() + degrees); });
}

Action rotateBy3D(float seconds, float x, float y, float z) {
  Action tilt = gradual(seconds, [=](Node& start) -> Change {
    return [=, from = start.tilt()](Node& node, float t) { node.setTilt(from + Point{x, y} * t); };
  });
  // The tilt covers x and y only; a turn about z is an ordinary rotation run beside it, and is
  // left out when there is none.
  return z == 0 ? std::move(tilt) : spawn(std::move(tilt), rotateBy(seconds, z));
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
  return gradual(seconds, [=](Node& node) { return resize(node, {x, y}); });
}

Action scaleBy(float seconds, float factor) {
  return gradual(seconds, [=](Node& node) { return resize(node, Point{node.scaleX(), node.scaleY()} * factor); });
}

Action fadeTo(float seconds, int opacity) {
  return gradual(seconds, [to = static_cast<float>(opacity)](Node& start) -> Change {
    // Rounding towards the start keeps a fade off its target, which scenes read as a state, until it has ended.
    return [from = start.opacity(), to](Node& node, float t) {
      // The cast drops the fraction of the change. Fading from 255 to 0, t = 0.999 gives -254 and
      // so an opacity of 1; 0 is reached only at t = 1.
      node.setOpacity(from + static_cast<int>((to - static_cast<float>(from)) * t));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action animate(std::vector<std::string> images, float secondsEach) {
  std::vector<Action> frames;
  for (std::string& image : images) {
    frames.push_back(instant([image = std::move(image)](Node& node) {
      // On a node that isn't a sprite the pictures are skipped, but the waits still take their
      // time.
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setImage(image);
    }));
    // The last picture gets its wait too, so a repeated animation keeps an even beat.
    frames.push_back(wait(secondsEach));
  }
  return sequence(std::move(frames));
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
  // Each start hands out a fresh copy of `apply`, so state kept inside the function object begins
  // anew.
  return gradual(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action setOpacityTo(int opacity) {
  return instant([=](Node& node) { node.setOpacity(opacity); });
}

Action removeSelf() {
  return instant([](Node& node) { node.remove(); });
}

Action sound(std::string file) {
  return [file = std::move(file)] { audio::play(file); };
}

}  // namespace fw
