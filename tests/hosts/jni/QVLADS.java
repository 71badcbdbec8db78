package com.quorvanlab.adlibrary;

import com.quorvanlab.brambleden.GameActivity;

/** Stands in for an ad library that lacks showMoreGames and whose interstitial throws. */
public class QVLADS {
    private static native void rewardCompleted();

    private static native void rewardClosed();

    public static void showBannerAd() { GameActivity.record("showBannerAd"); }

    public static void showInterstitialAd() { throw new IllegalStateException("no ad"); }

    public static void showRewardedVideo() {
        rewardCompleted();
        rewardClosed();
        GameActivity.record("showRewardedVideo");
    }

    public static int getBannerHeight() { return 150; }

    public static int getBrokenHeight() { throw new IllegalStateException("no banner"); }
}
