#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/kit/activity.h"

namespace fw {

/// An activity whose eight tools come as thumbnails, in two tray sets of four. A thumbnail's opacity is its tool's
/// state, and one lock guards them all: a pick shuts it, and `touch_manage` opens it once all has played out.
/// The scene dispatches its touches to `pickTool`, `carryTool`, `acceptDrop` and `sendToolBack`.
class ThumbActivity : public Activity {
 protected:
  // A thumbnail's opacity, besides `kLive` and, while its tool is in hand, `kBusy`.
  static constexpr int kNotYet = 249;
  static constexpr int kUsed = 253;
  static constexpr const char* kTapSound = "button_touch.mp3";
  static constexpr const char* kBackSound = "tool_back_to_place.mp3";

  enum class Busy { Idle = 0, Holding = 1, Locked = 2 };

  struct Thumb {
    Sprite* plate = nullptr;
    /// Waits hidden on the slot.
    Sprite* inHand = nullptr;
    /// The plate's own, with the tool on it.
    std::string image;

    /// The plate shows its tool again.
    void refill() const { plate->setImage(image); }
  };
  struct Tray {
    /// Both with "%d" for the tool's number.
    const char* thumbnails;
    const char* tools;
    std::array<Point, 4> slots;
    /// From where a set waits to its slots.
    Point wayIn;
  };

  /// The scene starts locked.
  explicit ThumbActivity(const char* screen);

  // The stage. The scene calls these in its own drawing order.

  /// Adds the thumbnails and the in-hand sprites, brings the first set in and offers tool 1.
  void addTray(const Tray& tray);
  /// Also adds `dragTip`.
  void addBook(const char* page, std::vector<Point> ticks, float tickScale = 1);

  // The tray. Sets count from 1; their thumbnails go a quarter of a second apart.

  void bringSet(int set, float delay = 0);
  void sendSetAway(int set, float delay = 0);
  /// A second's slide with a whoosh, for anything else that comes and goes as the tray does.
  static Action slideIn(Point offset);
  static Action slideOut(Point offset);

  // The lock.

  void touch_manage() { busy = Busy::Idle; }
  /// In place of any earlier such call that is still waiting.
  void unlockAfter(float seconds) { scheduleOnce(&ThumbActivity::touch_manage, seconds); }

  // A tool's way.

  /// Makes the tool the one to pick, and points the way.
  void offer(int tool);
  /// Picks up the live tool if the finger is on it, and returns whether it did.
  bool pickTool();
  /// The number of the tool in hand, or 0.
  int toolInHand() const;
  /// The tool follows the finger, and `dragTip` its working end.
  void carryTool(Point tip = {}, float tipScale = 2);
  /// The tool in hand has found its target. The lock stays shut.
  void acceptDrop();
  /// The tool in hand was let go: it flies back and its hint returns.
  void sendToolBack();

  // The same for things that are not among the eight tools.

  /// Holds the lock for a live item, and remembers its place as `homePoint`.
  void take(Sprite* item);
  void takeFrom(const Thumb& thumb);
  void acceptDrop(Sprite* item);
  void sendBack(const Thumb& thumb);

  // Hints and praise.

  /// Starts the scene's hint of that number; 1 to 8 are the tools'.
  virtual void OneWayHand(int number) = 0;
  /// The hand glides, in place of any earlier hand and of arrow 1.
  void glideHand(Point from, Point to);
  /// Where a hint that leads from a thumbnail starts.
  static Point hintStart(const Thumb& thumb) { return thumb.plate->position() - Point{15, 30}; }
  void showArrow(int index, Point at) { hints->Arrow2Indi(index, at, 0.1f); }
  void praise(const char* particles, Point at, float scale = 1) { hints->Particle(particles, at, 0.1f, scale); }
  /// Confetti, and three seconds later the completion.
  void paperFinale();

  Busy busy = Busy::Locked;
  Numbered<Thumb, 8> tools;
  /// The tool picked last.
  int selectedTool = 0;
  Point homePoint;
  Sprite* dragTip = nullptr;

 private:
  Point wayIn_;
};

}  // namespace fw
