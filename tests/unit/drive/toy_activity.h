#pragma once

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "frame/hint_report.h"
#include "frame/progress.h"

namespace fw {

/// Stands where a sprite would, and needs no assets.
class Prop : public Node {
 public:
  explicit Prop(std::string image) : image_(std::move(image)) { setSize({100, 100}); }
  std::string content() const override { return image_; }
  void setImage(std::string image) { image_ = std::move(image); }

 private:
  std::string image_;
};

/// Bring the tool to the target a few times. Each flaw is one that the driver is there to find.
class ToyActivity : public Scene {
 public:
  enum Flaw { None = 1, MissStrandsTool, FinishesTwice, Crashes, Leaks, HintMisses };
  static constexpr int kDrops = 12;
  static constexpr Point kTray{100, 100};

  /// It opens the activity after its own, `chapter` and `flaw`, or `chapter` and `activity` if one is given.
  explicit ToyActivity(Flaw flaw, int chapter = 1, int activity = 0)
      : flaw_(flaw), next_{chapter, (activity ? activity : flaw) + 1} {
    listen(Touches::Swallow);
    add<Prop>("clear.png").at(kCentre).opacity(0);
    add<Prop>("parked.png").parked();
    add<Layer>().hidden()->add<Prop>("covered.png").at(kCentre);
    if (flaw == Leaks) run(forever(wait(1), [this] { add<Node>(); }));
    after(0.5f, [this] { showHint(); });
  }

  bool onTouchBegan(const Touch& touch) override {
    if (flaw_ == Crashes) std::abort();
    if (leave_->contains(touch.location)) director::pop();
    if (cancel_->isVisible()) {
      cancel_->setVisible(!cancel_->contains(touch.location));
      return false;
    }
    cancel_->setVisible(book_->contains(touch.location));
    if (!tool_->contains(touch.location) || tool_->isBusy()) return false;
    hand_->setVisible(false);
    hum_ = audio::loop("hum.mp3");
    return true;
  }

  void onTouchMoved(const Touch& touch) override { tool_->setPosition(touch.location); }

  void onTouchEnded(const Touch& /*touch*/) override {
    audio::stop(hum_);
    const bool hit = tool_->overlaps(target_);
    tool_->run(moveTo(0.5f, hit || flaw_ != MissStrandsTool ? kTray : kParked));
    if (!hit) return after(0.6f, [this] { showHint(); });
    after(0.25f, [] { audio::play("well done.mp3"); });
    counter_->setImage(fmt::format("drops {}.png", ++drops_));
    if (drops_ != kDrops) return after(0.6f, [this] { showHint(); });
    after(3, [this] { unlockActivity(next_.first, next_.second); });
    if (flaw_ == FinishesTwice) after(9, [this] { unlockActivity(next_.first, next_.second); });
  }

  void onBackKey() override { director::quit(); }

 private:
  /// A hand from the tool to the target; with `HintMisses`, to where the tool misses.
  void showHint() {
    hand_->setVisible(true);
    hint_report::glide(*hand_, kHandAtTarget + (flaw_ == HintMisses ? Point{200, -200} : Point{}));
  }

  /// Held by its middle, the hand's fingertip is 40 above it.
  static constexpr Point kHandAtTarget{500, 460};

  Flaw flaw_;
  std::pair<int, int> next_;
  // Wider than the tool, so that a drop forgives more than a pick does.
  Node* target_ = add<Prop>("the target.png").at(500, 500).scale(2.5f);
  Node* tool_ = add<Prop>("tool.png").at(kTray);
  Node* book_ = add<Prop>("book.png").at(713, 970);
  Node* cancel_ = add<Prop>("cancel_butoon.png").at(600, 800).hidden();
  Node* leave_ = add<Prop>("level_button.png").at(150, 850).scale(3);
  Prop* counter_ = add<Prop>("drops 0.png").at(650, 100);
  Node* hand_ = add<Prop>("Handpointer.png").at(kTray - Point{0, 40}).hidden();
  audio::EffectId hum_ = 0;
  int drops_ = 0;
};

}  // namespace fw
