#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

/// The small parts of picking a tool up, working with it and putting it back.
namespace fw {

// Many props keep their state in their opacity. The eye cannot tell these apart.
constexpr int kLive = 255;
constexpr int kBusy = 254;
/// Done, or not yet due.
constexpr int kDone = 250;

inline bool isLiveAt(const Node* node, Point at) { return node->opacity() == kLive && node->contains(at); }

void showAll(std::initializer_list<Node*> nodes);
void hideAll(std::initializer_list<Node*> nodes);
/// Places a node and makes it visible.
void showAt(Node* node, Point at);
/// Ends a pulse or a wobble, and leaves the node at its plain size.
void settle(Node* node);

/// Half a second back to `home`, with a little run-up and overshoot.
Action flyBack(Point home);
/// The same, with a sound as it starts.
Action flyBack(Point home, const std::string& soundFile);

/// One rub of a stain: lowers its opacity, and once that is down to `goneAt` clears it and returns true.
bool rubAway(Node* stain, int amount, int goneAt = 0);
/// One rub of a cream: raises its opacity, and once that is up to `fullAt` makes it solid and returns true.
bool rubOn(Node* cream, int amount, int fullAt = 255);

/// One line in the debug log for each slot of the figure, back to front, worded with the slot's name as `{}`.
void logSlots(const Skeleton& figure, std::string_view wording = "{}");
/// One line for each of its animations, in the order of its file.
void logAnimations(const Skeleton& figure, std::string_view wording = "animation name {}");

/// An unseen box: the working end of the tool in hand, or the place where it is wanted.
class DragTip : public Sprite {
 public:
  DragTip() : Sprite("CloseNormal.png") { setVisible(false); }
};

/// The long sound of a tool at work. Starting another ends the last, so none is ever left behind.
class ToolSound {
 public:
  void play(const std::string& file);
  void loop(const std::string& file);
  /// Starts a loop that waits in silence for `resume`.
  void loopPaused(const std::string& file);
  void pause() const { audio::pause(effect_); }
  void resume() const { audio::resume(effect_); }
  void stop() const { audio::stop(effect_); }

 private:
  audio::EffectId effect_ = 0;
};

/// Keeps a rubbing sound from starting anew on every move of the finger.
class SoundGate : public Node {
 public:
  /// Plays the sound unless the gate is shut, and shuts it for `seconds`.
  void play(const std::string& file, float seconds);
  /// Cuts the sound short and opens the gate.
  void silence();
  /// Cuts the sound short; the gate stays shut for the rest of its time.
  void stopSound() const { audio::stop(effect_); }

 private:
  audio::EffectId effect_ = 0;
};

/// A pointing hand of the scene's own, for scenes that do without the hint layer's. It is held by its centre.
class ScenePointer : public Sprite {
 public:
  ScenePointer();
  /// Glides in a second, rests, and starts again; in place of any earlier hint.
  void HandOneWayRun(Point from, Point to, float rest = 1, float returnSeconds = 0.1f);
  void HandHide();
};

}  // namespace fw
