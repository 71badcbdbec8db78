/*
 * Plays the legs of the first round's two story scenes and checks their timing, sounds, saves and
 * the scenes they lead to. A test opens a scene at a given leg, follows the hints and measures the
 * seconds between them. Taps made too early or twice are mixed in to show that they change
 * nothing. The last test lets the automatic player go through a long stretch and reads its trace.
 */
#include "engine/skeleton/figure.h"
#include "tests/scenes/story/story_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr Vec2 kOpenDoor{385, 675};
constexpr Vec2 kCloseDoor{268, 605};

using RoundOneStoryTest = StoryTest;

TEST_F(RoundOneStoryTest, TheOfficeConversationKeepsItsOrderAndItsTime) {
    open(SceneId::R1Story1, 3);
    followHint({50, 700});
    EXPECT_NEAR(followHint({245, 875}), 6.5, kSlack);
    // The condition runs at every step, so the bubbles are compared throughout the talk and not
    // only at its end.
    const double length = playUntil([&] {
        EXPECT_FALSE(drawn("CmnThghtPop4.png") && drawn("CmnThghtPop3.png"));
        return hint().has_value();
    });
    // The wait adds up to 52.29 s from the tap to the next hint.
    EXPECT_NEAR(length, 0.5 + 50.79 + 1, kSlack);
    EXPECT_THAT(voices(), ElementsAre("MainGirlSnd2.mp3", "ProfSnd1.mp3", "ProfSnd2.mp3",
                                      "ProfSnd3.mp3", "MainGirlSnd3.mp3", "ProfSnd4.mp3"));
}

TEST_F(RoundOneStoryTest, ClosingTheDoorAtHomeSavesTheStageFromWhichARestartGoesOn) {
    // Closing the door on leg 5 saves stage 2, and a restart from there opens leg 6 of the same
    // scene. Leg 2 of the second scene saves stage 3 and resumes at leg 3.
    const struct {
        SceneId scene;
        int leg;
        double walk;
        const char* saved;
        const char* resumed;
    } kCases[] = {{SceneId::R1Story1, 5, 5.5, "Round1 2", "R1Story1 6"},
                  {SceneId::R1Story2, 2, 5, "Round1 3", "R1Story2 3"}};
    for (const auto& homecoming : kCases) {
        open(homecoming.scene, homecoming.leg);
        playUntilHint();
        // The door is not open yet, so closing it must do nothing.
        tap(kCloseDoor);
        EXPECT_THAT(seen.sounds, IsEmpty());
        followHint(kOpenDoor);
        // While she is still walking in, a tap on the door must neither close it nor save.
        tap(kCloseDoor);
        EXPECT_TRUE(seen.isLooping("Footsteps.mp3"));
        EXPECT_THAT(seen.saves, IsEmpty());

        EXPECT_NEAR(followHint(kCloseDoor), homecoming.walk, kSlack);
        // The door has just been closed by the hint, and a further tap must not save a second
        // time.
        tap(kCloseDoor);
        EXPECT_THAT(seen.saves, ElementsAre(homecoming.saved));
        EXPECT_EQ(std::ranges::count(seen.sounds, "DoorOpen.mp3"), 2);
        EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
        leaveByNext();
        EXPECT_EQ(sceneName(), "LoadingScreen");

        relaunch();
        LEVEL_NO = 1;
        // Opened without a leg, so the stage saved before the relaunch decides where it leads.
        open(SceneId::LoadingScreen);
        playUntil([&] { return !seen.scenes.empty(); });
        EXPECT_THAT(seen.scenes, ElementsAre(homecoming.resumed));
    }
}

