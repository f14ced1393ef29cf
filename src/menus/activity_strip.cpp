/*
 * Gives a screen its strip of activities and carries out a jump to one of them. A tap on an open
 * card reaches OnButtonClick, which records the choice in whichlevel, lets the subclass react and
 * counts the play. The Hub scene then replaces the whole stack.
 */
#include "menus/activity_strip.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "frame/scenes.h"

namespace fw {
namespace {

// Cards stand 220 apart, and the content ends 120 beyond the last one: 1000 + 120 = 1120.
constexpr CardLayout kRow{.axis = ScrollView::Axis::Horizontal,
                          .centre = {384, 120},
                          .window = {768, 250},
                          .content = {1120, 220},
                          .cardScale = 0.7f,
                          .Btn_Pos = {{{120, 125}, {340, 125}, {560, 125}, {780, 125}, {1000, 125}}}};

// Two columns, with rows 318 apart from the top down. The fifth card stands alone at the bottom
// left.
constexpr CardLayout kGrid{.axis = ScrollView::Axis::Vertical,
                           .centre = {375, 412},
                           .window = {696, 693},
                           .content = {696, 955},
                           .cardScale = 1,
                           .Btn_Pos = {{{193, 795}, {473, 795}, {193, 477}, {473, 477}, {193, 159}}}};

}  // namespace

ActivityCards* ActivityStripScene::addStrip(Strip strip) {
  return add<ActivityCards>(strip == Strip::Row ? kRow : kGrid, [this](int activity) { OnButtonClick(activity); });
}

void ActivityStripScene::OnButtonClick(int activity) {
  if (!takeWayOut()) return;
  audio::stopEffects();
  whichlevel = activity;
  onActivityChosen();
  countActivityPlay(Level_Number, activity);
  // The short wait keeps the scene from being replaced inside the click handler of its own button.
  scheduleOnce(&ActivityStripScene::change_scene, 0.1f);
}

// The activity beneath a pop-up is never returned to, so it goes too.
void ActivityStripScene::change_scene() {
  director::replaceAll(makeScene(SceneId::Hub), {director::Transition::Fade, 1});
}

}  // namespace fw
