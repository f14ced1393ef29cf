#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/math/geometry.h"

namespace fw {

class Renderer;
class Task;
template <class T>
class Setup;

/// The finger, in screen (design) coordinates.
struct Touch {
  Point location;
  Point previous;
  Point start;
};

/// Whether a listener keeps the touches that it claims from the listeners behind it.
enum class Touches { Ignore, Share, Swallow };

/// Anything that stands in a scene. A parent owns its children, so a pointer to one is good until it is removed.
/// A child's position counts from its parent's bottom left; it inherits transform and visibility, not opacity.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.

  /// Makes a child. The result chains its set-up and converts to a pointer:
  /// `cart = add<Sprite>("cart.png").at(91, 530).hidden();`
  template <class T, class... Args>
  Setup<T> add(Args&&... args) {
    return Setup<T>(static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...))));
  }
  Node* adopt(std::unique_ptr<Node> child);
  /// Leaves the tree and stops acting at once. It is destroyed when the frame ends, so a callback may remove its node.
  void remove();
  void removeChildren();
  /// Becomes the last child of another parent, keeping its own position, actions and children.
  void moveToParent(Node& parent);
  Node* parent() const { return parent_; }
  /// In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Place and look.

  Point position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Point position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScaleX(float x) { scale_.x = x; }
  void setScaleY(float y) { scale_.y = y; }
  /// Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// Turns about the x and y axes, seen flat on: 180 about y is a mirror image.
  Point tilt() const { return tilt_; }
  void setTilt(Point degrees) { tilt_ = degrees; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// An exact byte; values beyond 0..255 are clamped.
  int opacity() const { return colour_.a; }
  virtual void setOpacity(int opacity);
  /// The tint, with the opacity as its alpha. Setting the tint leaves the opacity alone.
  Colour colour() const { return colour_; }
  void setColour(Colour tint) { colour_ = {tint.r, tint.g, tint.b, colour_.a}; }
  /// Drawing goes by global z (not inherited), then z among siblings, then order added. Below 0 is behind the parent.
  int z() const { return z_; }
  void setZ(int z);
  float globalZ() const { return globalZ_; }
  void setGlobalZ(float z) { globalZ_ = z; }

  // Boxes and spaces. Hidden and transparent nodes keep their boxes.

  /// Upright, in the parent's space, without children.
  Rect box() const { return toParent() * bounds(); }
  Rect screenBox() const { return toScreen() * bounds(); }
  bool contains(Point inParent) const { return box().contains(inParent); }
  bool overlaps(const Node* other) const { return box().overlaps(other->box()); }
  Affine toParent() const;
  Affine toScreen() const;
  /// A screen point in this node's space; far away from everything when the node has no extent.
  Point toLocal(Point onScreen) const;
  /// It and all of its parents are visible, and none is scaled to nothing.
  bool isShown() const;

  // Actions. They first step on the next frame, and run whether or not the node can be seen.

  /// Runs the actions one after another, beside whatever the node already does.
  template <class... Actions>
  void run(Actions&&... actions) {
    start(sequence(listOf(std::forward<Actions>(actions)...)));
  }
  void after(float seconds, Action action) { run(wait(seconds), std::move(action)); }
  void stopActions();
  int actionCount() const;
  bool isBusy() const { return actionCount() > 0; }

  // Timers. A member function has at most one: scheduling it again replaces it. They are not actions.

  template <class T>
  void scheduleOnce(void (T::*function)(), float delay) {
    schedule(function, 0, 0, delay);
  }
  template <class T>
  void schedule(void (T::*function)(), float interval) {
    schedule(function, interval, kForever, interval);
  }
  /// Runs `repeats` + 1 times, first after `delay`.
  template <class T>
  void schedule(void (T::*function)(), float interval, int repeats, float delay) {
    startTimer(
        keyOf(function), [self = static_cast<T*>(this), function] { (self->*function)(); }, interval, repeats, delay);
  }
  template <class T>
  void unschedule(void (T::*function)()) {
    stopTimer(keyOf(function));
  }
  void unscheduleAll();

  // Input. Listeners hear a touch in reverse drawing order; its moves and its end go to those that claimed it.

  void listen(Touches touches) { touches_ = touches; }
  Touches touches() const { return touches_; }
  /// Returns whether it claims the touch.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  /// The touch was taken away, as when its scene is covered.
  virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
  virtual void onBackKey() {}

  // For kinds of node.

  /// The node's extent in its own space.
  virtual Rect bounds() const { return {0, 0, size_.width, size_.height}; }
  /// Its image, text or skeleton file; empty for nodes that have none.
  virtual std::string content() const { return {}; }
  /// Called once a frame while its scene runs, after the actions.
  virtual void advance(float /*seconds*/) {}
  virtual void draw(Renderer& /*renderer*/, const Affine& /*toScreen*/) {}
  /// True for nodes that clip or bend their children, and so draw them from their own `draw`.
  virtual bool drawsOwnChildren() const { return false; }

 protected:
  /// A layer is placed by its corner whatever its anchor.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  friend class Stage;

  template <class Function>
  static std::string keyOf(Function function) {
    std::string key(sizeof function, '\0');
    std::memcpy(key.data(), &function, sizeof function);
    return key;
  }
  void start(Action action);
  void startTimer(const std::string& key, std::function<void()> callback, float interval, int repeats, float delay);
  void stopTimer(const std::string& key);
  std::unique_ptr<Node> detach();
  void retire();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::shared_ptr<Task>> tasks_;
  Point position_;
  Point anchor_{0.5f, 0.5f};
  Point scale_{1, 1};
  Point tilt_;
  Size size_;
  float rotation_ = 0;
  float globalZ_ = 0;
  int z_ = 0;
  int tag_ = -1;
  Colour colour_;
  Touches touches_ = Touches::Ignore;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool retired_ = false;
};

