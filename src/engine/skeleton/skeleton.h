#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace fw {

/// An animated figure. Its position is its origin; its box is that of its current pose. The node's opacity fades it as
/// a whole, and stopping its actions leaves its animation running.
class Skeleton : public Node {
 public:
  /// `file` is "NAME.json", with "NAME.atlas" beside it. The load scale sizes the figure but not the node's children.
  explicit Skeleton(const std::string& file, float loadScale = 1);
  ~Skeleton() override;

  /// Loops an animation on track 0 or 1. Track 1 overrides what it keys, and plays with track 0 empty too.
  void play(const std::string& animation, int track = 0);
  /// Holds its end.
  void playOnce(const std::string& animation, int track = 0);
  /// Setup pose, empty tracks, then `play`.
  void restart(const std::string& animation, int track = 0);
  void clearTracks();
  /// The only thing that resets the alphas of the slots.
  void setToSetupPose();
  void setTimeScale(float scale) { timeScale_ = scale; }

  // A slot that is not there is reported and skipped.
  float slotAlpha(const std::string& slot) const;
  void setSlotAlpha(const std::string& slot, float alpha);
  void hideSlots(std::initializer_list<std::string> slots);
  void showSlots(std::initializer_list<std::string> slots);

  /// What the figure's file holds, in its order, for the debug log; nothing when it could not be loaded.
  std::vector<std::string> slotNames() const;
  /// Each animation's name and length in seconds.
  std::vector<std::pair<std::string, float>> animations() const;

  Rect bounds() const override;
  std::string content() const override { return file_; }
  void advance(float seconds) override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  struct Puppet;

  void setTrack(const std::string& animation, int track, bool loops);
  std::optional<int> findSlot(const std::string& slot) const;

  std::string file_;
  float loadScale_;
  float timeScale_ = 1;
  /// Null when the files could not be loaded.
  std::unique_ptr<Puppet> puppet_;
};

}  // namespace fw
