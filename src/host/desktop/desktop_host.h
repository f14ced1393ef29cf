#pragma once

#include "frame/host.h"

namespace fw {

/// A host with no advertisements, no sharing and no network: every call returns at once.
class DesktopHost : public Host {
 public:
  void call(Target /*target*/, const std::string& /*method*/, const std::vector<Argument>& /*arguments*/) override {}

  std::optional<int> askNumber(Target /*target*/, const std::string& method) override {
    if (method == "isOpenFromList") return 0;
    return std::nullopt;
  }

  std::optional<std::string> askText(Target /*target*/, const std::string& method) override {
    // The splash screen dawdles for a minute while it believes that an interstitial is on its way.
    if (method == "isLoadinterstitialAd") return "YES";
    if (method == "isIconLoaded") return "NO";
    if (method == "bannerHeight") return "0";
    return std::nullopt;
  }
};

}  // namespace fw
