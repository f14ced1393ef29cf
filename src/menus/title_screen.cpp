/*
 * Draws the title screen with its idle animations and sorts touches among four buttons. The
 * buttons are plain sprites, so onTouchBegan() tests the point against them in turn, and the
 * video, share and more-games ones act at once. Play goes through pressPlay(), which uses the
 * button's opacity as a lock and changes scene when the squash has ended.
 */
#include "menus/title_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/motions.h"
#include "frame/scenes.h"
#include "menus/idioms.h"

namespace fw {
namespace {

// The play button's opacity says whether it takes a press.
constexpr int kLive = 255;
// One step below full is too small a difference to see, so the picture itself can hold the state.
constexpr int kPressed = 254;

void addSparkle(Node& node, const std::string& file) { node.add<Particles>(file).at(node.bounds().centre()).endless(); }

/// Each figure blinks at a pace of its own.
void addBlink(Node& figure, const std::string& eyelids) {
  // Drawn once per figure and then kept: a pause of 3 s makes a blink every 3.3 s.
  const auto pause = static_cast<float>(randomInt(1, 5));
  figure.add<Sprite>(eyelids)
      .at(figure.bounds().centre())
      .hidden()
      .run(forever(wait(pause), show(), wait(0.3f), hide()));
}

// A jump of height -10 with no travel dips and comes back, so repeating it does not make the
// figure drift.
Action breatheTo(float scale) { return spawn(scaleTo(2, scale), jumpBy(2, {0, 0}, -10)); }

}  // namespace

ScenePtr MainScreen::createScene() { return std::make_unique<MainScreen>(); }

MainScreen::MainScreen() {
  Promoloft::hideBannerAds();
  Promoloft::removePromoloftRewardListener();
  buildPicture();
  buildButtons();
  listen(Touches::Share);
}

void MainScreen::buildPicture() {
  add<Sprite>("pls_Main_Screen_bg.png").at(384, 512);
  Node* title = add<Sprite>("pls_Title.png").at(333, 833).run(forever(breatheTo(0.9f), breatheTo(1)));
  addSparkle(*title, "pls_title_v4.plist");
  add<Sprite>("pls_Horse.png").at(768, 1024).anchor(1, 1);
  Node* boy = add<Sprite>("pls_Boy.png").at(650, 450);
  addBlink(*boy, "pls_Blink.png");
  Node* girl = add<Sprite>("pls_Girl.png").at(0, 0).anchor(0, 0);
  addBlink(*girl, "pls_Girl_blink.png");
}

void MainScreen::buildButtons() {
  playButton = add<Sprite>("pls_play_Button.png").at(486, 220);
  playButton->run(forever(elasticIn(scaleTo(1, 0.9f)), elasticOut(scaleTo(1, 1)), wait(0.5f)));
  addSparkle(*playButton, "pls_play_v4.plist");
  pressBurst = add<Particles>("okicon.plist").parked().z(40).duration(1).stopped();

  moreButton = add<Sprite>(kMoreImage).at(700, 55);
  shareButton = add<Sprite>(kShareImage).at(300, 55);
  videoButton = add<Sprite>(kVideoImage).at(500, 55).z(12);
  // Three buttons, the icon's frame and one blank make five lots, so one draw in five moves
  // nothing.
  UIBtnRandomScale(*this, {moreButton, videoButton, shareButton}, addIconAd(*this, {90, 80}, 10), /*blanks=*/1);
}

// The first hit wins, so where two pictures overlap the order of the tests decides.
bool MainScreen::onTouchBegan(const Touch& touch) {
  const Point point = toLocal(touch.location);
  if (videoButton->contains(point)) {
    audio::play("chat.mp3");
    AdSponsor::showVideoSponsorAds();
  } else if (shareButton->contains(point)) {
    audio::play("button_touch.mp3");
    AdSponsor::setFirebaseEvent("WhatsappClick");
    AdSponsor::shareGame();
  } else if (playButton->contains(point)) {
    pressPlay();
  } else if (moreButton->contains(point)) {
    audio::play("tapbutton.mp3");
    Promoloft::showMoreApps();
  }
  return true;
}

void MainScreen::onBackKey() { director::quit(); }

void MainScreen::pressPlay() {
  // A press within 1 s of the last is dropped, since it would start a second squash and a second
  // change of scene.
  if (playButton->opacity() != kLive) return;
  audio::play("magical_sound_5.mp3");
  pressBurst->setPosition(playButton->position());
  pressBurst->restart();
  playButton->setOpacity(kPressed);
  playButton->after(1, setOpacityTo(kLive));
  playButton->run(pressSquash(), [] {
    Promoloft::hideIconAd();
    director::replace(makeScene(SceneId::ChapterPicker));
  });
}

}  // namespace fw
