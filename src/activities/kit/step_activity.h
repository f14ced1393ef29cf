#pragma once

#include <vector>

#include "activities/kit/activity.h"

namespace fw {

/// Step praise with one of the first ten voices.
constexpr Sparkle kStepPraise = with(kPraise, &Sparkle::voice, Variety{"appreciation_sound_%d.mp3", 10});

/// An activity that counts its own steps and points the way with a hand of its own, so that it has no hint layer.
/// These share their praise, a task book whose newest tick glitters, and a finale that rises from the floor.
class StepActivity : public Activity {
 protected:
  static constexpr const char* kTapSound = "touch_obj.mp3";
  static constexpr const char* kBackSound = "tool_back_to_place.mp3";
  static constexpr const char* kTraySound = "tool_aayu.mp3";

  explicit StepActivity(const char* screen, const Sparkle& praise = kStepPraise);

  void addBook(const char* page, std::vector<Point> ticks);
  /// Praises a finished step.
  void ToolEnd(Point at) { sparkle(praise_, at); }
  /// The same, as a step of a timeline.
  Action praiseAt(Point at);
  /// The finale, and three seconds later the end of the activity.
  void fullscrnpartical();

 private:
  Sparkle praise_;
};

}  // namespace fw
