/*
 * Checks the ways between the title, the map and the loading screen. Each test sets the saved
 * stages or the globals that these screens read, opens one, lets time pass and taps. It then
 * compares the recorded scene changes, saves and calls to the host. Waiting times matter
 * throughout, because the screens ignore taps that come too early.
 */
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class NavigationTest : public GameTest {
protected:
    static constexpr Vec2 kRoundOne{515, 380};
    static constexpr Vec2 kRoundTwo{345, 1080};

    void openMap() {
        open(SceneId::LevelScreen);
        // A tap 0.6 seconds after opening is still ignored by the map, so tests that want to enter
        // a round wait longer.
        play(1.1);
    }
};

TEST_F(NavigationTest, TheLoadingScreenDispatchesEveryStageAfterAnAd) {
    struct Row {
        int round;
        int stage;
        const char* scene;
        int makeUpRedir = 0;
    };
    // The screen is opened with scene number 9, so a 9 in a row shows that the stage left the
    // number alone. The last two rows hold stages that lead nowhere and fall back to the map.
    constexpr Row kRows[] = {
        {1, 1, "R1Story1 9"},    {1, 2, "R1Story1 6"},    {1, 3, "R1Story2 3"},
        {1, 4, "Makeup 9", 1},   {1, 5, "Makeup 9", 2},   {2, 1, "R2Story1 9"},
        {2, 2, "R2Story1 3"},    {2, 3, "R2Story1 7"},    {2, 4, "R2Story1 11"},
        {2, 5, "R2Story1 16"},   {2, 6, "Makeup2 9", 1},  {2, 7, "SwimmingView 1"},
        {2, 8, "Photoshoot2 9"}, {1, 6, "LevelScreen 9"}, {2, -1, "LevelScreen 9"}};
    for (const Row& row : kRows) {
        LEVEL_NO = row.round;
        // The redirect is a global, so it is cleared for each row; otherwise the value from a
        // makeup row would carry over into the next.
        MakeUpRedir = 0;
        saveStage(row.round, row.stage);
        open(SceneId::LoadingScreen, 9);
        EXPECT_TRUE(drawn("LoadingTxt2.png"));
        play(4);
        EXPECT_THAT(seen.scenes, ElementsAre(row.scene));
        EXPECT_THAT(seen.hostCalls, ElementsAre("showInterstitialAd"));
        EXPECT_EQ(MakeUpRedir, row.makeUpRedir);
    }
}

TEST_F(NavigationTest, AtLaunchTheLoadingScreenLeadsToTheTitleWithoutAnAd) {
    open(SceneId::LoadingScreen);
    // Neither the tap nor the back key may shorten the wait or leave the screen: nothing has
    // happened after 3.9 seconds, and the title follows by 4.1.
    tap({384, 512});
    back();
    EXPECT_TRUE(drawn("LoadingTxt1.png"));
    play(3.9);
    EXPECT_THAT(seen.scenes, IsEmpty());
    play(0.2);
    EXPECT_THAT(seen.scenes, ElementsAre("MainScreen 1"));
    EXPECT_THAT(seen.hostCalls, IsEmpty());
}

TEST_F(NavigationTest, TheMapIgnoresEarlyTapsLockedRoundsAndTheBackKey) {
    open(SceneId::LevelScreen);
    play(0.6);
    tap(kRoundOne);
    play(0.5);
    // By now 1.1 seconds have passed, so this tap comes late enough and is refused because the
    // round is locked.
    tap(kRoundTwo);
    back();
    EXPECT_THAT(seen.scenes, IsEmpty());
    EXPECT_TRUE(drawn("LSLock1.png"));

    tapOn("UI_Level.png");
    EXPECT_THAT(seen.scenes, ElementsAre("MainScreen 1"));
}

TEST_F(NavigationTest, EnteringARoundRestartsTheOtherOpenOneAndOnlyTheFirstTapCounts) {
    saveStages({{1, 3}, {2, 7}});
    openMap();
    tap(kRoundTwo);
    // Round two has been entered already. If this tap counted, LEVEL_NO would be 1 and round two
    // would be the one restarted.
    tap(kRoundOne);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_THAT(seen.saves, ElementsAre("Round1 1"));
    play(1);
    EXPECT_THAT(seen.scenes, ElementsAre("SwimmingView 1"));
}

TEST_F(NavigationTest, ARoundWithAStageThatDoesNotExistStartsOver) {
    // Stage 42 has no scene, so the round is saved as stage 1 and opens its first scene.
    saveStage(1, 42);
    openMap();
    tap(kRoundOne);
    EXPECT_THAT(seen.saves, ElementsAre("Round1 1"));
    EXPECT_THAT(seen.scenes, ElementsAre("R1Story1 1"));
}

TEST_F(NavigationTest, TheSoundToggleWaitsForThePlayButtonAndIsRemembered) {
    open(SceneId::MainScreen);
    // The button isn't ready after 2.5 seconds, so the tap leaves MUSIC at 1. One second later the
    // same tap works.
    play(2.5);
    tapOn("MSSoundOn.png");
    EXPECT_EQ(MUSIC, 1);

    play(1);
    tapOn("MSSoundOn.png");
    EXPECT_EQ(MUSIC, 0);
    EXPECT_THAT(seen.loops, IsEmpty());

    open(SceneId::MainScreen);
    play(3.5);
    // The scene has been opened afresh and shows the off picture, so the setting was kept. This
    // tap starts the music again.
    tapOn("MSSoundOff.png");
    EXPECT_TRUE(seen.isLooping("BGMusic.mp3"));
}

TEST_F(NavigationTest, PlayCountsOnceAndTheBackKeyQuitsAtAnyTime) {
    open(SceneId::MainScreen);
    play(3.5);
    tapOn("MSPlayBtn.png");
    // Once play has been tapped, neither a second tap nor the other button counts: one scene
    // change and no call to the host.
    tapOn("MSPlayBtn.png");
    tapOn("MSMoreGames.png");
    play(2);
    EXPECT_THAT(seen.scenes, ElementsAre("LevelScreen 1"));
    EXPECT_THAT(seen.hostCalls, IsEmpty());

    open(SceneId::MainScreen);
    // The back key needs no waiting time, unlike the buttons, and stops the engine at once.
    back();
    EXPECT_FALSE(engine->isRunning());
}

TEST_F(NavigationTest, WithoutMoreGamesNoScreenShowsItsButton) {
    IS_MORE = false;
    for (const SceneId id : {SceneId::MainScreen, SceneId::LevelScreen, SceneId::DressUpD}) {
        open(id);
        // Long enough for the button to have come in if the screen had one.
        play(4);
        EXPECT_FALSE(drawn("MSMoreGames.png") || drawn("UI_MoreGames.png"));
    }
}

}  // namespace
}  // namespace brambleden
