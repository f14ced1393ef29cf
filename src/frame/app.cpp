/*
 * Starts the music and the first scene, pauses the director while the game is in the background,
 * and shortens scenes to make room for the banner.
 */
#include "frame/app.h"

#include "engine/audio/audio.h"
#include "engine/core/events.h"
#include "engine/scene/director.h"
#include "frame/bridges.h"
#include "frame/progress.h"
#include "frame/scenes.h"

namespace fw {

constexpr const char* kMusic = "background_music_01.mp3";

void Application::prepare() {
  ResolutionSize = director::windowSize();
  Device_Resosultion_Height = ResolutionSize.height;
  // Screens are reported to analytics as events; there is nothing more to set up for it here.
  debugLine("analytics ready");
  UnistallSelect = AdSponsor::launchMode();
  audio::playMusic(kMusic);
}

void Application::finishLaunching() {
  prepare();
  director::replace(makeScene(SceneId::Splash));
}

void Application::enterBackground() { director::setPaused(true); }

void Application::enterForeground() { director::setPaused(false); }

void Application::GetBannerHeight(Node& scene) {
  if (!audio::isMusicPlaying()) audio::playMusic(kMusic);
  // A scene already squashed is left alone, so repeated calls do not shrink it further. A banner
  // height of 0 leaves the scale at 1, and the next call tries again.
  if (scene.scaleY() != 1) return;
  scene.setAnchor({0.5f, 0});
  const auto banner = static_cast<float>(Promoloft::getBannerHeight());
  // The scene shrinks towards its bottom edge: a banner of 100 on a height of 1000 gives 0.9.
  if (Device_Resosultion_Height > 0) scene.setScaleY(1 - banner / Device_Resosultion_Height);
}

void viewScale(Node& scene) {
  Application::GetBannerHeight(scene);
  scene.run(forever(wait(1), [&scene] { Application::GetBannerHeight(scene); }));
}

}  // namespace fw
