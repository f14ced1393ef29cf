#pragma once

#include "activities/kit/treatment.h"

namespace fw {

class Label;
class ProgressTimer;

/// The mermaid, activity 5. Medusa rests in bed with thorns, grazes and a bump: wake her and make her well again.
class medusaTreatment : public Treatment {
 public:
  static ScenePtr createScene();
  medusaTreatment();

 private:
  /// In the order of play; also the numbers of the tools' icons.
  enum Step { kSpray = 1, kCuff, kXray, kPlaster, kJuice, kTweezers, kBandage, kIceBag };
  /// The plaster step is a little game of its own: a plaster, DONE, a sticker, DONE.
  enum class Dressing { Closed, ChoosingPlaster, CarryingPlaster, PlasterFlyingBack, ChoosingSticker };

  void buildGirl();
  void buildTray();
  void buildTools();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void toolCome(Step step);
  void toolGo(int step) override;
  void offerTool(Step step);
  /// Offers a tool of the tray, with the hand gliding from there to `hintTo`.
  void offerFromTray(Step step, Point hintTo, Tool tool);
  /// Counts one target of a step that has several, and tells whether it was the last.
  bool wasLastOf(int targets);

  // Waking and examining her.
  void offerSpray();
  void sprayFace();
  void stopSpraying();
  void offerCuff();
  void fitCuff();
  void increment();
  void offerXray();
  void scanArm();

  // The plaster and its sticker.
  void openPlasters();
  void pickPlaster(int number);
  void carryPlaster();
  void releasePlaster();
  void pickSticker(int number);
  void pressDone();
  void confirmPlaster();
  void confirmSticker();

  // Nursing her.
  void offerJuice();
  void drink();
  void offerTweezers();
  void pullThorn(int number);
  void offerBandage();
  void dressCut(int number);
  void offerIceBag();
  void coolHead();

  Dressing dressing = Dressing::Closed;
  int Plaster_Pick = 0;
  int Pressure_Value = 85;
  int Pull_Count = 0;

  Skeleton* Girl;
  Sprite* Head_Injury;
  Numbered<Sprite*, 5> Thorn;
  Numbered<Sprite*, 2> Cut;
  Numbered<Sprite*, 2> Bandage;
  Sprite* Red_Spot;
  Sprite* Plaster_On;
  Sprite* Sticker_On;

  Sprite* Tray_Panel;
  Numbered<Sprite*, 8> Tool_Icon;
  Numbered<Sprite*, 5> Plaster_Choice;
  Numbered<Sprite*, 3> Sticker_Choice;
  Sprite* Done_Btn;

  Sprite* Tweezer_Down;
  Label* Pressure_Label;
  Particles* Spray_Particle;
  Particles* Steam_Particle;
  Sprite* Juice_Glass;
  Sprite* Juice_Straw;
  Sprite* Juice_Top;
  ProgressTimer* Juice_Level;
  /// Unseen over her face, its opacity counts the spraying. Later it is the marker for the x-ray.
  Sprite* Drop_Zone;
  /// Her own pointing hand, drawn among her things, under the reward panel. The arrows are the hint layer's.
  HintHand* Hint_Hand;
};

}  // namespace fw
