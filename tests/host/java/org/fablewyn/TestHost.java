package org.fablewyn;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Loads the real module into a real JVM and plays the host's side. Its one argument is the assets folder. */
public final class TestHost {
  private static final double FRAME = 1.0 / 60;

  /** What the game has called. */
  static final List<String> calls = new ArrayList<>();

  public static void main(String[] arguments) throws Exception {
    expect("the surface", "[8, 8, 8, 8, 24, 8, 0]", Arrays.toString(Game.surfaceAttributes()));
    System.loadLibrary("test_host_probe");
    openSurface();
    Path folder = Files.createTempDirectory("fablewyn-test");
    Path save = folder.resolve("save.json");

    expect("a start with no assets", false, Game.start("/nowhere", save.toString(), 768, 1024));
    expect("a start", true, Game.start(arguments[0], save.toString(), 768, 1024));
    expect("the first call", "isOpenFromList", calls.get(0));
    Game.frame(FRAME);
    checkBridges();
    checkRewardsCrossThreads();
    checkPlayButton(save);

    Game.stop();
    closeSurface();
    Files.deleteIfExists(save);
    Files.delete(folder);
  }

  /** One method is missing, one throws and one answers null; the calls after each must still arrive. */
  private static void checkBridges() {
    calls.clear();
    expect("the answers", "false true 150", useBridges());
    expect("the calls", List.of("firebaseEvent WhatsappClick", "showIconAd 0 1024 0 0"), calls);
  }

  private static void checkRewardsCrossThreads() throws InterruptedException {
    listenForRewards();
    Thread service = new Thread(() -> {
      PromoloftRewardedAdmob video = new PromoloftRewardedAdmob();
      video.PromoloftOnRewardAdFailedToLoad();
      video.PromoloftOnRewardADLoaded();
      video.PromoloftOnUserEarnedReward();
    });
    service.start();
    service.join();

    Game.enterBackground();
    Game.frame(FRAME);
    expect("the news heard in the background", "", rewardsHeard());
    Game.enterForeground();
    Game.frame(FRAME);
    expect("the news heard", "failed;loaded;earned;", rewardsHeard());
  }

  /** Sits through the splash screen and presses Play; the chapter picker then saves its first unlocks. */
  private static void checkPlayButton(Path save) throws Exception {
    play(15);
    expect("the app-open advertisement", true, calls.contains("AppOpenMethod"));
    Game.resize(384, 512);
    Game.fingerDown(243, 402);
    Game.fingerUp(243, 402);
    play(3);
    expect("an unlock in the save", true, Files.readString(save).contains("SubLevelUnlock_1,1"));
  }

  private static void play(double seconds) {
    for (double played = 0; played < seconds; played += 3 * FRAME) {
      expect("the game running", true, Game.frame(3 * FRAME));
    }
  }

  private static void expect(String what, Object expected, Object actual) {
    if (!expected.equals(actual)) {
      throw new AssertionError(what + ": expected " + expected + ", but got " + actual);
    }
  }

  // In probe.cpp.
  private static native void openSurface();

  private static native void closeSurface();

  private static native String useBridges();

  private static native void listenForRewards();

  private static native String rewardsHeard();
}
