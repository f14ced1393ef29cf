/*
 * Gives the stories their shared tools and keeps the register that maps a chapter to the maker of
 * its story. A chapter has to be defined before a scene asks for it, and each request makes a new
 * timeline.
 */
#include "story/timeline.h"

#include <map>

#include "engine/scene/director.h"
#include "frame/scenes.h"

namespace fw {
namespace {

std::map<int, TimelineFactory> stories;

}  // namespace

Timeline::Timeline(Flash usualFlash)
    : usualFlash_(usualFlash),
      whiteScreen_(add<Sprite>("Quenna_White_Screen.png").at(384, 512).scale(3).opacity(0).globalZ(100)) {}

Setup<Sprite> Timeline::addStoryNode(const std::string& image, Point at) { return add<Sprite>(image).at(at).hidden(); }

void Timeline::showAll(std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->setVisible(true);
}

void Timeline::hideAll(std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->setVisible(false);
}

void Timeline::whiteFlash(float delay, Action handOver) { whiteFlash(delay, usualFlash_, std::move(handOver)); }

// With a delay of 14 and the default flash, the hand-over runs at 14.5 s and the white is gone at
// 15 s.
void Timeline::whiteFlash(float delay, Flash flash, Action handOver) {
  whiteScreen_->run(wait(delay), fadeTo(flash.fade, 255), wait(flash.holdBefore), std::move(handOver),
                    wait(flash.holdAfter), fadeTo(flash.fade, 0));
}

void Timeline::endStory() { director::replace(makeScene(SceneId::Map)); }

// A second definition for a chapter replaces the first.
void defineStory(int chapter, TimelineFactory factory) { stories[chapter] = std::move(factory); }

std::unique_ptr<Timeline> makeTimeline(int chapter) {
  // Indexing with [] would add an empty factory for an unknown chapter, and calling that throws.
  const auto story = stories.find(chapter);
  return story == stories.end() ? nullptr : story->second();
}

}  // namespace fw
