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
/// The size on screen of that topmost node.
std::optional<Size> sizeOf(const std::string& image);
/// The node is in the running scene and can be seen: visible, not transparent, not scaled to nothing, on screen.
bool canSee(const Node* node);
/// What a child sees, as a sorted list of the images shown and how strongly, less the pointers and arrows.
/// Equal lists before and after a gesture mean that it changed nothing.
std::vector<std::string> look();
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
