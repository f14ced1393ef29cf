#pragma once

#include "engine/scene/scene.h"
#include "frame/numbered.h"
#include "frame/progress.h"

namespace fw {

class Button;
class ScrollView;

/// The chapter picker: five storybooks on a shelf that slides. A press on one starts its story.
class Level_Screen : public Scene {
 public:
  /// The chapters, from left to right.
  using Order = Numbered<int, MaxLevel>;

  static ScenePtr createScene();
  explicit Level_Screen(const Order& order);

  bool onTouchBegan(const Touch& touch) override;

 private:
  void buildBackdrop();
  void buildStrip(const Order& order);
  void buildChapter(int chapter, float x);
  void buildButtons();

  void Enter_Panal();
  void startSwaying();
  void OnButtonClick(int chapter);
  void Object_End_Method(int chapter);

  ScrollView* Level_Scroll = nullptr;
  // By chapter, wherever it stands.
  Numbered<Button*, MaxLevel> Chapter_Btn;
  Numbered<Button*, MaxLevel> Play_Btn;
  Node* Video_Btn = nullptr;
  Node* More_Btn = nullptr;
  /// From the end of the opening until a chapter is chosen.
  bool ready = false;
};

/// The same picker, with the least played chapters first.
class UnLockNewLevelScreen : public Level_Screen {
 public:
  static ScenePtr createScene();
  UnLockNewLevelScreen();
};

}  // namespace fw
