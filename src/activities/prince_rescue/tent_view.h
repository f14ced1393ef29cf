#pragma once

#include "activities/prince_rescue/tent_activity.h"

namespace fw {

class Label;

/// The prince's rescue, activity 3, first scene. Catch five leaping fish; then the campfire (`TentView2`) takes over.
class TentView : public TentActivity {
 public:
  static ScenePtr createScene();
  TentView();

 private:
  void buildShore();

  void touchBegan() override;
  void startFishing();
  void RandomItemCome();
  void splash(Point at);
  void catchFishUnderFinger();
  void catchFish(Node* fish);
  void random_sound();
  void SpineChange(const char* animation);
  void endFishing();

  int fishCount = 0;

  Skeleton* mermaid;
  Sprite* flashScreen;
  Label* fishCountLabel;
  Sprite* startFish;
  /// These two hold only what is in the air just now.
  Layer* leapingFish;
  Layer* splashes;
};

}  // namespace fw
