/*
 * Drives a bare task scene through taps, the back key and app switches, and checks what the player
 * and the host would notice: scene changes, host calls, audio pause and sounds. The scene counts
 * the touches that reach it, which shows whether the guard let a tap through. Many steps leave out
 * a wait on purpose, because the second input has to arrive while the first is still being
 * handled.
 */
#include "app/kit/scene_frame.h"

#include "app/kit/popups.h"
#include "app/kit/timer_badge.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

template <HudTouchGuard guard>
struct Task : SceneFrame {
    Task() : SceneFrame(SceneId::DressUpD, "DressBG.png", guard) {}
    void touchBegan(Vec2) override { ++touches; }
    void leaveByNext() override { FadeReplace(SceneId::MainScreen, kNextFade); }

    BlackVeil& veil = add<BlackVeil>();
    int touches = 0;
};

using PlainTask = Task<HudTouchGuard::None>;
using GuardedTask = Task<HudTouchGuard::Full>;
using SceneFrameTest = GameTest;

TEST_F(SceneFrameTest, NextComesAfterASecondAndAsksForItsAdDuringTheFade) {
    open<PlainTask>().ShowNextButton();
    EXPECT_NEAR(playUntilDrawn("UI_Next.png"), 1, 2 * kFrame);
    tap({700, 1090});
    EXPECT_THAT(seen.scenes, ElementsAre("MainScreen 1"));
    EXPECT_NEAR(playUntil([&] { return !seen.hostCalls.empty(); }), 0.7, 3 * kFrame);
    EXPECT_THAT(seen.hostCalls, ElementsAre("showInterstitialAd"));
}

TEST_F(SceneFrameTest, AGuidedTapCountsOnceInItsZoneAndOnlyOnceTheHandShows) {
    int taps = 0;
    open<PlainTask>().awaitTap(1, {{510, 440, 100, 150}}, [&] { ++taps; });
    // This tap hits the middle of the zone but comes before the one-second delay is over, so it
    // must not count.
    tap({560, 515});
    play(1.1);
    EXPECT_EQ(hint(), Vec2(560, 515));
    // The zone spans x from 510 to 610, so 500 misses it by 10 although the hand is showing. The
    // taps at {515, 445} lie just inside the corner, and the first of them uses up the wait.
    tap({500, 515});
    EXPECT_EQ(taps, 0);

    tap({515, 445});
    tap({515, 445});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(hint());
    EXPECT_THAT(seen.sounds, ElementsAre("Tap Button.mp3"));
}

TEST_F(SceneFrameTest, ADoubleTapOnLevelOpensOneDialogAndTheGuardSwallowsTheSecond) {
    GuardedTask& task = open<GuardedTask>();
    tap({60, 1090});
    tap({60, 1090});
    play(1);
    EXPECT_THAT(seen.scenes, ElementsAre("Ad_Popup 1"));
    // Only the first tap reached the task. Once the dialog is closed, the guard must let touches
    // through again at once, hence the count of 2 below.
    EXPECT_EQ(task.touches, 1);
    EXPECT_TRUE(seen.audioPaused);

    back();
    tap({300, 300});
    EXPECT_EQ(task.touches, 2);
    EXPECT_FALSE(seen.audioPaused);
    EXPECT_THAT(seen.hostCalls, ElementsAre("hideBannerAd", "showRectBannerAd", "showBannerAd",
                                            "hideRectBannerAd"));
}

TEST_F(SceneFrameTest, TheLevelButtonAndTheBackKeyInTheNextFrameOpenOneDialog) {
    open<PlainTask>();
    tap({60, 1090});
    back();
    play(1);
    EXPECT_EQ(sceneName(), "Ad_Popup");

    tapOn("AdPopupNo.png");
    play(1);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_THAT(seen.scenes, ElementsAre("Ad_Popup 1"));
}

TEST_F(SceneFrameTest, TheLeaveDialogTakesOneAnswer) {
    open<PlainTask>();
    back();
    tapOn("AdPopupNo.png");
    // No has already been chosen, so this key and the Yes after it arrive while the dialog is
    // closing and must change nothing: the task scene comes back.
    back();
    tapOn("AdPopupYes.png");
    EXPECT_EQ(sceneName(), "Ad_Popup");
    play(1);
    EXPECT_EQ(sceneName(), "Test");

    back();
    tapOn("AdPopupYes.png");
    back();
    play(1);
    // Even after one more pop the game must stand on LevelScreen, so the task that was left cannot
    // come back. The single loop shows that the music was not started twice.
    director().popScene();
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_FALSE(seen.audioPaused);
    EXPECT_EQ(seen.loops.size(), 1u);
}

TEST_F(SceneFrameTest, TheDialogsMoreGamesButtonRestsAfterATap) {
    open(SceneId::Ad_Popup);
    // The taps fall at about 0, 0.5 and 1.1 seconds. The second comes too early and is dropped,
    // the third counts again, which makes two pairs of host calls.
    for (const double pause : {0.5, 0.6, 0.0}) {
        tapOn("AdPopupMoreGames.png");
        play(pause);
    }
    EXPECT_THAT(seen.hostCalls, ElementsAre("showMoreGames", "FirebaseEvent qvl_more_game",
                                            "showMoreGames", "FirebaseEvent qvl_more_game"));
}

TEST_F(SceneFrameTest, ComingBackFromTheBackgroundLeavesTheDialogsPauseAlone) {
    open<PlainTask>();
    back();
    application->didEnterBackground();
    application->willEnterForeground();
    EXPECT_TRUE(seen.audioPaused);
}

TEST_F(SceneFrameTest, APopupAnswersOnceAlsoUnderTheGuardAndAfterAPhoto) {
    GuardedTask& task = open<GuardedTask>();
    int replays = 0;
    FailPopup& popup = task.add<FailPopup>(task, task.veil, FailPopup::kLost,
                                           FailPopup::Exits{.replay = [&] { ++replays; }});
    task.veil.dimForPhoto(2.3);
    popup.reveal();
    play(1.2);
    tapOn("FailedPopRep.png");
    // Only 1.2 of the 2.3 seconds of the photo have passed, so the popup does not answer yet.
    EXPECT_EQ(replays, 0);

    task.veil.dimForPhoto(2.3);
    play(5);
    tapOn("FailedPopRep.png");
    tapOn("FailedPopRep.png");
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(task.touches, 3);
}

TEST_F(SceneFrameTest, TheTimeIsUpOneTickAfterZero) {
    bool up = false;
    open<PlainTask>().add<TimerBadge>(Vec2{680, 880}, 120).start([&] { up = true; });
    play(1);
    EXPECT_THAT(texts(), ElementsAre("01:59"));
    play(119.5);
    // After 120.5 seconds the badge shows zero, but time is up only with the next tick, at 121.
    EXPECT_THAT(texts(), ElementsAre("00:00"));
    EXPECT_FALSE(up);
    play(5);
    EXPECT_TRUE(up);
    EXPECT_THAT(seen.sounds, ElementsAre("TImeUps.mp3"));
}

}  // namespace
}  // namespace brambleden
