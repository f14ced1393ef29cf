#pragma once

#include <memory>

#include "engine/actions/action.h"

namespace fw {

/// One run of an action on a node. A callback may cancel it from within, after which no further step may act.
struct ActionRun {
  Node& node;
  bool cancelled = false;
};

/// The working part of an action; derive from it, through `Step`, to make a new kind.
/// It is told `start`, then `update` any number of times, then `finish` or `abandon`; and may be started again.
class ActionStep {
 public:
  explicit ActionStep(double seconds) : duration_(std::max(seconds, 0.0)) {}
  virtual ~ActionStep() = default;

  double duration() const { return duration_; }
  virtual std::unique_ptr<ActionStep> copy() const = 0;
  virtual void start(ActionRun& /*run*/) {}
  /// Under an ease, `time` may lie before 0 or beyond the duration.
  virtual void update(ActionRun& /*run*/, double /*time*/) {}
  virtual void finish(ActionRun& /*run*/) {}
  /// It was stopped, or its node went away, before its end.
  virtual void abandon() {}

 private:
  double duration_;
};

template <class Derived>
class Step : public ActionStep {
 public:
  using ActionStep::ActionStep;
  std::unique_ptr<ActionStep> copy() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

/// Durations are given as floats and frames are summed as doubles; times this close count as equal.
constexpr double kTimeSlack = 1e-4;

}  // namespace fw