TEST_F(RoundOneStoryTest, TheCalendarTurnsBeforeSheMayLeaveTheHouse) {
    open(SceneId::R1Story1, 7);
    play(7.3);
    // The door ignores this tap because the calendar still shows the first day. It asks for one
    // about 10 s into the leg: 7.3 + 0.4 + 0.8 + 1.5.
    tap(kOpenDoor);
    EXPECT_THAT(texts(), ElementsAre("Day 01"));
    play(0.4);
    EXPECT_THAT(texts(), ElementsAre("Day 02"));
    EXPECT_THAT(seen.sounds, IsEmpty());
    EXPECT_NEAR(playUntilHeard("BoradSnd1.mp3"), 0.8, kSlack);
    EXPECT_NEAR(followHint(kOpenDoor), 1.5, kSlack);
    followHint(kCloseDoor);
    EXPECT_THAT(figure("QRT0810_main_girl")->position(), IsAbout(Vec2{380, 0}));
}

TEST_F(RoundOneStoryTest, EachLegAsksForItsFirstTapOnTime) {
    // The picture differs by leg, since some first wait for the Next button and not for a tap in
    // the scene.
    const struct {
        SceneId scene;
        int leg;
        const char* picture;
        double seconds;
    } kCases[] = {
        {SceneId::R1Story1, 2, "Indication.png", 10},
        {SceneId::R1Story1, 4, "UI_Next.png", 14.69},
        {SceneId::R1Story2, 1, "UI_Next.png", 11},
        {SceneId::R1Story2, 3, "Indication.png", 13.87},
        {SceneId::R1Story2, 4, "Indication.png", 17.45},
        {SceneId::R1Story2, 5, "Indication.png", 14.28},
    };
    for (const auto& first : kCases) {
        open(first.scene, first.leg);
        EXPECT_NEAR(playUntilDrawn(first.picture), first.seconds, kSlack) << "leg " << first.leg;
        EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
    }
}

TEST_F(RoundOneStoryTest, ClosingTheShopEndsTheLegOnceAndBuysNothingMore) {
    open(SceneId::R1Story2, 3);
    followHint({433, 202});
    play(2);
    for (const char* picture : {"TabPopItem21.png", "TabPopItem21P1.png"}) {
        tapOn(picture);
        play(1);
    }
    tapOn("TabPopClose.png");
    // The shop is already closing, so neither this purchase nor the second close may count. One
    // completion sound and no save prove it.
    tapOn("TabPopBuyYes.png");
    tapOn("TabPopClose.png");
    EXPECT_NEAR(playUntilDrawn("UI_Next.png"), 5.5, kSlack);
    EXPECT_THAT(seen.saves, IsEmpty());
    EXPECT_EQ(std::ranges::count(seen.sounds, "Level Complete particle.mp3"), 1);

    // The place that opened the shop before must not open it again.
    tap({433, 202});
    play(2);
    EXPECT_FALSE(drawn("TabPop.png"));
}

TEST_F(RoundOneStoryTest, AnUnknownLegHasOnlyTheFrame) {
    // Leg 9 belongs to neither scene: no hint comes in 20 s, yet the level button of the frame
    // still works.
    for (const SceneId scene : {SceneId::R1Story1, SceneId::R1Story2}) {
        open(scene, 9);
        play(20);
        EXPECT_FALSE(hint());
        tapOn("UI_Level.png");
        play(0.5);
        EXPECT_EQ(sceneName(), "Ad_Popup");
    }
}

TEST(RoundOneStoryPlay, LeadsFromTheGateToTheSalonAndOnToTheJudgesStage) {
    Playtest game({.seed = 1});
    // The salon itself is not played: on reaching it the script sets RSCENENO and opens the second
    // story scene directly. Each save must then appear exactly once over both stretches.
    EXPECT_TRUE(game.run(R"(auto 500 scene SpaView 1
                            set RSCENENO 1
                            open R1Story2
                            auto 300 scene JudgeView 5)"));
    for (const char* saved : {"saved Name0 Daisy", "saved Round1 2", "saved Round1 3"}) {
        EXPECT_EQ(game.trace().count(saved), 1) << saved;
    }
    EXPECT_EQ(game.trace().count("missing"), 0);
}

}  // namespace
}  // namespace brambleden
