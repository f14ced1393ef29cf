#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/label.h"
#include "engine/skeleton/skeleton.h"
#include "frame/numbered.h"
#include "story/night_sky.h"
#include "story/timeline.h"

namespace fw {

/// Chapter 3: Ella is born and grows up, a witch takes her away, and her mother flies to bring her back.
class BabyPrincessStory : public Timeline {
 public:
  BabyPrincessStory();

  void begin() override;

 private:
  void buildBirth();
  void buildCalendar();
  void buildKidnapping();
  void buildRescue();
  Setup<Skeleton> addFigure(const std::string& file, const std::string& animation, Point at);

  // From the night to the calendar.
  void cloud_move();
  void story1();
  void story2();
  void calenderCall();
  void increment();

  // The kidnapping, the flight and the rescue, each of several pictures counted from 1.
  void story3(int step);
  void story4(int step);
  void story5(int step);

  void playInTheGarden();
  void bringInTheWitch();
  void arriveAtTheWitchsDoor();
  void findTheRose();
  void flyIntoTheWall();
  void nurseTheDragon();
  void faceTheWitch();
  void castTheRescueSpell();
  void meetAgain();

  void showBackdrop(const std::string& image);
  void witchLaughs();
  void girlCriesAndWitchLaughs();
  void stopThreeEffects() const;

  NightSky* nightSky_;
  Sprite* backdrop_;

  Skeleton* labour_ = nullptr;
  Skeleton* happyMother_ = nullptr;
  Node* baby_ = nullptr;
  Node* babyBlink_ = nullptr;
  Node* calendar_ = nullptr;
  Node* calendarBase_ = nullptr;
  Label* yearLabel_ = nullptr;
  Numbered<Node*, 5> pages_;

  Skeleton* girl_ = nullptr;
  Skeleton* witch_ = nullptr;
  Skeleton* captive_ = nullptr;
  Node* girlSparkles_ = nullptr;
  Node* witchSparkles_ = nullptr;
  Node* doorTop_ = nullptr;
  Node* spell_ = nullptr;
  Skeleton* princess_ = nullptr;
  Node* rose_ = nullptr;
  Node* magicWall_ = nullptr;
  Node* wallSparkles_ = nullptr;
  Skeleton* flyingDragon_ = nullptr;
  Skeleton* injuredDragon_ = nullptr;
  Node* fire_ = nullptr;

  int year_;
  audio::EffectId mainEffect_ = 0;
  audio::EffectId secondEffect_ = 0;
  audio::EffectId laughEffect_ = 0;
};

}  // namespace fw
