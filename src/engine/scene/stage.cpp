/*
 * Drives a tree of nodes through a frame: tasks first, then each node's `advance`, with touches
 * and the back key passed on separately. Removed nodes are kept in one shared list and the
 * claimers of the single touch in another. The raw pointers gathered for a frame or a touch rely
 * on that first list, so `sweep` must wait until no callback is running.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <utility>

namespace fw {
namespace {

std::uint64_t tasksStarted = 0;
std::vector<std::unique_ptr<Node>> removed;
Touch touch;
/// A node that goes away in mid-touch leaves a null here.
std::vector<Node*> claimers;

void tellClaimers(void (Node::*handler)(const Touch&)) {
  // By index: a handler may remove another claimer.
  for (std::size_t i = 0; i < claimers.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (claimers[i]) (claimers[i]->*handler)(touch);
  }
}

}  // namespace

Task::Task(std::string key) : key_(std::move(key)), serial_(++tasksStarted) {}

void Stage::gather(Node& node, std::vector<Node*>& nodes, std::vector<std::shared_ptr<Task>>& tasks) {
  nodes.push_back(&node);
  if (!node.tasks_.empty()) {
    std::erase_if(node.tasks_, [](const auto& task) { return task->isOver(); });
    tasks.insert(tasks.end(), node.tasks_.begin(), node.tasks_.end());
  }
  for (const auto& child : node.children_) gather(*child, nodes, tasks);
}

void Stage::tick(Node& root, double seconds) {
  // Working from a copy leaves callbacks free to change the tree, and holds what they start until the next frame.
  std::vector<Node*> nodes;
  std::vector<std::shared_ptr<Task>> tasks;
  gather(root, nodes, tasks);
  // Tasks were gathered node by node; serials are unique, so this gives one definite order across
  // the tree.
  std::sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a->serial() < b->serial(); });
  for (const auto& task : tasks) {
    // An earlier task in this frame may have cancelled this one.
    if (!task->isOver()) task->step(seconds);
  }
  for (Node* node : nodes) {
    if (!node->retired_) node->advance(static_cast<float>(seconds));
  }
}

void Stage::touchBegan(Node& root, Point at) {
  // Those that claimed an earlier touch hear its end before its data is overwritten.
  touchCancelled();
  touch = {at, at, at};
  const std::vector<Placed> nodes = allNodes(root);
  for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
    Node& node = *placed->node;
    if (node.retired_ || node.touches() == Touches::Ignore || !node.onTouchBegan(touch)) continue;
    // A node that removed itself while claiming was already forgotten, so adding it now would
    // leave a pointer that outlives it.
    if (!node.retired_) claimers.push_back(&node);
    if (node.touches() == Touches::Swallow) break;
  }
}

void Stage::touchMoved(Point to) {
  if (to == touch.location) return;
  touch.previous = std::exchange(touch.location, to);
  tellClaimers(&Node::onTouchMoved);
}

void Stage::touchEnded(Point at) {
  touch.previous = std::exchange(touch.location, at);
  tellClaimers(&Node::onTouchEnded);
  claimers.clear();
}

void Stage::touchCancelled() {
  tellClaimers(&Node::onTouchCancelled);
  claimers.clear();
}

void Stage::backKey(Node& root) {
  for (const Placed& placed : allNodes(root)) {
    if (!placed.node->retired_) placed.node->onBackKey();
  }
}

void Stage::bury(std::unique_ptr<Node> node) { removed.push_back(std::move(node)); }

// Empties the shared list before destroying anything, so a node buried by a destructor joins a
// fresh list and waits for the next sweep.
void Stage::sweep() { std::exchange(removed, {}).clear(); }

void Stage::forget(const Node& node) {
  for (Node*& claimer : claimers) {
    if (claimer == &node) claimer = nullptr;
  }
}

}  // namespace fw
