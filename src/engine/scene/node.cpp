/*
 * Keeps a tree of nodes in drawing order, works out where each stands on screen, and holds the
 * actions and timers it runs. Children are sorted by z as they are adopted, which lets one walk
 * list a tree back to front. Starting a task only queues it: `Stage` steps it on later frames and
 * drops it once it is over. Removal retires a whole subtree, detaches it and hands it to `Stage`,
 * which owns it until the next sweep.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action_step.h"
#include "engine/scene/stage.h"

namespace fw {
namespace {

class ActionTask : public Task {
 public:
  ActionTask(Node& node, Action action) : run_{node}, action_(std::move(action)) {}

  void step(double seconds) override {
    if (!started_) {
      started_ = true;
      action_->start(run_);
      // Starting the action can lead to this task being cancelled, as when the node is removed; it
      // must not be updated or finished after that.
      if (run_.cancelled) return;
    }
    time_ += seconds;
    // The slack ends the action on the frame that reaches its duration despite rounding. An action
    // of no length starts and finishes in one step.
    if (time_ < action_->duration() - kTimeSlack) {
      action_->update(run_, time_);
    } else {
      action_->finish(run_);
      markOver();
    }
  }

  void cancel() override {
    if (started_ && !isOver()) action_->abandon();
    run_.cancelled = true;
    markOver();
  }

 private:
  ActionRun run_;
  Action action_;
  double time_ = 0;
  bool started_ = false;
};

class TimerTask : public Task {
 public:
  TimerTask(std::string key, std::function<void()> callback, float interval, int repeats, float delay)
      : Task(std::move(key)), callback_(std::move(callback)), interval_(interval), wait_(delay), repeats_(repeats) {}

  void step(double seconds) override {
    wait_ -= seconds;
    // Catches up after a long frame. With an interval of 0.5, 2 repeats and a delay of 0.5, a step
    // of 1.2 takes the wait to -0.7, -0.2 and then 0.3: two runs, with one left. The callback may
    // cancel the timer, hence the check on each turn.
    while (!isOver() && wait_ <= kTimeSlack) {
      if (repeats_ == 0) markOver();
      // A negative count is never lowered, so such a timer runs until it is cancelled.
      if (repeats_ > 0) --repeats_;
      callback_();
      // With no interval the wait would never rise and the loop could go on for ever, so the timer
      // runs once a step.
      if (interval_ <= 0) return;
      wait_ += interval_;
    }
  }

 private:
  std::function<void()> callback_;
  double interval_;
  double wait_;
  int repeats_;
};

enum class Reach { Drawn, All };

// Puts the node between its children below z 0 and the others: children at -1, 0 and 2 give -1,
// the node, 0, 2. When listing for drawing, a hidden node leaves out its whole subtree.
void collect(Node& node, const Affine& parentToScreen, Reach reach, std::vector<Placed>& list) {
  if (reach == Reach::Drawn && !node.isVisible()) return;
  const Affine toScreen = parentToScreen * node.toParent();
  if (reach == Reach::Drawn && node.drawsOwnChildren()) {
    list.push_back({&node, toScreen});
    return;
  }
  auto child = node.children().begin();
  const auto end = node.children().end();
  for (; child != end && (*child)->z() < 0; ++child) collect(**child, toScreen, reach, list);
  list.push_back({&node, toScreen});
  for (; child != end; ++child) collect(**child, toScreen, reach, list);
}

std::vector<Placed> byGlobalZ(std::vector<Placed> list) {
  // The sort must be stable, so that nodes of equal global z keep their order from the tree.
  std::stable_sort(list.begin(), list.end(),
                   [](const Placed& a, const Placed& b) { return a.node->globalZ() < b.node->globalZ(); });
  return list;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  for (const auto& task : tasks_) task->cancel();
  if (touches_ != Touches::Ignore) Stage::forget(*this);
}

// Inserts after any siblings of the same z, so equals stay in the order added. `collect` relies on
// this sorting.
Node* Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                      [](int z, const auto& sibling) { return z < sibling->z_; });
  return children_.insert(place, std::move(child))->get();
}

std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> owned = std::move(*self);
  siblings.erase(self);
  parent_ = nullptr;
  return owned;
}

// Silences the whole subtree at once, since its nodes stay in memory until the sweep and `Stage`
// may still hold pointers to them from this frame.
void Node::retire() {
  retired_ = true;
  for (const auto& task : tasks_) task->cancel();
  Stage::forget(*this);
  for (const auto& child : children_) child->retire();
}

void Node::remove() {
  if (!parent_) return;
  retire();
  Stage::bury(detach());
}

void Node::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void Node::moveToParent(Node& parent) {
  if (parent_) parent.adopt(detach());
}

Node* Node::childByTag(int tag) const {
  const auto found = std::find_if(children_.begin(), children_.end(), [tag](const auto& n) { return n->tag_ == tag; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setOpacity(int opacity) { colour_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  // Detaching and adopting again restores the sorting; the node lands last among siblings of its
  // new z.
  if (parent_) moveToParent(*parent_);
}

Affine Node::toParent() const {
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Affine shape = Affine::scaling(scale_.x, scale_.y);
  if (rotation_ != 0) shape = Affine::rotation(rotation_) * shape;
  if (tilt_ != Point{}) shape = Affine::scaling(std::cos(radians(tilt_.y)), std::cos(radians(tilt_.x))) * shape;
  // Puts the anchor on the position. Size 100 by 50, a centred anchor, scale 2 and position (200,
  // 100) give a pivot of (50, 25) and an origin of (100, 50). Placed by corner, the origin is
  // (150, 75).
  const Point origin = (placedByCorner_ ? position_ + pivot : position_) - shape * pivot;
  return {shape.a, shape.b, shape.c, shape.d, origin.x, origin.y};
}

Affine Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

Point Node::toLocal(Point onScreen) const {
  constexpr Point kNowhere{-1e7f, -1e7f};
  const std::optional<Affine> fromScreen = toScreen().inverse();
  return fromScreen ? *fromScreen * onScreen : kNowhere;
}

bool Node::isShown() const { return visible_ && scale_.x != 0 && scale_.y != 0 && (!parent_ || parent_->isShown()); }

void Node::start(Action action) { tasks_.push_back(std::make_shared<ActionTask>(*this, std::move(action))); }

void Node::stopActions() {
  for (const auto& task : tasks_) {
    if (task->isAction()) task->cancel();
  }
}

int Node::actionCount() const {
  return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(),
                                        [](const auto& task) { return task->isAction() && !task->isOver(); }));
}

void Node::startTimer(const std::string& key, std::function<void()> callback, float interval, int repeats,
                      float delay) {
  stopTimer(key);
  // The key holds the bytes of a member function pointer, so it is never empty and the task does
  // not count as an action.
  tasks_.push_back(std::make_shared<TimerTask>(key, std::move(callback), interval, repeats, delay));
}

void Node::stopTimer(const std::string& key) {
  for (const auto& task : tasks_) {
    if (task->key() == key) task->cancel();
  }
}

void Node::unscheduleAll() {
  for (const auto& task : tasks_) {
    if (!task->isAction()) task->cancel();
  }
}

std::vector<Placed> drawingOrder(Node& root, const Affine& parentToScreen) {
  std::vector<Placed> list;
  collect(root, parentToScreen, Reach::Drawn, list);
  return byGlobalZ(std::move(list));
}

std::vector<Placed> drawingOrderOfChildren(Node& parent, const Affine& toScreen) {
  std::vector<Placed> list;
  for (const auto& child : parent.children()) collect(*child, toScreen, Reach::Drawn, list);
  return byGlobalZ(std::move(list));
}

std::vector<Placed> allNodes(Node& root) {
  std::vector<Placed> list;
  collect(root, {}, Reach::All, list);
  return byGlobalZ(std::move(list));
}

}  // namespace fw
