#pragma once

#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace fw {

/// The buttons along the top of every activity, its Back key, and the NEXT button that ends it.
/// It hears every touch before the activity does, and swallows none.
class coin_panal : public Layer {
 public:
  coin_panal();

  /// The activity is finished: opens the next one and slides NEXT in.
  void Enter_Next_Btn();

  bool onTouchBegan(const Touch& touch) override;
  void onBackKey() override;

  // An activity may move these out of the way of its play.
  Sprite* Level_Btn;
  Sprite* More_Btn;
  Sprite* PlayArea_Btn;
  Sprite* Youtube_Btn;

 private:
  void EnabledKeyBack() { backKeyEnabled_ = true; }
  void UIBtnRandomScale();
  static void Replace_Level();
  static void Replace_Next();

  Sprite* KeyBack_Sprite;
  Sprite* Next_Btn;
  Particles* Next_Particle;
  bool backKeyEnabled_ = false;
};

}  // namespace fw
