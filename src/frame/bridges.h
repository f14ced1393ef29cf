#pragma once

#include <string>

namespace fw {

/// Calls to the host's activity.
class AdSponsor {
 public:
  /// How the game was opened; 0 when the host does not say.
  static int launchMode();
  static void shareGame();
  static void AppOpenMethod();
  static void setFirebaseEvent(const std::string& name);
  static void showVideoSponsorAds();
};

/// Hears about rewarded videos, on the game's thread. Its registration ends when it is destroyed.
class PromoloftRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  ~PromoloftRewardListener();
};

/// Calls to the host's advertising service.
class Promoloft {
 public:
  enum class rectangleBannerPostion { Top = 1 };

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  /// In window pixels.
  static int getBannerHeight();
  static void ShowOverlayAD();
  static void showMoreApps();
  static void showRewardAds();
  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position = rectangleBannerPostion::Top);
  static void hideRectangleBanner();
  /// Takes the centre and size in design units.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();
  static void setPromoloftRewardListener(PromoloftRewardListener* listener);
  static void removePromoloftRewardListener();
};

/// Tells analytics which screen is showing.
void reportScreen(const std::string& name);

}  // namespace fw
