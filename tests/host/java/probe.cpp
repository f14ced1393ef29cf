// The native half of TestHost.java: a surface, which a bare JVM lacks, and a hand inside the game that does what its
// scenes do.

#include <fmt/core.h>
#include <jni.h>

#include <optional>
#include <thread>

#include "frame/bridges.h"
#include "window/gl_window.h"

namespace {

using namespace fw;

// Writes down the reward news in the order it comes, and marks what arrives on another thread than
// the one that made the listener.
class Listener final : public PromoloftRewardListener {
 public:
  void onRewardAdLoaded() override { note("loaded"); }
  void onRewardAdFailedToLoad() override { note("failed"); }
  void onUserEarnedReward() override { note("earned"); }

  std::string heard;

 private:
  void note(std::string_view news) {
    // An ad loaded on the right thread and a reward earned on another read "loaded;earned on the
    // wrong thread;".
    heard += fmt::format("{}{};", news, std::this_thread::get_id() == gameThread_ ? "" : " on the wrong thread");
  }

  std::thread::id gameThread_ = std::this_thread::get_id();
};

std::optional<GlWindow> surface;
// Empty until the host asks to listen, so that the thread it remembers is the one that made that
// call, not the one that loaded the library.
std::optional<Listener> listener;

}  // namespace

extern "C" {

JNIEXPORT void Java_org_fablewyn_TestHost_openSurface(JNIEnv*, jclass) { surface.emplace(GlWindow::Kind::OffScreen); }
JNIEXPORT void Java_org_fablewyn_TestHost_closeSurface(JNIEnv*, jclass) { surface.reset(); }

JNIEXPORT jstring Java_org_fablewyn_TestHost_useBridges(JNIEnv* java, jclass) {
  AdSponsor::shareGame();
  AdSponsor::setFirebaseEvent("WhatsappClick");
  Promoloft::showMoreApps();
  Promoloft::hideIconAd();
  const bool icon = Promoloft::isIconADLoaded();
  const bool interstitial = Promoloft::isInterstitalADLoaded();
  // The flags print as words, so the host gets text such as "true false 50".
  return java->NewStringUTF(fmt::format("{} {} {}", icon, interstitial, Promoloft::getBannerHeight()).c_str());
}

JNIEXPORT void Java_org_fablewyn_TestHost_listenForRewards(JNIEnv*, jclass) {
  // A second call builds a new listener in the same place, with an empty record.
  Promoloft::setPromoloftRewardListener(&listener.emplace());
}

JNIEXPORT jstring Java_org_fablewyn_TestHost_rewardsHeard(JNIEnv* java, jclass) {
  // Needs a listener, so listenForRewards must have run before.
  return java->NewStringUTF(listener->heard.c_str());
}

}  // extern "C"
