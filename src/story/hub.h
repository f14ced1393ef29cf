#pragma once

#include "engine/scene/scene.h"

namespace fw {

class NarrationPanel;
struct ChapterCards;

/// The story card of activity `whichlevel`: a poster, and its lines read aloud. It fades into the activity when they
/// have been read, or turns the page into it as soon as the child closes the card.
class ChapterHub : public Scene {
 public:
  /// The hub of chapter `Level_Number`; null if there is no such chapter.
  static ScenePtr createScene();

  bool onTouchBegan(const Touch& touch) override;

 protected:
  explicit ChapterHub(int chapter);

 private:
  void buildCard();
  bool hasCard() const;
  void textpanelcall();
  void fadeIntoActivity();
  void close();
  void which_View();

  int chapter_;
  int slot_;
  const ChapterCards& cards_;
  Node* closeButton_ = nullptr;
  NarrationPanel* narration_;
  bool closed_ = false;
};

}  // namespace fw
