#pragma once

#include <span>
#include <string>

#include "engine/render/sprite.h"

namespace fw {

/// A round plate of the tool tray with its tool's icon on it. It pulses while that tool is the one to pick.
class TraySlot : public Sprite {
 public:
  /// How far from a slot's middle, above or below, a pointing hand starts on its ring: the plate reaches 61 from its
  /// middle at its smallest, so a finger that lands a little beyond the fingertip still picks the tool mid-pulse.
  static constexpr float kHandFromMiddle = 45;

  TraySlot(const std::string& iconImage, Point iconAt);

  /// Its turn has come, or has come again.
  void makeLive();
  /// If it is live and under the finger, it gives up its tool and returns true.
  bool pick(Point at);
  void showIcon() { icon_->setVisible(true); }
  Sprite* icon() const { return icon_; }

 private:
  Sprite* icon_;
};

/// Moves a tray set up or down, slot after slot, each with a whoosh.
void slideTray(std::span<TraySlot* const> slots, float rise, float firstDelay = 0);

}  // namespace fw
