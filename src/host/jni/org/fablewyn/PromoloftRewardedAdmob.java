package org.fablewyn;

/** The advertising service's news of a rewarded video. Any thread may call these; the game hears on its own. */
public class PromoloftRewardedAdmob {
  static {
    System.loadLibrary("fablewyn");
  }

  public native void PromoloftOnRewardADLoaded();

  public native void PromoloftOnRewardAdFailedToLoad();

  public native void PromoloftOnUserEarnedReward();
}
