#pragma once

#include "activities/kit/step_lock.h"

namespace fw {

/// The mermaid, activity 3. Find eight ingredients on the shore, brew them at the witch's table (`Medusa_Magic`, which
/// is pushed over this scene), and give Medusa the potion that turns her into a girl.
class Medusa_human : public StepLockActivity {
 public:
  static ScenePtr createScene();
  Medusa_human();

 private:
  enum class Step { FindFirstBatch, FindSecondBatch, PickPotion, HoldPotion, Delivered };
  /// Each is numbered by its first ingredient.
  enum Batch { kFirstBatch = 1, kSecondBatch = 5 };
  static constexpr int kBatchSize = 4;
  static constexpr int kIngredients = 8;

  void buildShore();
  void buildThumbStrip();
  void buildTransformation();

  // The strip of thumbnails.
  void ToolCome(Batch batch);
  void ToolOut(Batch batch);
  void slideThumbs(Batch batch, float delay, Point by);

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  // The search.
  void search(Batch batch);
  void sparkleOver(Batch batch);
  void collect(int ingredient);
  Action afterFind();
  void scene_change_method();

  // The potion.
  void pickPotion();
  void deliverPotion();
  void view_end_method();

  Step step = Step::FindFirstBatch;
  int Found_Count = 0;

  /// An ingredient is still to be found while its scale is 1.
  Numbered<Sprite*, kIngredients> Object;
  Numbered<Sprite*, kIngredients> Thumb;
  Numbered<Particles*, kIngredients> Indication_Particle;
  Sprite* Thumb_Panel;
  Sprite* Hint_Btn;
  Particles* Shine_Particle;

  Sprite* Potion;
  DragTip* Drag_Tip;
  DragTip* Drop_Zone;
  Skeleton* Medusa;
  Skeleton* Girl;
  Particles* Transform_Particle;
  ToolSound Magic_Sound;
};

}  // namespace fw
