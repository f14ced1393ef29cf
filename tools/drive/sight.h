#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace fw {
class Node;
}

/// What there is to see in the running scene.
namespace fw::drive::sight {

/// The centre of the topmost node shown with that image; of its part on screen, if the centre itself lies outside.
std::optional<Point> find(const std::string& image);
/// The node is in the running scene and can be seen: visible, not transparent, not scaled to nothing, on screen.
bool canSee(const Node* node);
/// Where the things that might tempt a child are: everything shown but the backdrops.
std::vector<Point> temptations();
/// A touch there would press a button of the reward panel, and so might leave the activity.
bool isOnRewardPanel(Point point);
/// The button that closes the task book, while the book is open.
std::optional<Point> bookCancelButton();

void printNodes(double seconds);

/// What a leak would make grow.
struct Census {
  std::string scene;
  long nodes = 0;
  long actions = 0;
  long residentKilobytes = 0;
};
Census takeCensus();

}  // namespace fw::drive::sight
