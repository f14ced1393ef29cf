#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace fw {

class Label;

/// The plate at the foot of the stories and their cards. It types one line at a time while a voice reads it.
class NarrationPanel : public Layer {
 public:
  struct Line {
    std::string text;
    std::string voice;
    /// The pause before it. A pause of 0 still takes a frame.
    std::optional<float> delay;
  };

  explicit NarrationPanel(Point captionAt);

  /// Starts the first line after `delay`. When the last has ended it silences all effects and calls `onEnd`.
  void narrate(std::vector<Line> lines, float delay, std::function<void()> onEnd);
  /// No further letter or voice follows, and `onEnd` is not called.
  void stop();

 private:
  void Enter_Text_panel();
  void startLine();
  void type();
  void Text_Stop();

  Label* caption_;
  std::vector<Line> lines_;
  std::function<void()> onEnd_;
  std::size_t line_ = 0;
  int letter_ = 0;
};

}  // namespace fw
