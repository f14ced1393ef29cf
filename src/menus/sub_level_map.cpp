/*
 * Shows the chapter's activities as scrolling cards and carries the chosen one on to the hub
 * scene. A card calls OnButtonClick(), which stores the choice in whichlevel, counts the play for
 * chapter and activity, rearranges the advertisements and books openLevel() half a second later.
 * The first choice is final: Btn_Clicked is never cleared, and the scene is then replaced.
 */
#include "menus/sub_level_map.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/scenes.h"
#include "menus/activity_cards.h"
#include "menus/idioms.h"
#include "menus/sponsor_buttons.h"

namespace fw {
namespace {

// The window runs off the bottom of the screen.
constexpr CardLayout kMapGrid{.axis = ScrollView::Axis::Vertical,
                              .centre = {384, 162},
                              .window = {768, 698},
                              .content = {768, 1180},
                              .cardScale = 1,
                              .Btn_Pos = {{{218, 1015}, {518, 1015}, {218, 685}, {518, 685}, {218, 355}}}};

}  // namespace

SubLevel_New::SubLevel_New() {
  reportScreen("LevelScreen");
  Promoloft::hideBannerAds();
  Promoloft::removePromoloftRewardListener();
  Promoloft::showRectangleBanner();

  add<Sprite>("Sub_Level_bg.png").at(384, 512).scale(1, 1.1f);
  buildGrid();
  const SponsorButtons* sponsors = add<SponsorButtons>(600);
  Node* IconAD_Sprite = addIconAd(*this, {690, 613}, 300);
  UIBtnRandomScale(*this, {sponsors->Video_Btn, sponsors->More_Btn}, IconAD_Sprite);
}

// The window is 698 high around y = 162, so it reaches from -187 to 511, and the 1180 of content
// leaves 482 to scroll.
void SubLevel_New::buildGrid() {
  add<Sprite>("pls_pop_play_area.png").at(384, 165);
  add<Sprite>("pls_Scroll.png").at(691, 240).scale(0.95f);
  Sprite* Scroll_Thumb = add<Sprite>("pls_Scroll_Button.png").at(688, 450);
  ActivityCards* Level_Scroll = add<ActivityCards>(kMapGrid, [this](int activity) { OnButtonClick(activity); });

  // It glides up from the last card, so the child sees that there are more than fit.
  Level_Scroll->scrollToPercent(100);
  Level_Scroll->attachThumb(Scroll_Thumb, 51);
  // It rests at the foot for 0.3 s, then takes 1 s to the top. The timer hangs on the same node
  // that its lambda captures.
  Level_Scroll->after(0.3f, [Level_Scroll] { Level_Scroll->scrollToPercent(0, 1); });
}

void SubLevel_New::OnButtonClick(int activity) {
  // A second press in the half second before openLevel() would count the play twice and ask for
  // another interstitial.
  if (std::exchange(Btn_Clicked, true)) return;
  whichlevel = activity;
  countChapterPlay(Level_Number);
  countActivityPlay(Level_Number, activity);
  Promoloft::hideIconAd();
  Promoloft::showInterstitialAds();
  Promoloft::showBannerAdsTop();
  Promoloft::hideRectangleBanner();
  scheduleOnce(&SubLevel_New::openLevel, 0.5f);
}

void SubLevel_New::openLevel() { director::replace(makeScene(SceneId::Hub), {director::Transition::Fade, 1}); }

}  // namespace fw
