#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"
#include "frame/numbered.h"
#include "frame/progress.h"

namespace fw {

struct CardLayout {
  ScrollView::Axis axis;
  Point centre;
  Size window;
  Size content;
  float cardScale;
  /// Where each activity stands in the content.
  Numbered<Point, MaxLevel> Btn_Pos;
};

/// The current chapter's activities as picture buttons that scroll. Locks and NEW tags show the counters as they
/// stood when it was made.
class ActivityCards : public ScrollView {
 public:
  /// `onTap` hears the number of a tapped activity, unless that is locked.
  ActivityCards(const CardLayout& layout, const std::function<void(int)>& onTap);

  /// For a grid: `thumb` slides down from where it stands, as far as `lowestY`, while the cards scroll.
  void attachThumb(Node* thumb, float lowestY);

  void advance(float seconds) override;

 private:
  void addCard(int activity, const CardLayout& layout, const std::function<void(int)>& onTap);
  void color_testScroll();

  Node* thumb_ = nullptr;
  float thumbHighest_ = 0;
  float thumbLowest_ = 0;
};

}  // namespace fw
