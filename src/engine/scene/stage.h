#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace fw {

/// An action or a timer that a node is running. Internal to the engine.
class Task {
 public:
  /// A timer is known by its function; an action has no key.
  explicit Task(std::string key = {});
  virtual ~Task() = default;

  virtual void step(double seconds) = 0;
  virtual void cancel() { over_ = true; }

  bool isOver() const { return over_; }
  bool isAction() const { return key_.empty(); }
  const std::string& key() const { return key_; }
  /// Tasks due in one frame run in the order started.
  std::uint64_t serial() const { return serial_; }

 protected:
  void markOver() { over_ = true; }

 private:
  std::string key_;
  std::uint64_t serial_;
  bool over_ = false;
};

/// Carries time and input to the nodes of a tree, on the director's behalf. Internal to the engine.
class Stage {
 public:
  static void tick(Node& root, double seconds);

  static void touchBegan(Node& root, Point at);
  static void touchMoved(Point to);
  static void touchEnded(Point at);
  static void touchCancelled();
  static void backKey(Node& root);

  /// Keeps a removed node alive until `sweep`, since one of its callbacks may still be running.
  static void bury(std::unique_ptr<Node> node);
  static void sweep();
  /// The node takes no further part in the touch in progress.
  static void forget(const Node& node);

 private:
  static void gather(Node& node, std::vector<Node*>& nodes, std::vector<std::shared_ptr<Task>>& tasks);
};

}  // namespace fw
