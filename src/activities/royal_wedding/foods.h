#pragma once

#include <functional>
#include <vector>

#include "activities/kit/step_activity.h"
#include "engine/render/progress_timer.h"

namespace fw {

/// The date meal. The couple sit down to dinner, and the child makes them a fruit pizza, a mango shake and a coffee.
class Foods : public StepActivity {
 public:
  static ScenePtr createScene();
  Foods();

 private:
  /// What the child may do next.
  enum class Step {
    Watch,
    Carry,
    // The pizza.
    PickFruit,
    OpenTap,
    CloseTap,
    LiftFruit,
    TakeKnife,
    PickKnife,
    Cut,
    OpenBanana,
    DropPeel,
    TakeBananaKnife,
    SliceBanana,
    PickSauce,
    AddTopping,
    // The shake.
    OpenLid,
    PickMango,
    OpenMilk,
    PickMilk,
    CloseLid,
    StartBlender,
    StopBlender,
    PickJar,
    // The coffee.
    PickBeans,
    Grind,
    PickSpoon,
    PickPot,
    LightStove,
    StopStove,
    ServePot,
    PourCoffee,
    PickCream,
  };
  /// What `toolIN` brings and `toolOUT` takes away.
  enum class In { Fruit, Tray, NextToCut, Banana, Knife, Sauce, Topping, Milk, Glass, Pot, Stove, Coffee, Cream };
  enum class Out { Fruit, Slices, Banana, Sauce, Topping, MangoTray, Milk, BeanTray, Grinder, Spoon, Coffee, Cream };

  enum Kitchen { kCounter = 1, kBoard, kRestingKnife, kKnife, kCutMarker };
  enum Fruit { kKiwi = 1, kTomato, kOrange };
  enum Pizza { kDough = 1, kSauce, kBottle };
  enum Blender { kMilk = 3, kShake, kMangoPieces, kJar, kLid };
  enum MilkBox { kCartonShadow = 1, kCarton, kCap };
  enum Seeds { kGroundCoffee = 1, kBeans, kSpoon = 4, kSpoonful };
  enum Grinder { kHopper = 3, kHandle };
  enum Jug { kGrounds = 1, kWater, kBrew, kPot };
  enum Cup { kCupCoffee = 3, kCupCream, kCreamJug };
  static constexpr int kKnob = 2;

  /// One node of whatever is being carried.
  struct Piece {
    Node* node;
    /// Where it flies back to after a miss.
    Point home;
    /// From the finger.
    Point offset{};
  };
  struct Load {
    /// The first is the one that must reach the target.
    std::vector<Piece> pieces;
    Node* target;
    void (Foods::*onDrop)();
    /// The step to go back to after a miss.
    Step retry;
    /// A miss stops every sound, and not only the tool's own.
    bool missSilencesAll = false;
    /// When it has flown back.
    std::function<void()> onBack{};
  };

  // The stage.
  template <int N>
  Numbered<Sprite*, N> addSet(const char* images, const Point (&places)[N], Node* parent = nullptr);
  Particles* addStream(const char* file, Point at);
  void buildDate();
  void buildSink();
  void buildBoard();
  void buildPizza();
  void buildShake();
  void buildCoffee();
  void buildOverlays();
  void flash();
  void seatPrince();
  void whiteFlash(float delay, float hold, Action beforeFade, Action afterFade = wait(0));

  // Touches.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void onTap(const Node* node, void (Foods::*task)(), bool tapSound = true);
  void carry(Load next);
  void followFinger();

  // Arrivals, departures and hints.
  void bringIn(In stage, float delay);
  void clearAway(Out stage, float delay);
  void toolIN();
  void toolOUT();
  void allow(Step next, float delay, int hint = 0);
  void handoneway(int hint);
  void handHide() { pointer->HandHide(); }
  void pizzaPL();

  // The pizza.
  void pickFruit();
  void dropFruit();
  void openTap();
  void closeTap();
  void liftFruit();
  void showBoard();
  void takeKnife();
  void pickKnife();
  void dropKnife();
  void cut();
  void openBanana();
  void dropPeel();
  void takeBananaKnife();
  void dropBananaKnife();
  void sliceBanana();
  void showDough();
  void pickSauce();
  void spreadSauce();
  void bringTopping();
  void addTopping();
  void servePizza();

  // The shake.
  void openLid();
  void pickMango();
  void dropMango();
  void openMilk();
  void pickMilk();
  void pourMilk();
  void closeLid();
  void startBlender();
  void stopBlender();
  void pickJar();
  void pourShake();
  void serveShake();
  void setGlassOnTable();

  // The coffee.
  void pickBeans();
  void dropBeans();
  void grind();
  void pickSpoon();
  void dropSpoonful();
  void pickPot();
  void setPotOnStove();
  void lightStove();
  void stopStove();
  void liftPot();
  void serveCoffee();
  void bringCoffee();
  void pickCoffee();
  void pourCoffee();
  void pickCream();
  void pourCream();

  Step step = Step::Watch;
  In inStage = In::Fruit;
  Out outStage = Out::Fruit;
  /// The fruit being washed, the one being cut, and the topping being laid.
  int fruitNo = kKiwi;
  int cutNo = kKiwi;
  int toppingNo = 0;
  int grindTurns = 0;
  Load load{};
  Point spoonPickedAt;
  ToolSound bgLoop;
  ToolSound loopSound;

  Skeleton* princeSpine;
  Skeleton* princessSpine;
  Sprite* washBg1;
  Sprite* washBg2;
  Numbered<Sprite*, 3> fruitShadow, fruit, fruitWater, cutFruit;
  Numbered<Sprite*, 8> waterDrop;
  Numbered<Sprite*, 5> makeBg;
  Sprite* fruitTray;
  Sprite* banana1;
  Sprite* banana2;
  Numbered<Sprite*, 6> trayFruit;
  Numbered<Sprite*, 7> bananaSlice;
  Numbered<Sprite*, 3> pizzaBase;
  Numbered<ProgressTimer*, 6> toppingTimer;
  Numbered<Sprite*, 9> pizzaDecoration;

  Sprite* mangoThumb;
  Layer* blenderLayer;
  Numbered<Sprite*, 7> mixBase;
  Numbered<Sprite*, 3> milkBox;
  Numbered<Sprite*, 4> foodGlass, crushMachine, jugCoffee;
  Numbered<Sprite*, 5> seedTray, stove, cup;

  Particles* milkParticle;
  Particles* mangoParticle;
  Particles* seedsParticle;
  Particles* washParticle;
  Particles* coffeeParticle;
  Particles* heartsParticle;
  Particles* starParticle;
  Sprite* dropZone;
  Sprite* whiteScreen;
  ScenePointer* pointer;
};

}  // namespace fw
