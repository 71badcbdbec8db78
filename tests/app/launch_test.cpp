/*
 * Starts the game anew under different stored values and view sizes, and checks what a launch
 * leaves behind: saved defaults, first scene, design size and layer scale. The store outlives a
 * relaunch, so one test can play both a first and a later start. It also covers the pause in the
 * background and the limits of the coin balance.
 */
#include <climits>

#include "app/qvlads.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

using LaunchTest = GameTest;

TEST_F(LaunchTest, WritesTheDefaultsOnceAndStartsWithMusicOnTheLoadingScreen) {
    store().setBool("Monkey", false);
    // The sevens show that the defaults overwrite whatever is stored as long as Monkey is false.
    // After that launch it is true, so the next one saves nothing and the balance stays 1500 - 100
    // = 1400.
    for (const char* key : {"TotalCoin", "Round1", "Round2", "Round3"}) store().setInt(key, 7);
    store().flush();
    forget();

    relaunch();
    EXPECT_THAT(seen.saves,
                ElementsAre("Monkey true", "TotalCoin 1500", "Round1 1", "Round2 -1", "Round3 -1"));
    EXPECT_THAT(seen.scenes, ElementsAre("LoadingScreen 1"));
    EXPECT_TRUE(seen.isLooping("BGMusic.mp3"));

    addCoins(-100);
    forget();
    relaunch();
    EXPECT_THAT(seen.saves, IsEmpty());
    EXPECT_EQ(totalCoin(), 1400);
}

TEST_F(LaunchTest, TheDesignSpaceFollowsTheShapeOfTheView) {
    const std::pair<Size, Size> kCases[] = {
        {{1080, 2340}, {768, 1024}}, {{2340, 1080}, {1024, 768}}, {{900, 900}, {900, 900}}};
    for (const auto& [view, design] : kCases) {
        seen.viewSize = view;
        relaunch();
        EXPECT_EQ(director().visibleSize(), design);
        EXPECT_EQ(WinSize, view);
    }
}

TEST_F(LaunchTest, TheFirstBannerShrinksTheLayerOnce) {
    seen.viewSize = {1080, 2340};
    relaunch();
    EXPECT_THAT(layer().toWorld({0, 0}), IsAbout(Vec2{0, 100}));
    EXPECT_DOUBLE_EQ(layer().scaleY(), 0.8);

    seen.bannerHeight = 150;
    play(3);
    // The banner takes its share of the view's height: 150 / 2340 is about 0.064, which leaves a
    // scale of about 0.736.
    EXPECT_DOUBLE_EQ(layer().scaleY(), 0.8 - 150.0 / 2340);
}

TEST_F(LaunchTest, TheBackgroundHoldsTheGameAndItsSound) {
    application->didEnterBackground();
    play(10);
    EXPECT_TRUE(seen.audioPaused);
    application->willEnterForeground();
    EXPECT_FALSE(seen.audioPaused);
    // The full four seconds are still to come, so the ten spent in the background did not count.
    EXPECT_NEAR(playUntil([&] { return !seen.scenes.empty(); }), 4, 2 * kFrame);
}

TEST_F(LaunchTest, TheBalanceNeitherWrapsNorGoesBelowZero) {
    store().setInt("TotalCoin", INT_MAX - 3);
    addCoins(30);
    EXPECT_EQ(totalCoin(), INT_MAX);
    store().setInt("TotalCoin", 3);
    addCoins(-5);
    EXPECT_EQ(totalCoin(), 0);
}

}  // namespace
}  // namespace brambleden
