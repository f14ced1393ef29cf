#pragma once

#include "activities/kit/activity.h"

namespace fw {

class DrawNode;
class Label;

/// The royal wedding, activity 3. Fill a gift basket: leaves, flowers, a heart toffee, a card, and a puff of perfume.
class GiftView : public Activity {
 public:
  static ScenePtr createScene();
  GiftView();

 private:
  /// What the child does next, once the lock is open.
  enum class Step {
    PickLeaves,
    HoldLeaves,
    PickFlower,
    HoldFlower,
    TapToffee,
    StartHeart,
    DrawHeart,
    PickCutter,
    HoldCutter,
    PickRibbon,
    HoldRibbon,
    DesignCard,
    PickPerfume,
    HoldPerfume,
    Watch,
  };
  enum class ToolSet { Leaves, Flowers, Toffee, Cutter, Ribbon, Card, Perfume };
  enum Category { kNoCategory, kPaper, kFrame, kSticker, kText };
  using Thumbs = Numbered<Sprite*, 6>;

  void buildBasket();
  void buildToffee();
  void buildCardDesigner();
  void buildPerfume();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void beginStep();
  void touchmanage() { locked = false; }
  /// Shuts the lock, in place of any earlier wait.
  void lockFor(float seconds);
  void ToolCome(ToolSet set);
  void ToolOut(ToolSet set);
  void OneWayHand(ToolSet set);
  void hintAfter(float delay, ToolSet set);
  void ArrowHand(Point at);
  void hold(Step holding, Point home);
  bool pickUp(Sprite* tool, Step holding, Point home);
  void returnTool(Sprite* tool, Step picking);
  void praise(const char* particles, Point at);
  void whiteFlash();

  // Leaves and flowers.
  void pickLeaves();
  void moveLeaves();
  void releaseLeaves();
  void pickFlower();
  void moveFlower();
  void releaseFlower();

  // The heart toffee.
  void openToffee();
  void startHeart();
  void drawHeart();
  void reachNextDot();
  void finishHeart();
  void releaseHeart();
  void wipeHeart();
  void moveCutter();
  void moveRibbon();

  // The card.
  void setBasketShown(bool shown);
  void HideAllItem();
  void ShowAllItem();
  std::string chosenImage(Category category) const;
  void AllOut();
  void designCard();
  void openCategory(Category category);
  void choose(Category category, int number);
  void layOnCard(Sprite* layer, Category category);
  void flySticker(Sprite* thumb);
  void startText(const Sprite* thumb);
  void sendSparkles(const Sprite* thumb, Point to, Action onArrival);
  void type();
  void offerDone();
  void finishCard();

  // The perfume.
  void pickPerfume();
  void movePerfume();
  void releasePerfume();
  void end_particle();

  Step step = Step::PickLeaves;
  /// Keeps new touches from the step. A finger that is already down carries on.
  bool locked = false;
  /// Flowers placed.
  int Progress_Count = 0;
  /// Where the tool in hand belongs.
  Point Home_Pos;
  int Flower_Index = 1;
  /// The heart's dot that was reached last, and whether the rubber band hangs from it yet.
  int Dot_Index = 1;
  bool Band_Attached = false;
  Category Open_Category = kNoCategory;
  /// The thumb chosen in each category; 0 until there is one.
  Numbered<int, 4> Choice;
  int Letter_Index = 0;
  ToolSound Spray_Sound;

  Sprite* Basket;
  Sprite* Leaves_Thumb;
  Sprite* Leaves_Use;
  /// The finished card as it stands in the basket, a layer for each category.
  Numbered<Sprite*, 4> Mini_Card;
  Sprite* Toffee_In;
  Sprite* Flower_Tray;
  Numbered<Sprite*, 3> Flower_Thumb;
  /// Never shown: where each flower belongs.
  Numbered<Sprite*, 3> Flower_Spot;
  Numbered<Sprite*, 3> Flower_Hand;

  Sprite* Toffee_Thumb;
  Layer* Toffee_Panel;
  Sprite* Toffee_Full;
  Sprite* Drawn_Heart;
  Sprite* Ribbon;
  Numbered<Sprite*, 15> Heart_Dot;
  Sprite* Drag_Tip;
  DrawNode* Heart_Lines;
  DrawNode* Rubber_Band;
  Sprite* Cutter;
  Particles* Candy_Particle;
  Sprite* Ribbon_Thumb;
  Sprite* White_Screen;

  Sprite* Card_Paper;
  Sprite* Card_Frame;
  Sprite* Card_Sticker;
  Label* Card_Label;
  Sprite* Card_Text;
  Numbered<Sprite*, 4> Category_Btn;
  Sprite* Card_Panel;
  Numbered<Thumbs, 4> Card_Thumbs;
  Sprite* Fly_Sticker;
  Sprite* Done_Btn;

  Sprite* Perfume;
  Particles* Spray_Particle;
  Sprite* Perfume_Shadow;
};

}  // namespace fw
