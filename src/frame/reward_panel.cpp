/*
 * Runs the buttons that frame an activity: it filters presses, plays the tap sound and moves to
 * another scene or calls the host. Actions double as locks, because a button or the hidden
 * `KeyBack_Sprite` that is busy ignores further input. The activity calls `Enter_Next_Btn` when it
 * is done, and NEXT then leads to the loading scene.
 */
#include "frame/reward_panel.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/numbered.h"
#include "frame/progress.h"
#include "frame/scenes.h"

namespace fw {
namespace {

constexpr const char* kTapSound = "tapbutton.mp3";

/// For a button that ignores presses while it moves.
bool pressWhileStill(Node* button, Point at) {
  if (!button->contains(at) || button->isBusy()) return false;
  audio::play(kTapSound);
  return true;
}

/// For a button that rests for half a second after each press.
bool pressWhileRested(Node* button, Point at) {
  // Full opacity is the sign of a rested button. A press lowers it to 254, which the eye cannot
  // tell from 255, and half a second later it is restored.
  if (!button->contains(at) || !button->isVisible() || button->opacity() != 255) return false;
  audio::play(kTapSound);
  button->setOpacity(254);
  button->after(0.5f, setOpacityTo(255));
  return true;
}

}  // namespace

coin_panal::coin_panal() {
  KeyBack_Sprite = add<Sprite>("level_button.png").scale(0);
  Next_Btn = add<Sprite>("next_buttoon.png").at(-200, -200);
  Next_Particle = Next_Btn->add<Particles>("8.plist").at(Next_Btn->bounds().centre()).stopped();
  Level_Btn = add<Sprite>("level_button.png").at(50, 970);
  More_Btn = add<Sprite>("more_gameas_button.png").at(155, 970);
  PlayArea_Btn = add<Sprite>("pls_Game_play.png").at(260, 970);
  Youtube_Btn = add<Sprite>("pls_Youtube.png").at(365, 970);
  add<Sprite>("icon_AD.png").at(100682, 931).z(10).globalZ(30);

  listen(Touches::Share);
  scheduleOnce(&coin_panal::EnabledKeyBack, 1.5f);
  scheduleOnce(&coin_panal::UIBtnRandomScale, 1);
}

void coin_panal::Enter_Next_Btn() {
  // Unlocked before the slide, so the next activity is open even if the child leaves without
  // pressing NEXT.
  unlockActivity(Level_Number, whichlevel + 1);
  // The sparkle starts once the button has arrived and restarts every second. During the slide the
  // button is busy and takes no press.
  Next_Btn->run(moveTo(1, {718, 970}),
                [sparkle = Next_Particle] { sparkle->run(forever([sparkle] { sparkle->restart(); }, wait(1))); });
}

bool coin_panal::onTouchBegan(const Touch& touch) {
  const Point at = toLocal(touch.location);
  if (pressWhileStill(Level_Btn, at)) {
    // The scene changes after the 0.4 s squash, and the button is busy until then, so a second tap
    // does not ask twice.
    Level_Btn->run(pressSquash(), Replace_Level);
  } else if (pressWhileStill(Next_Btn, at)) {
    Next_Btn->run(pressSquash(), Replace_Next);
  } else if (pressWhileStill(More_Btn, at)) {
    Promoloft::showMoreApps();
  } else if (pressWhileRested(PlayArea_Btn, at)) {
    director::push(makeScene(SceneId::ActivityList));
  } else if (pressWhileRested(Youtube_Btn, at)) {
    AdSponsor::showVideoSponsorAds();
  }
  return true;
}

void coin_panal::onBackKey() {
  // Ignored until `EnabledKeyBack` runs at 1.5 s, and for 2 s after each accepted press, so that
  // quick presses do not stack pop-ups.
  if (!backKeyEnabled_ || KeyBack_Sprite->isBusy()) return;
  Replace_Level();
  KeyBack_Sprite->run(wait(2));
}

void coin_panal::UIBtnRandomScale() {
  const Numbered<Sprite*, 5> buttons{{Level_Btn, More_Btn, PlayArea_Btn, Youtube_Btn, Next_Btn}};
  buttons[randomInt(1, buttons.size())]->run(jellySquash());
  // Books itself again, so after the first second one button wobbles every 4 s.
  scheduleOnce(&coin_panal::UIBtnRandomScale, 4);
}

void coin_panal::Replace_Level() { director::push(makeScene(SceneId::ExitPopUp)); }

void coin_panal::Replace_Next() { director::replace(makeScene(SceneId::Loading)); }

}  // namespace fw
