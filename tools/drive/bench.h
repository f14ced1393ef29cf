#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/events.h"

namespace fw::drive {

/// Times frames and the making of scenes.
class Bench {
 public:
  /// Measures the yardstick, so it needs the GL context to itself: make it before the renderer starts.
  Bench();

  void beginFrame() { frameBegan_ = Clock::now(); }
  void drawAndEndFrame();
  void hear(Event event);
  void report(const std::string& name) const;

 private:
  using Clock = std::chrono::steady_clock;

  double layerMs_;
  double slowestSceneMs_ = 0;
  std::vector<double> frameMs_;
  Clock::time_point frameBegan_;
  Clock::time_point sceneBegan_ = Clock::now();
};

}  // namespace fw::drive
