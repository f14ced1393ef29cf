#pragma once

#include <functional>

#include "engine/scene/scene.h"

/// Runs the stack of scenes and the frame loop's work. Everything here but `post` belongs to the game's thread.
namespace fw::director {

/// While one lasts, both scenes run and neither gets input.
struct Transition {
  enum Kind { Cut, Fade, PageTurn, PageTurnBack } kind = Cut;
  float seconds = 0;
};

// For scenes. Changes take effect when the frame ends; a covered scene stands still.

/// Replaces the top scene, or starts the first.
void replace(ScenePtr scene, Transition transition = {});
/// Replaces the top scene and releases every scene that it covered.
void replaceAll(ScenePtr scene, Transition transition = {});
void push(ScenePtr scene);
/// Popping the last scene quits.
void pop();
void quit();
/// The drawing surface, in pixels.
Size windowSize();

// For hosts. Input is queued, in design units, and delivered by the next `step`.

void setWindowSize(Size pixels);
void fingerDown(Point at);
void fingerMoved(Point to);
void fingerUp(Point at);
void fingerCancelled();
void backKeyReleased();
/// Has the next `step` run `work`. Any thread may call it.
void post(std::function<void()> work);
/// While paused, `step` does nothing. Pausing ends the touch in progress.
void setPaused(bool paused);
/// One frame: input, actions and timers, animation, scene changes, saving.
void step(double seconds);
/// Draws the frame into the current GL surface.
void draw();
bool hasQuit();
/// The top scene (the incoming one during a transition), or null.
Scene* runningScene();
/// Releases every scene and forgets pending input. Call it before the GL context and the audio go away.
void shutDown();

}  // namespace fw::director
