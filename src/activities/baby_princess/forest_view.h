#pragma once

#include "activities/kit/thumb_activity.h"

namespace fw {

/// The baby princess, activity 3. Amara gets ready for the forest: dress her, lace her boots, pack her bag, polish her
/// sword and set the diamonds in her wand; then unchain her dragon and give him his syrup.
class Zorerur_Forest_View : public ThumbActivity {
 public:
  static ScenePtr createScene();
  Zorerur_Forest_View();

 private:
  /// A close-up over a darkened room.
  struct PopUp {
    Sprite* backdrop = nullptr;
    Layer* layer = nullptr;

    void open() const;
    /// Takes a second, and leaves the backdrop.
    void close() const;
  };

  void buildFigures();
  PopUp addPopUp(const char* picture);
  void buildLacesPopUp();
  void buildSwordPopUp();
  void buildWandPopUp();
  void buildZones();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void OneWayHand(int number) override;

  void dragTool(int tool);
  /// The tool hops onto the drop zone, and is gone.
  void landTool(int tool, float turn = 0);
  /// Puts the tool back on its thumbnail, ticks the book and moves the drop zone on.
  void finishTool(int tool);
  void aimDropZoneAt(int tool);
  void offerAfter(float delay, int tool);
  /// What a pop-up made travels to the princess as a sparkle.
  void sendSparkle(Point to);

  void putOnDress();
  void openLaces();
  void tapLaces();
  void putOnShoes();
  void packBag(int tool);

  void openSword();
  void pickStone();
  void rubSword(int stone);
  void finishFirstStone();
  void finishSword();

  void openWand();
  void pickDiamond();
  void dragDiamond(int diamond);
  void finishWand();

  void showDragon();
  void unlockChain();
  void feedSyrup();
  void playDragon(const char* animation, float timeScale);

  void Touchwood_Sound() { audio::play("button_touch_Wood.mp3"); }
  void DragonFire_Sound() { audio::play("Dragon_Fire_Dulvin.mp3"); }

  Sprite* background_;
  Skeleton* princess_;
  Skeleton* Dragon;
  Sprite* chain_;
  Sprite* key_;
  Particles* travellingSparkle_;
  Sprite* whiteFlash_;
  /// The first takes every tool in turn; all five take the diamonds.
  Numbered<Sprite*, 5> dropZones_;

  PopUp lacesPopUp_;
  Numbered<Sprite*, 2> ropes_;
  /// How many ropes wait for a tap.
  int looseLaces_ = 0;

  PopUp swordPopUp_;
  /// Rusty, clean and shining, one over another.
  Numbered<Sprite*, 3> swords_;
  Numbered<Thumb, 2> stones_;
  /// A zone's opacity counts down the rubs that its stone still needs.
  Numbered<Sprite*, 2> rubZones_;
  ToolSound rubSound_;
  int stoneInHand_ = 0;

  PopUp wandPopUp_;
  Sprite* diamondPanel_;
  Numbered<Sprite*, 5> wandDiamonds_;
  Numbered<Sprite*, 5> panelDiamonds_;
  int diamondInHand_ = 0;
  int diamondsSet_ = 0;
};

}  // namespace fw
