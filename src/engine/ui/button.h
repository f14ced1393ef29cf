#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace fw {

class ScrollView;

/// An image that can be pressed. It swallows its touches, even with no callback or at opacity 0, and is dead while it
/// is hidden or scaled to nothing. It zooms a little under the finger.
class Button : public Node {
 public:
  /// Cancelled: released outside, or its scroll view began to drag.
  enum class Press { Began, Moved, Ended, Cancelled };

  explicit Button(const std::string& image);

  void onPress(std::function<void(Press)> callback) { callback_ = std::move(callback); }
  /// For a press that ends on the button.
  void onClick(std::function<void()> callback);
  /// For a button that acts as soon as the finger lands.
  void onTouchDown(std::function<void()> callback);
  void setImage(const std::string& image);
  void setEnabled(bool enabled) { enabled_ = enabled; }
  /// Off for a backdrop that only blocks touches.
  void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  std::string content() const override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  ScrollView* scrollView() const;
  bool isUnder(const Touch& touch) const;
  void release(const Touch& touch, Press how);
  void report(Press press) const;

  std::unique_ptr<Node> face_;
  std::function<void(Press)> callback_;
  bool enabled_ = true;
  bool zooms_ = true;
  bool held_ = false;
  bool underFinger_ = false;
};

}  // namespace fw
