/*
 * Decorates step by step and checks which taps count, how designs replace each other and when the
 * stage is stored. takeStep waits for the hint before it taps, since a button tapped ahead of its
 * hint does nothing. After step 3 and again after step 4, choose picks a design and confirms it.
 */
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class JudgeViewTest : public GameTest {
protected:
    void SetUp() override { open(SceneId::JudgeView); }

    void takeStep(int step) {
        playUntilDrawn("Indication.png");
        tapOn(format("JudgePenalBtn%i.png", step));
    }
    void choose(const std::string& design) {
        play(0.6);
        tapOn(design);
        // The done button is not shown until a design has been picked.
        play(0.3);
        tapOn("UI_Done.png");
    }
};

TEST_F(JudgeViewTest, OnlyTheDueButtonDecorates) {
    playUntilDrawn("Indication.png");
    tapOn("JudgePenalBtn2.png");
    EXPECT_FALSE(drawn("JudgeUseItem2.png"));

    tapOn("JudgePenalBtn1.png");
    EXPECT_TRUE(drawn("JudgeUseItem1.png"));
    tapOn("JudgePenalBtn2.png");
    EXPECT_FALSE(drawn("JudgeUseItem2.png")) << "its hint has not come yet";

    takeStep(2);
    EXPECT_TRUE(drawn("JudgeUseItem2.png"));
}

TEST_F(JudgeViewTest, EveryTapChangesTheDesignButSparklesComeOnceASecond) {
    for (int step : {1, 2, 3}) takeStep(step);
    play(0.6);
    EXPECT_FALSE(drawn("UI_Done.png"));

    // Drops the sounds of the three steps, so the counts below cover the two design taps alone.
    forget();
    tapOn("JudgePenalBtn32.png");
    tapOn("JudgePenalBtn34.png");
    EXPECT_TRUE(drawn("JudgeUseItem34.png"));
    EXPECT_FALSE(drawn("JudgeUseItem32.png"));
    EXPECT_THAT(seen.sounds, Contains("Tap Button.mp3").Times(2));
    // Both taps fall within one second, so the second changes the design without new sparkles.
    EXPECT_THAT(seen.sounds, Contains(testing::StartsWith("EventCompleteSFX")).Times(1));
}

TEST_F(JudgeViewTest, BothChoicesStayAndOnlyNextSavesTheStageThatARestartResumes) {
    for (int step : {1, 2, 3}) takeStep(step);
    choose("JudgePenalBtn33.png");
    takeStep(4);
    choose("JudgePenalBtn42.png");
    playUntilHeard("BoradSnd5.mp3");
    playUntilDrawn("UI_Next.png");
    EXPECT_TRUE(drawn("JudgeUseItem33.png"));
    EXPECT_TRUE(drawn("JudgeUseItem42.png"));
    EXPECT_THAT(seen.saves, IsEmpty());

    tapOn("UI_Next.png");
    EXPECT_THAT(seen.saves, ElementsAre("Round1 4"));
    EXPECT_THAT(seen.scenes, ElementsAre("LoadingScreen 1"));

    // A restart goes on in the makeup room.
    relaunch();
    // The level is set by hand because the loading screen is opened directly; the stage saved
    // above then decides which scene follows.
    LEVEL_NO = 1;
    open(SceneId::LoadingScreen);
    playUntil([&] { return !seen.scenes.empty(); });
    EXPECT_THAT(seen.scenes, ElementsAre("Makeup 1"));
}

}  // namespace
}  // namespace brambleden