/// A node that has just been added: chains its set-up, and stands in for a pointer to it.
template <class T>
class Setup {
 public:
  explicit Setup(T* node) : node_(node) {}
  operator T*() const { return node_; }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return node_; }

  Setup at(Point position) { return node_->setPosition(position), *this; }
  Setup at(float x, float y) { return at({x, y}); }
  Setup parked() { return at(kParked); }
  Setup hidden() { return node_->setVisible(false), *this; }
  Setup opacity(int opacity) { return node_->setOpacity(opacity), *this; }
  Setup colour(Colour tint) { return node_->setColour(tint), *this; }
  Setup scale(float scale) { return node_->setScale(scale), *this; }
  Setup scale(float x, float y) { return node_->setScale(x, y), *this; }
  Setup rotation(float degrees) { return node_->setRotation(degrees), *this; }
  Setup anchor(float x, float y) { return node_->setAnchor({x, y}), *this; }
  Setup z(int z) { return node_->setZ(z), *this; }
  Setup globalZ(float z) { return node_->setGlobalZ(z), *this; }
  Setup tag(int tag) { return node_->setTag(tag), *this; }
  template <class... Actions>
  Setup run(Actions&&... actions) {
    return node_->run(std::forward<Actions>(actions)...), *this;
  }

  // For sprites.
  Setup flippedX() { return node_->setFlippedX(true), *this; }
  // For skeletons.
  Setup playing(const std::string& animation, int track = 0) { return node_->play(animation, track), *this; }
  Setup timeScale(float scale) { return node_->setTimeScale(scale), *this; }
  // For particles.
  Setup duration(float seconds) { return node_->setDuration(seconds), *this; }
  Setup endless() { return duration(-1); }
  Setup stopped() { return node_->stop(), *this; }
  Setup removedWhenSpent() { return node_->removeWhenSpent(), *this; }

 private:
  T* node_;
};

/// A screen-sized group, placed by its corner and scaled about its anchor.
class Layer : public Node {
 public:
  Layer() {
    setSize(kScreenSize);
    placeByCorner();
  }
};

/// A node, with where it stands on screen.
struct Placed {
  Node* node;
  Affine toScreen;
};

/// The visible nodes from `root` down, back to front. It does not look inside nodes that draw their own children.
std::vector<Placed> drawingOrder(Node& root, const Affine& parentToScreen = {});
/// The same for the children of a node that draws them itself.
std::vector<Placed> drawingOrderOfChildren(Node& parent, const Affine& toScreen);
/// Every node from `root` down, hidden or not, back to front.
std::vector<Placed> allNodes(Node& root);

}  // namespace fw
