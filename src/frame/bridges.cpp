/*
 * Carries the game's requests to the host program by method name, and the host's news of rewarded
 * videos back to one registered listener. Requests are announced as `Event::Host` first and then
 * passed to the host if there is one, so a run without a host still leaves the same trace. News
 * travels the other way through `tellListener`, which posts it to the game's thread. The host and
 * the listener are plain pointers, not owned here.
 */
#include "frame/bridges.h"

#include <sstream>

#include "engine/core/events.h"
#include "engine/scene/director.h"
#include "frame/host.h"
#include "frame/progress.h"

namespace fw {
namespace {

constexpr auto kActivity = Host::Target::Activity;
constexpr auto kAdvertising = Host::Target::Advertising;

Host* host = nullptr;
PromoloftRewardListener* promoloftRewardListener = nullptr;

// The announced line is the method and its arguments with spaces between them: a rectangle banner
// at `Top` gives "showRectangleBanner 1".
void call(Host::Target target, const std::string& method, const std::vector<Host::Argument>& arguments = {}) {
  std::ostringstream line;
  line << method;
  for (const auto& argument : arguments) std::visit([&](const auto& value) { line << ' ' << value; }, argument);
  announce(Event::Host, line.str());
  if (host) host->call(target, method, arguments);
}

// No host and a missing method both come back as empty text, so callers need only one fallback.
std::string askAdvertising(const std::string& method) {
  announce(Event::Host, method);
  return host ? host->askText(kAdvertising, method).value_or("") : "";
}

/// The listener is looked up on the game's thread, when the news gets there: by then its scene may have gone.
void tellListener(void (PromoloftRewardListener::*news)()) {
  director::post([news] {
    if (promoloftRewardListener) (promoloftRewardListener->*news)();
  });
}

}  // namespace

void setHost(Host* newHost) { host = newHost; }

void PromoloftOnRewardADLoaded() {
  // Set at once on the calling thread, which may be any, so the flag is atomic. It can be true
  // before the listener hears the news.
  LockManage = true;
  tellListener(&PromoloftRewardListener::onRewardAdLoaded);
}

void PromoloftOnRewardAdFailedToLoad() { tellListener(&PromoloftRewardListener::onRewardAdFailedToLoad); }
void PromoloftOnUserEarnedReward() { tellListener(&PromoloftRewardListener::onUserEarnedReward); }

int AdSponsor::launchMode() {
  const std::string method = "isOpenFromList";
  announce(Event::Host, method);
  return host ? host->askNumber(kActivity, method).value_or(0) : 0;
}

void AdSponsor::shareGame() { call(kActivity, "shareLink"); }
void AdSponsor::AppOpenMethod() { call(kActivity, "AppOpenMethod"); }
void AdSponsor::setFirebaseEvent(const std::string& name) { call(kActivity, "firebaseEvent", {name}); }
void AdSponsor::showVideoSponsorAds() { call(kActivity, "showVideoSponsorAdsMethod"); }

PromoloftRewardListener::~PromoloftRewardListener() {
  // A listener that was already replaced must not unregister its successor.
  if (promoloftRewardListener == this) promoloftRewardListener = nullptr;
}

bool Promoloft::isIconADLoaded() { return askAdvertising("isIconLoaded") == "YES"; }
bool Promoloft::isInterstitalADLoaded() { return askAdvertising("isLoadinterstitialAd") == "YES"; }

int Promoloft::getBannerHeight() {
  // Stays 0 when the answer is empty, because nothing is then read into it.
  int height = 0;
  std::istringstream(askAdvertising("bannerHeight")) >> height;
  return height;
}

void Promoloft::ShowOverlayAD() { call(kAdvertising, "ShowAlertAD"); }
void Promoloft::showMoreApps() { call(kAdvertising, "moreApps"); }
void Promoloft::showRewardAds() { call(kAdvertising, "RewardVideoAD"); }
void Promoloft::showBannerAdsTop() { call(kAdvertising, "bannerAdTop"); }
void Promoloft::hideBannerAds() { call(kAdvertising, "hideBanner"); }
void Promoloft::showInterstitialAds() { call(kAdvertising, "interstitialAd"); }
void Promoloft::hideRectangleBanner() { call(kAdvertising, "rectangleBannerHide"); }

void Promoloft::showRectangleBanner(rectangleBannerPostion position) {
  call(kAdvertising, "showRectangleBanner", {static_cast<int>(position)});
}

void Promoloft::showIconAd(float x, float y, float width, float height) {
  const Size window = director::windowSize();
  // Design units become window pixels, cut to whole numbers. On a window half as wide as the
  // design, centre x 100 and width 40 give a left edge of (100 - 20) / 2 = 40 and a width of 20.
  const auto across = [&](float units) { return static_cast<int>(units * window.width / kScreenSize.width); };
  const auto down = [&](float units) { return static_cast<int>(units * window.height / kScreenSize.height); };
  // The host gets the top left corner, with y measured down from the top, while `y` here is a
  // centre measured up from the bottom. Hence the subtraction from the screen height.
  call(kAdvertising, "showIconAd",
       {across(x - width / 2), down(kScreenSize.height - y - height / 2), across(width), down(height)});
}

// Hiding has no host method of its own: it is the same call with width and height 0.
void Promoloft::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Promoloft::setPromoloftRewardListener(PromoloftRewardListener* listener) { promoloftRewardListener = listener; }
void Promoloft::removePromoloftRewardListener() { promoloftRewardListener = nullptr; }

void reportScreen(const std::string& name) { announce(Event::Screen, name); }

}  // namespace fw
