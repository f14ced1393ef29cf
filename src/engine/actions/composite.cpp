// Actions made of other actions: sequence, spawn, repeat and the eases.

#include <limits>
#include <numbers>

#include "engine/actions/action_step.h"

namespace fw {
namespace {

double totalOf(const std::vector<Action>& actions) {
  double total = 0;
  for (const Action& action : actions) total += action->duration();
  return total;
}

double longestOf(const std::vector<Action>& actions) {
  double longest = 0;
  for (const Action& action : actions) longest = std::max(longest, action->duration());
  return longest;
}

/// Runs members one after another. Each is measured from the exact end of the last, so leftover time carries over.
template <class Derived>
class Series : public Step<Derived> {
 public:
  using Step<Derived>::Step;

  void start(ActionRun& /*run*/) override {
    index_ = 0;
    begun_ = 0;
    running_ = false;
  }

  // Passes through as many members as `time` covers. With members of 0.5 s and 1 s, a first update
  // at 0.7 finishes the first, sets `begun_` to 0.5 and updates the second with 0.2.
  void update(ActionRun& run, double time) override {
    while (startMember(run)) {
      // An ease may overshoot the end and come back, so the last member ends only with the whole.
      const double length = member()->duration();
      if (self().isLast(index_) || time < begun_ + length - kTimeSlack) {
        // The first member gets the raw time, so a dip below 0 under an ease reaches it. Later
        // ones are held at 0, because the series cannot go back to a member it has finished.
        member()->update(run, index_ == 0 ? time : std::max(time - begun_, 0.0));
        return;
      }
      finishMember(run);
      if (length == 0 && self().isEndless()) return;  // once a frame, or the frame would never end
    }
  }

  // Starts and finishes, in order, the members that no update has reached, so a jump straight to
  // the end skips none of them unless the run is cancelled.
  void finish(ActionRun& run) override {
    while (startMember(run)) {
      const bool last = self().isLast(index_);
      finishMember(run);
      if (last) return;
    }
  }

  void abandon() override {
    if (running_) member()->abandon();
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
  Action& member() { return self().memberAt(index_); }

  // Returns false once the run is cancelled, which ends the callers' loops. `running_` is set
  // before the call, so an `abandon` made from within `start` still reaches this member.
  bool startMember(ActionRun& run) {
    if (!run.cancelled && !running_) {
      running_ = true;
      member()->start(run);
    }
    return !run.cancelled;
  }

  void finishMember(ActionRun& run) {
    member()->finish(run);
    running_ = false;
    // Adds the nominal duration, not the time that was reached, so late frames do not add up.
    begun_ += member()->duration();
    ++index_;
  }

  std::uint64_t index_ = 0;
  double begun_ = 0;
  bool running_ = false;
};

class Sequence : public Series<Sequence> {
 public:
  explicit Sequence(std::vector<Action> actions) : Series(totalOf(actions)), actions_(std::move(actions)) {}
  Action& memberAt(std::uint64_t index) { return actions_[index]; }
  bool isLast(std::uint64_t index) const { return index + 1 == actions_.size(); }
  static bool isEndless() { return false; }

 private:
  std::vector<Action> actions_;
};

class Repeat : public Series<Repeat> {
 public:
  // The duration is read in the base initialiser, which runs before `action` is moved from. Three
  // times 0.5 s gives 1.5; a negative count gives infinity.
  Repeat(int times, Action action)
      : Series(times < 0 ? std::numeric_limits<double>::infinity() : times * action->duration()),
        times_(times),
        action_(std::move(action)) {}
  Action& memberAt(std::uint64_t /*index*/) { return action_; }
  bool isLast(std::uint64_t index) const { return !isEndless() && index + 1 == static_cast<std::uint64_t>(times_); }
  bool isEndless() const { return times_ < 0; }

 private:
  int times_;
  Action action_;
};

class Spawn : public Step<Spawn> {
 public:
  explicit Spawn(std::vector<Action> actions)
      : Step(longestOf(actions)), actions_(std::move(actions)), running_(actions_.size()) {}

