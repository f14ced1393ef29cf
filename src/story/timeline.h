#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace fw {

/// The pictures of one chapter's story. The constructor builds its nodes, which all lie under the narration panel;
/// `begin` starts the first step, and each step hands over to the next behind a white flash.
///
///     void RoyalWeddingStory::dreamOfTheDate() {
///       showAll({backdrop_, princess_});
///       whiteFlash(14, [this] { sendTheGift(); });
///     }
///
/// It joins the game with a line in the table of scenes: `defineStory<RoyalWeddingStory>(1);`
class Timeline : public Layer {
 public:
  /// Called once, 0.1 s after the scene starts. The narration runs beside it on a clock of its own.
  virtual void begin() = 0;

 protected:
  /// The seconds of a white flash: each of its fades, and how long it stays white before and after the hand-over.
  struct Flash {
    float fade = 0.5f;
    float holdBefore = 0;
    float holdAfter = 0;
  };

  explicit Timeline(Flash usualFlash);

  /// A hidden sprite that waits for its step, by default in the middle of the screen.
  Setup<Sprite> addStoryNode(const std::string& image, Point at = {384, 512});
  static void showAll(std::initializer_list<Node*> nodes);
  static void hideAll(std::initializer_list<Node*> nodes);

  /// After `delay`, fades to white, runs `handOver` unseen and fades back.
  void whiteFlash(float delay, Action handOver = wait(0));
  void whiteFlash(float delay, Flash flash, Action handOver = wait(0));
  /// It covers the captions and the skip button too.
  Node* whiteScreen() const { return whiteScreen_; }

  /// Goes on to the chapter's map. The story's looping sounds end with it.
  static void endStory();

 private:
  Flash usualFlash_;
  Node* whiteScreen_;
};

using TimelineFactory = std::function<std::unique_ptr<Timeline>()>;

void defineStory(int chapter, TimelineFactory factory);
template <class Story>
void defineStory(int chapter) {
  defineStory(chapter, [] { return std::make_unique<Story>(); });
}
/// Null for a chapter that has no story.
std::unique_ptr<Timeline> makeTimeline(int chapter);

}  // namespace fw
