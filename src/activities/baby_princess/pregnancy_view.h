#pragma once

#include "activities/kit/thumb_activity.h"

namespace fw {

/// The baby princess, activity 1. Amara is expecting, and has her check-up: heartbeat, temperature, a drip and cream;
/// a search for the baby on the ultrasound screen; then a wash, something to eat and a spoonful of syrup.
class Pregnancy_View : public ThumbActivity {
 public:
  static ScenePtr createScene();
  Pregnancy_View();

 private:
  enum class Knob { Away, Ready, Grabbed };

  void buildBedside();
  void buildTray();
  void buildUltrasound();
  void buildBookAndZones();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void OneWayHand(int number) override;

  void readyTool(int tool);
  void dragTool(int tool);
  void missTool(int tool);
  /// The tool hops to its place on the princess, works there for a while and goes home.
  void applyTool(int tool, Point at, float seconds = 2);
  /// A second's flight back to the tool's thumbnail.
  Action goHome(int tool) const;
  void praiseAfter(float delay, const char* particles, Point at, float scale = 1);
  /// Puts the tool back on its thumbnail, ticks the book and moves the drop zone on.
  void finishTool(int tool);
  /// Finishes the tool, and then opens the tray for the next.
  void moveOnAfter(float delay, int tool);

  void listenToHeart();
  void takeTemperature();
  void giveDrip();
  void spreadCream();

  void openUltrasound();
  void grabKnob();
  void steerSpotlight();
  void releaseKnob();
  void pointAtKnob();
  void findBaby();
  void showUltrasound(bool shown);

  void rubSoap();
  void finishWash();
  void feed();
  void giveSyrup();

  void Happy_Ani();
  void Sad_Ani();
  void Normal_Ani() { princess_->play("normal"); }
  void Beep_Sound() { audio::play("beep.mp3"); }
  void Drop_Sound() { audio::play("drop.mp3"); }
  void Cream_Sound() { audio::play("cream_squeez.mp3"); }

  Skeleton* princess_;
  /// A glimpse of the baby, happy with her mother's meal.
  Layer* wombLayer_;
  Sprite* dripBottle_;
  Sprite* bellyCream_;
  Sprite* heartMonitor_;
  /// Takes every tool in turn, and stands for the baby during the search.
  Sprite* dropZone_;
  Sprite* creamZone_;
  ToolSound soapSound_;

  Sprite* ultrasoundView_;
  Sprite* spotlight_;
  Sprite* knobBase_;
  Sprite* knob_;
  Knob knobState_ = Knob::Away;
};

}  // namespace fw
