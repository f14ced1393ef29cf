/*
 * Shows the chapters as books on a sideways strip and opens the story of the one tapped. The
 * constructor unlocks first activities, builds the screen from back to front and schedules
 * Enter_Panal, which slides the strip past and sets ready. A tap then goes through OnButtonClick
 * to Object_End_Method, which sets Level_Number and replaces the scene. UnLockNewLevelScreen
 * differs only in the order of the books.
 */
#include "menus/chapter_picker.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/scenes.h"
#include "menus/idioms.h"

namespace fw {
namespace {

constexpr Level_Screen::Order kStoryOrder{{1, 2, 3, 4, 5}};
/// The places on the strip, from left to right.
constexpr Numbered<float, MaxLevel> Btn_Pos{{191, 553, 915, 1277, 1639}};

// Sorts by rising LevelValue, and the stable sort keeps chapters with equal values in story order.
// Values of 2, 0, 1, 0 and 3 for chapters 1 to 5 give the order 2, 4, 3, 1, 5.
Level_Screen::Order leastPlayedFirst() {
  Level_Screen::Order order = kStoryOrder;
  std::ranges::stable_sort(order, {}, LevelValue);
  return order;
}

}  // namespace

ScenePtr Level_Screen::createScene() { return std::make_unique<Level_Screen>(kStoryOrder); }

ScenePtr UnLockNewLevelScreen::createScene() { return std::make_unique<UnLockNewLevelScreen>(); }

UnLockNewLevelScreen::UnLockNewLevelScreen() : Level_Screen(leastPlayedFirst()) {}

Level_Screen::Level_Screen(const Order& order) {
  // Nothing else opens a chapter's first activity.
  for (const int chapter : kStoryOrder) unlockActivity(chapter, 1);
  reportScreen("LevelScreen");
  Promoloft::removePromoloftRewardListener();
  Promoloft::hideBannerAds();
  Promoloft::hideIconAd();
  Promoloft::showRectangleBanner();

  buildBackdrop();
  buildStrip(order);
  buildButtons();
  scheduleOnce(&Level_Screen::Enter_Panal, 0.1f);
  // Touches are heard only once the buttons exist, since onTouchBegan uses Video_Btn and More_Btn
  // without a check.
  listen(Touches::Swallow);
}

void Level_Screen::buildBackdrop() {
  add<Sprite>("level_Bg_level.png").at(384, 512);
  add<Sprite>("up_Shadow_level.png").at(384, 512);
  add<Particles>("hearPlist_level.plist").at(404, 1014).endless();
  add<Sprite>("Dawn_Shadow_level.png").at(384, 512);
  add<Sprite>("back_line_level.png").at(381, 417);
  add<Sprite>("back_Head_level.png").at(367, 448);
  add<Sprite>("Stories_level.png").at(365, 449);
}

void Level_Screen::buildStrip(const Order& order) {
  Level_Scroll = add<ScrollView>(ScrollView::Axis::Horizontal, Size{768, 500}, Size{1850, 500}).at(0, -40);
  Level_Scroll->setDraggable(false);
  // The strip starts at its far end and cannot be dragged until Enter_Panal has begun to slide it
  // back.
  Level_Scroll->scrollToPercent(100);
  for (int place = 1; place <= MaxLevel; ++place) buildChapter(order[place], Btn_Pos[place]);
}

// Buttons are stored by chapter, not by place. If chapter 2 comes first, it stands at x = 191 but
// is still Chapter_Btn[2], so the tap handlers need not know the order.
void Level_Screen::buildChapter(int chapter, float x) {
  Node* shelf = Level_Scroll->inner();
  Chapter_Btn[chapter] = shelf->add<Button>(numbered("%d_Prince_Rescue_Level_level.png", chapter)).at(x, 250);
  Play_Btn[chapter] = shelf->add<Button>("Play_Button_level.png").at(x, 240).z(2);
  addNewTag(*Play_Btn[chapter], {-50, 170}, LevelValue(chapter), 3);
  // The book and its play button do the same thing.
  for (Button* button : {Chapter_Btn[chapter], Play_Btn[chapter]}) {
    button->onClick([this, chapter] { OnButtonClick(chapter); });
  }
}

void Level_Screen::buildButtons() {
  add<Button>("Magicwand_level.png").at(845, 195).z(10).scale(0.8f).rotation(-30);
  // These two are plain sprites without click handlers, so onTouchBegan tests for them itself.
  Video_Btn = add<Sprite>(kVideoImage).at(700, 550).z(12);
  More_Btn = add<Sprite>(kMoreGamesImage).at(384, 550);
  UIBtnRandomScale(*this, {Video_Btn, More_Btn}, addIconAd(*this, {75, 550}, 10));
}

bool Level_Screen::onTouchBegan(const Touch& touch) {
  const Point point = toLocal(touch.location);
  if (More_Btn->contains(point)) {
    audio::play("tool_particle.mp3");
    Promoloft::showMoreApps();
  } else if (Video_Btn->contains(point)) {
    audio::play("tool_particle.mp3");
    AdSponsor::showVideoSponsorAds();
  }
  // The touch is claimed even when it hits neither picture.
  return true;
}

// All five books slide past, so that the child sees there are more than fit on the screen.
void Level_Screen::Enter_Panal() {
  audio::play("magical_sound_1.mp3");
  // The three waits all count from the same moment. Books can be tapped from 0.7 seconds, the
  // slide starts at 0.8, and dragging is allowed from 0.9, when the slide has only just begun.
  after(0.7f, [this] {
    ready = true;
    startSwaying();
  });
  after(0.8f, [this] { Level_Scroll->scrollToPercent(0, 1); });
  after(0.9f, [this] { Level_Scroll->setDraggable(true); });
}

void Level_Screen::startSwaying() {
  // The first swing goes from upright to -3 degrees, and from then on each one covers the 6
  // degrees between the two ends.
  const Action sway = forever(rotateTo(1, -3), rotateTo(1, 3));
  for (Button* button : Chapter_Btn) button->run(sway);
  for (Button* button : Play_Btn) button->run(sway);
}

void Level_Screen::OnButtonClick(int chapter) {
  // The strip stops even when the tap is then ignored because ready is false.
  Level_Scroll->stopScrolling();
  if (ready) Object_End_Method(chapter);
}

void Level_Screen::Object_End_Method(int chapter) {
  audio::play("tool_particle.mp3");
  // Further taps now do nothing. Otherwise a second one within the 0.2 seconds below could change
  // Level_Number and ask for another scene.
  ready = false;
  audio::stopEffects();
  // Set before the story scene is made, as Level_Number is how the chosen chapter is passed on.
  Level_Number = chapter;
  Chapter_Btn[chapter]->run(pressSquash(0.9f));
  Play_Btn[chapter]->run(pressSquash(0.9f));
  // Leaves time for the squash to be seen before the scene goes.
  after(0.2f, [] {
    Promoloft::hideIconAd();
    Promoloft::hideRectangleBanner();
    director::replace(makeScene(SceneId::Story));
  });
}

}  // namespace fw
