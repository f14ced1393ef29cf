package org.fablewyn;

/** The test host's advertising bridge, which is not always well behaved. */
final class Promoloft {
  static String isIconLoaded() {
    return null;
  }

  static String isLoadinterstitialAd() {
    return "YES";
  }

  static String bannerHeight() {
    return "150";
  }

  static void moreApps() {
    throw new IllegalStateException("thrown on purpose: the game must carry on");
  }

  static void showIconAd(int left, int top, int width, int height) {
    TestHost.calls.add("showIconAd " + left + " " + top + " " + width + " " + height);
  }
}