  void start(ActionRun& run) override {
    for (std::size_t i = 0; i < actions_.size() && !run.cancelled; ++i) {
      running_[i] = true;
      actions_[i]->start(run);
      // A member of no length ends as soon as it starts, and its lowered flag makes `finish` pass
      // over it later.
      if (actions_[i]->duration() == 0) finishMember(run, i);
    }
  }

  void update(ActionRun& run, double time) override {
    for (std::size_t i = 0; i < actions_.size() && !run.cancelled; ++i) {
      const double length = actions_[i]->duration();
      // Members as long as the whole are left to `finish`, since an ease may pass the end and come
      // back. With 1 s and 2 s, the first is finished from 0.9999 on, while the second goes on
      // being updated.
      if (length < duration() && time >= length - kTimeSlack) finishMember(run, i);
      if (running_[i]) actions_[i]->update(run, time);
    }
  }

  void finish(ActionRun& run) override {
    for (std::size_t i = 0; i < actions_.size(); ++i) finishMember(run, i);
  }

  void abandon() override {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (running_[i]) actions_[i]->abandon();
    }
  }

 private:
  void finishMember(ActionRun& run, std::size_t i) {
    if (!running_[i] || run.cancelled) return;
    actions_[i]->finish(run);
    running_[i] = false;
  }

  std::vector<Action> actions_;
  std::vector<bool> running_;
};

using Curve = std::function<double(double)>;

class Ease : public Step<Ease> {
 public:
  Ease(Action action, Curve curve) : Step(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

  void start(ActionRun& run) override { action_->start(run); }
  void update(ActionRun& run, double time) override {
    // A duration of 0 or infinity cannot be scaled to the curve's 0 to 1 and back, so the time
    // then passes unbent. Otherwise, halfway through 2 s, `backIn` gives about -0.088 and the
    // action is told -0.175.
    const bool bendable = duration() > 0 && std::isfinite(duration());
    action_->update(run, bendable ? duration() * curve_(time / duration()) : time);
  }
  void finish(ActionRun& run) override { action_->finish(run); }
  void abandon() override { action_->abandon(); }

 private:
  Action action_;
  Curve curve_;
};

Action eased(Action action, Curve curve) { return Action(std::make_unique<Ease>(std::move(action), std::move(curve))); }

// Each family is given by its way in; the way out is its mirror image.

Curve back(double overshoot) {
  return [overshoot](double t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

Curve elastic(double period) {
  // The swing doubles with every tenth of the way. The quarter-period shift makes the sine -1 at t
  // = 1, so the curve ends at 1; at t = 0 it is within 1/1024 of 0.
  return [period](double t) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi / period);
  };
}

Curve out(Curve in) {
  return [in = std::move(in)](double t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
  // At t = 0.25 this gives in(0.5) / 2, and at 0.75 it gives 1 - in(0.5) / 2, so the halves meet
  // at 0.5 when `in` ends at 1.
  return [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

/// Overshoots by a tenth of the way; in and out each cover half of it, and so need more.
constexpr double kOvershoot = 1.70158;
// About 2.595, with which `back` dips to -0.2; `inOut` halves that to -0.1.
constexpr double kHalfwayOvershoot = kOvershoot * 1.525;

}  // namespace

Action sequence(std::vector<Action> actions) {
  // `Sequence` reads its first member without a check, so an empty list must not reach it.
  if (actions.empty()) return wait(0);
  if (actions.size() == 1) return std::move(actions.front());
  return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action spawn(std::vector<Action> actions) { return Action(std::make_unique<Spawn>(std::move(actions))); }

Action repeat(int times, Action action) {
  // With a count of 0 `isLast` would never be true, and `finish` would have no last member to stop
  // at.
  return times == 0 ? wait(0) : Action(std::make_unique<Repeat>(times, std::move(action)));
}

Action backIn(Action action) { return eased(std::move(action), back(kOvershoot)); }
Action backOut(Action action) { return eased(std::move(action), out(back(kOvershoot))); }
Action backInOut(Action action) { return eased(std::move(action), inOut(back(kHalfwayOvershoot))); }
Action elasticIn(Action action, float period) { return eased(std::move(action), elastic(period)); }
Action elasticOut(Action action, float period) { return eased(std::move(action), out(elastic(period))); }
Action elasticInOut(Action action, float period) { return eased(std::move(action), inOut(elastic(period))); }

}  // namespace fw
