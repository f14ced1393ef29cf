#include "story/narration_panel.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/events.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace fw {
namespace {

// Every voice is baked to fit the time that these give its line.
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kReadingPause = 1;

constexpr Colour kTypedInk{0, 0, 255, 255};

}  // namespace

NarrationPanel::NarrationPanel(Point captionAt) {
  add<Sprite>("panel_Story.png").at(385, 505).scale(1.1f, 1);
  caption_ = add<Label>("", "arlrdbd.ttf", 35).at(captionAt).colour({255, 5, 134, 255}).opacity(0);
  caption_->setDimensions({700, 100});
}

void NarrationPanel::narrate(std::vector<Line> lines, float delay, std::function<void()> onEnd) {
  lines_ = std::move(lines);
  onEnd_ = std::move(onEnd);
  line_ = 0;
  scheduleOnce(&NarrationPanel::Enter_Text_panel, delay);
}

void NarrationPanel::stop() {
  unscheduleAll();
  stopActions();
}

void NarrationPanel::Enter_Text_panel() {
  if (const auto delay = lines_[line_].delay) {
    after(*delay, [this] { startLine(); });
  } else {
    startLine();
  }
}

// The whole line is laid out unseen, so that no word hops to the next row as it is typed.
void NarrationPanel::startLine() {
  caption_->setText(lines_[line_].text);
  letter_ = 0;
  schedule(&NarrationPanel::type, kSecondsPerLetter);
  audio::play(lines_[line_].voice);
}

void NarrationPanel::type() {
  if (letter_ == caption_->length()) {
    unschedule(&NarrationPanel::type);
    scheduleOnce(&NarrationPanel::Text_Stop, kReadingPause);
    return;
  }
  caption_->setLetterColour(letter_, kTypedInk);
  caption_->setLetterOpacity(letter_, 255);
  ++letter_;
}

void NarrationPanel::Text_Stop() {
  caption_->setOpacity(0);
  debugLine(fmt::format("counter {}", line_ + 1));
  if (++line_ < lines_.size()) {
    scheduleOnce(&NarrationPanel::Enter_Text_panel, 0);
    return;
  }
  audio::stopEffects();
  onEnd_();
}

}  // namespace fw
