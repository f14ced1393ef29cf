/*
 * Keeps the stack of scenes and runs the frame: step does posted work, delivers input, ticks the
 * scenes and only then applies the scene changes asked for meanwhile. Thus no scene is taken off
 * the stack while its own handlers run. A replaced or popped scene moves to `leaving`, where it
 * still ticks and is drawn until its transition ends. Input and changes are queued by the public
 * functions and wait for step; `posted` alone has a lock.
 */
#include "engine/scene/director.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/actions/action_step.h"
#include "engine/audio/audio.h"
#include "engine/core/events.h"
#include "engine/render/frame.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"

namespace fw::director {
namespace {

struct Input {
  enum Kind { Down, Move, Up, Cancel, Back } kind;
  Point at;
};

struct Change {
  enum Kind { Replace, ReplaceAll, Push, Pop } kind;
  ScenePtr scene;
  Transition transition;
};

/// The scene on its way out during a transition.
struct Leaving {
  ScenePtr scene;
  Transition transition;
  double elapsed = 0;
};

struct State {
  std::vector<ScenePtr> stack;
  Leaving leaving;
  std::vector<Change> changes;
  std::deque<Input> input;
  /// The scene whose code is running, which owns the sounds that start.
  const Scene* acting = nullptr;
  Size window = kScreenSize;
  bool paused = false;
  bool quit = false;
} state;

// Guards `posted` only. The rest of the state has no lock, so it must be used from the thread that
// calls step.
std::mutex postedLock;
std::vector<std::function<void()>> posted;

void actAs(const Scene* scene) {
  state.acting = scene;
  audio::setOwner(scene);
}

void request(Change::Kind kind, ScenePtr scene, Transition transition) {
  audio::setOwner(state.acting);
  // No scene means no change, and the stack stays as it is.
  if (!scene) return;
  announce(Event::SceneBuilt, scene->name());
  state.changes.push_back({kind, std::move(scene), transition});
}

void runPosted() {
  std::unique_lock lock(postedLock);
  // The jobs are taken out under the lock but run without it, so a job may itself call post; what
  // it posts runs in the next step.
  const auto work = std::exchange(posted, {});
  lock.unlock();
  for (const auto& job : work) job();
}

void deliver(const Input& input, Scene& scene) {
  switch (input.kind) {
    case Input::Down: Stage::touchBegan(scene, input.at); break;
    case Input::Move: Stage::touchMoved(input.at); break;
    case Input::Up: Stage::touchEnded(input.at); break;
    case Input::Cancel: Stage::touchCancelled(); break;
    case Input::Back: Stage::backKey(scene); break;
  }
}

void deliverInput() {
  // Input is dropped, not kept for later, while a transition runs or when there is no scene to
  // take it.
  if (state.stack.empty() || state.leaving.scene) state.input.clear();
  bool moved = false;
  while (!state.input.empty()) {
    const Input input = state.input.front();
    // Of Move, Up, Down, Move, the first three are delivered now; the last stays queued with all
    // that follows it, so the order holds.
    if (input.kind == Input::Move && std::exchange(moved, true)) return;  // a second stroke waits its frame
    state.input.pop_front();
    deliver(input, *state.stack.back());
  }
}

void settle() {
  // The old scene is let go first, so that textures only it used can be released.
  state.leaving = {};
  render::releaseUnusedTextures();
  if (!state.stack.empty()) announce(Event::Scene, state.stack.back()->name());
}

void apply(Change& change) {
  // There is room for one leaving scene, so a transition still under way is cut short.
  if (state.leaving.scene) settle();
  actAs(runningScene());
  // The touch ends while the old scene is still on the stack and acting.
  Stage::touchCancelled();
  ScenePtr old;
  if (change.kind != Change::Push && !state.stack.empty()) {
    old = std::move(state.stack.back());
    state.stack.pop_back();
  }
  // Scenes further down go at once; only the former top one is kept for the transition.
  if (change.kind == Change::ReplaceAll) state.stack.clear();
  if (change.scene) state.stack.push_back(std::move(change.scene));
  if (state.stack.empty()) quit();
  state.leaving = {std::move(old), change.transition};
  // A push leaves nothing behind to fade out, so it settles at once, as a cut does.
  if (!state.leaving.scene || change.transition.kind == Transition::Cut) settle();
}

void tick(Scene* scene, double seconds) {
  if (!scene) return;
  actAs(scene);
  Stage::tick(*scene, seconds);
}

}  // namespace

void replace(ScenePtr scene, Transition transition) { request(Change::Replace, std::move(scene), transition); }
void replaceAll(ScenePtr scene, Transition transition) { request(Change::ReplaceAll, std::move(scene), transition); }
void push(ScenePtr scene) { request(Change::Push, std::move(scene), {}); }
// It carries no scene, so it cannot go through request, which ignores a null one.
void pop() { state.changes.push_back({Change::Pop}); }

void quit() {
  // The event goes out once, however often this is called.
  if (!std::exchange(state.quit, true)) announce(Event::Quit);
}

Size windowSize() { return state.window; }
void setWindowSize(Size pixels) { state.window = pixels; }

void fingerDown(Point at) { state.input.push_back({Input::Down, at}); }
void fingerUp(Point at) { state.input.push_back({Input::Up, at}); }
void fingerCancelled() { state.input.push_back({Input::Cancel}); }
void backKeyReleased() { state.input.push_back({Input::Back}); }

void fingerMoved(Point to) {
  // Rubbing counts moves, so a fast mouse gets no more of them than a slow finger.
  if (!state.input.empty() && state.input.back().kind == Input::Move) state.input.pop_back();
  state.input.push_back({Input::Move, to});
}

void post(std::function<void()> work) {
  const std::lock_guard lock(postedLock);
  posted.push_back(std::move(work));
}

void setPaused(bool paused) {
  state.paused = paused;
  // Input from before a pause, or from during it, must not reach the scene afterwards.
  state.input.clear();
  if (!paused) return;
  actAs(runningScene());
  Stage::touchCancelled();
  // step does nothing while paused, so its flush at the end of each frame cannot be relied on
  // here.
  store::flush();
}

void step(double seconds) {
  if (state.paused) return;
  actAs(runningScene());
  runPosted();
  deliverInput();
  tick(state.leaving.scene.get(), seconds);
  tick(runningScene(), seconds);
  if (state.leaving.scene) {
    state.leaving.elapsed += seconds;
    // Summed frame times may fall a hair short of the full length, and the slack saves a needless
    // extra frame.
    if (state.leaving.elapsed >= state.leaving.transition.seconds - kTimeSlack) settle();
  }
  // The list is emptied before the loop, so a change asked for while these are applied waits for
  // the next step and does not disturb the iteration.
  for (Change& change : std::exchange(state.changes, {})) apply(change);
  actAs(runningScene());
  Stage::sweep();
  audio::advance(seconds);
  store::flush();
}

void draw() {
  if (state.stack.empty()) return;
  const Leaving& leaving = state.leaving;
  if (leaving.scene) {
    const auto fraction = static_cast<float>(leaving.elapsed / leaving.transition.seconds);
    render::drawTransition(*leaving.scene, *state.stack.back(), leaving.transition.kind, fraction);
  } else {
    render::drawScene(*state.stack.back());
  }
}

bool hasQuit() { return state.quit; }

Scene* runningScene() { return state.stack.empty() ? nullptr : state.stack.back().get(); }

void shutDown() {
  Stage::sweep();
  // The window's size alone survives; the scenes, queued input and changes, and the quit flag are
  // reset.
  state = {.window = state.window};
  // The scenes are gone from the stack, so audio must not keep one of them as owner.
  audio::setOwner(nullptr);
  store::flush();
  const std::lock_guard lock(postedLock);
  posted.clear();
}

}  // namespace fw::director
