/*
 * Takes the swimming scene through its four stages: changing clothes, the countdown, the race and
 * the result. In the race, swim holds the button for a set number of strokes, and the position of
 * the water shows whether she still moves. The tests of the race rely on a fixed stroke time and
 * on strokes adding up over several holds.
 */
#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

constexpr Vec2 kSwimButton{95, 50};
constexpr double kStrokeTime = 0.05;

class SwimmingViewTest : public GameTest {
protected:
    // Holds the button one frame less than the strokes would fill. The count must be exact, as the
    // race test tells stroke 331 from 332.
    void swim(int strokes) {
        down(kSwimButton);
        play(strokes * kStrokeTime - kFrame);
        up();
    }
    double poolY() const { return drawn("SwimWater1B.png")->position().y; }
};

TEST_F(SwimmingViewTest, SheChangesInEitherOrderAndEachButtonWorksOnce) {
    for (const auto& [first, second] : {std::pair{"SwimPnlBtn1.png", "SwimPnlBtn2.png"},
                                        std::pair{"SwimPnlBtn2.png", "SwimPnlBtn1.png"}}) {
        open(SceneId::SwimmingView, 1);
        for (int curtain = 1; curtain <= 2; ++curtain) {
            playUntilDrawn("Indication.png");
            tap(*hint());
        }
        playUntilDrawn(first);
        play(1);

        forget();
        // The first button is tapped twice, so three taps may give two sounds.
        for (const char* button : {first, first, second}) {
            tapOn(button);
            play(0.8);
        }
        EXPECT_THAT(seen.sounds, Contains("Tap Button.mp3").Times(2));
        EXPECT_THAT(figure(kMainGirl)->shownSlots(),
                    testing::AllOf(Contains("Swimming_cap"), Contains("Swimming_cloth"),
                                   Not(Contains("D_0"))));

        playUntilDrawn("UI_Next.png");
        tapOn("UI_Next.png");
        EXPECT_THAT(seen.scenes, ElementsAre("SwimmingView 2"));
    }
}

TEST_F(SwimmingViewTest, TheStartCountsDownFromThreeAndDives) {
    open(SceneId::SwimmingView, 2);
    play(1);
    // The 3 shows two seconds after the opening and the 0 after five; the jump follows 1.5 seconds
    // later.
    for (int number : {3, 2, 1, 0}) {
        play(1);
        EXPECT_TRUE(drawn(format("SwimNumber%i.png", number)));
    }
    EXPECT_NEAR(playUntilHeard("R2SwimJump.mp3"), 1.5, 0.05);
    play(0.55);
    EXPECT_THAT(seen.scenes, ElementsAre("SwimmingView 3"));
}

TEST_F(SwimmingViewTest, TheRaceIsWonOnThe332ndStrokeOfAllHoldsTogether) {
    open(SceneId::SwimmingView, 3);
    swim(200);
    // The pause must neither add strokes nor lose any: 200 + 131 = 331 is still one short.
    play(5);
    swim(131);
    play(1);
    EXPECT_THAT(seen.scenes, IsEmpty());
    swim(1);
    play(0.4);
    EXPECT_THAT(seen.scenes, ElementsAre("SwimmingView 4"));
}

TEST_F(SwimmingViewTest, AWinInTheLastMomentStopsTheClock) {
    open(SceneId::SwimmingView, 3);
    // 332 strokes take 16.6 seconds, so she starts after 44.3 and wins at 60.9, a tenth of a
    // second before the time is up at 61.
    play(60.9 - 332 * kStrokeTime);
    swim(332);
    play(3);
    EXPECT_THAT(seen.scenes, ElementsAre("SwimmingView 4"));
    EXPECT_THAT(seen.sounds, Not(Contains("TImeUps.mp3")));
}

TEST_F(SwimmingViewTest, TheLeaveDialogLetsGoOfTheButton) {
    open(SceneId::SwimmingView, 3);
    down(kSwimButton);
    play(1);
    back();
    // The second back closes the dialog again. The finger was never lifted, yet she must not swim
    // on.
    back();
    const double before = poolY();
    play(1);
    EXPECT_EQ(poolY(), before);
}

TEST_F(SwimmingViewTest, TimeUpStopsHerAndBothAnswersStartOver) {
    for (const auto& [button, scene] : {std::pair{"FailedPopRep.png", "SwimmingView 1"},
                                        std::pair{"FailedPopLvl.png", "LevelScreen 1"}}) {
        open(SceneId::SwimmingView, 3);
        play(59);
        down(kSwimButton);
        EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 2, 0.05);
        const double stoppedAt = poolY();
        // The button is still held here, so only the end of the time can have stopped her.
        play(2);
        up();
        EXPECT_EQ(poolY(), stoppedAt);

        tapOn(button);
        EXPECT_THAT(seen.scenes, ElementsAre(scene));
    }
}

TEST_F(SwimmingViewTest, TheResultLeadsToTheThemeWardrobe) {
    open(SceneId::SwimmingView, 4);
    playUntilDrawn("UI_Next.png");
    tapOn("UI_Next.png");
    EXPECT_THAT(seen.scenes, ElementsAre("DressUpR22 1"));
    EXPECT_THAT(seen.saves, IsEmpty());
}

}  // namespace
}  // namespace brambleden
