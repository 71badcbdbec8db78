/*
 * Plays the makeup studios through their tool and item buttons and checks the choices, the offers
 * for locked items, the time limit and the room that follows. A test waits for the next button,
 * picks a tool with chooseTool and then taps items. MAKEUP_SEL holds the chosen item for each
 * tool, with 0 for none, and VID_CHECK holds which items are unlocked; both are globals that the
 * tests read or set directly.
 */
#include "tests/support/game_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

class MakeupTest : public GameTest {
protected:
    void startPlaying(SceneId studio = SceneId::Makeup) {
        open(studio);
        playUntilDrawn("UI_Next.png");
    }

    void chooseTool(int tool) {
        tapOn(format("MakeupPnlBtn%i.png", tool));
        play(0.6);
    }

    void tapItem(int tool, int item) { tapOn(format("MakeupPnlBtn%i%i.png", tool, item)); }

    void answerOffer(const char* button) {
        play(0.6);
        tapOn(button);
        play(0.6);
    }
};

TEST_F(MakeupTest, EveryItemCanBeReachedAndShowsOnHerFace) {
    // Unlocks everything, since a locked item would bring up an offer instead of being put on.
    VID_CHECK.fill(1);
    startPlaying();
    for (int tool = 1; tool <= 5; ++tool) {
        chooseTool(tool);
        for (int item = 1; item <= 10; ++item) {
            if (item == 6) {
                // Items 6 to 10 lie beyond the edge until the list is dragged left.
                drag({760, -30}, {5, -30});
                play(1);
            }
            tapItem(tool, item);
            EXPECT_EQ(MAKEUP_SEL[tool], item);
            // Tool 4 has one more digit in its picture names: item 3 is MakeupPnlUse431.png, while
            // for tool 2 it is MakeupPnlUse23.png.
            EXPECT_TRUE(drawn(format("MakeupPnlUse%i%i%s.png", tool, item, tool == 4 ? "1" : "")));
        }
    }
    playUntilDrawn("MakeupCharEB10.png", 2);

    open(SceneId::Makeup2);
    EXPECT_THAT(MAKEUP_SEL, testing::Each(0));
}

TEST_F(MakeupTest, ALockedItemIsOfferedAndStaysOpenInTheOtherStudio) {
    startPlaying();
    chooseTool(2);
    tapItem(2, 3);
    answerOffer("WVidAdPopBtnN.png");
    EXPECT_THAT(seen.hostCalls, IsEmpty());

    tapItem(2, 3);
    play(0.6);
    // With the offer open, neither another item nor the next button may react.
    tapItem(2, 1);
    tapOn("UI_Next.png");
    answerOffer("WVidAdPopBtnY.png");
    EXPECT_EQ(sceneName(), "Makeup");
    EXPECT_EQ(seen.hostCalls.size(), 1u);
    // Accepting unlocks the item but does not put it on; that takes another tap.
    EXPECT_EQ(MAKEUP_SEL[2], 0);

    startPlaying(SceneId::Makeup2);
    chooseTool(2);
    tapItem(2, 3);
    // Item 4 is still locked, so the choice stays at 3.
    tapItem(2, 4);
    EXPECT_EQ(MAKEUP_SEL[2], 3);
}

TEST_F(MakeupTest, ItemsWaitHalfASecondAfterATool) {
    startPlaying();
    tapOn("MakeupPnlBtn1.png");
    play(0.4);
    tap({225, -30});
    EXPECT_EQ(MAKEUP_SEL[1], 0);
    EXPECT_FALSE(drawn("WVidAdPopup.png"));
}

TEST_F(MakeupTest, TheMinuteEndsTheChoosingButNotTheScene) {
    startPlaying();
    chooseTool(1);
    // Value gives a plain bool, so the condition can be polled without recording a failure on each
    // try.
    playUntil([this] { return testing::Value(texts(), Contains("00:00")); });
    // Choosing ends when the display reaches 00:00, one second before the sound.
    tapItem(1, 1);
    EXPECT_EQ(MAKEUP_SEL[1], 0);

    EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 1, 0.1);
    play(6);
    EXPECT_THAT(texts(), Contains(" Your makeup is complete please be ready for dress-up."));
    play(10);
    EXPECT_FALSE(drawn("BlackBg.png"));
    EXPECT_FALSE(drawn("MakeupPnlBtn11.png"));
    EXPECT_EQ(sceneName(), "Makeup");
}

TEST_F(MakeupTest, AnOfferLeftOpenAtTheTimeUpStillAnswers) {
    startPlaying();
    chooseTool(5);
    tapItem(5, 4);
    playUntilHeard("TImeUps.mp3");
    answerOffer("WVidAdPopBtnY.png");
    // Each tool has 15 entries, so tool 5, item 4 is found at 79.
    EXPECT_EQ(VID_CHECK[15 * 5 + 4], 1);
    EXPECT_FALSE(drawn("MakeupPnlBtn54.png"));
}

TEST_F(MakeupTest, EachVisitHasItsIntroAndItsDressUpRoom) {
    const struct {
        SceneId studio;
        int redirection;
        double untilNext;
        const char* room;
    } visits[] = {{SceneId::Makeup, 1, 9, "DressUpD"},
                  {SceneId::Makeup, 2, 9, "DressUpR"},
                  {SceneId::Makeup2, 1, 9, "DressUpR2"},
                  {SceneId::Makeup2, 2, 16.78, "DressUpD2"}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.room);
        // Has to be set before the scene opens, as it selects the intro and the room behind the
        // next button.
        MakeUpRedir = visit.redirection;
        open(visit.studio);
        EXPECT_NEAR(playUntilDrawn("UI_Next.png"), visit.untilNext, 0.1);
        tapOn("UI_Next.png");
        play(1.1);
        EXPECT_EQ(sceneName(), visit.room);
    }
}

TEST(MakeupPlaytest, TheAutoplayerUsesAllFiveTools) {
    Playtest game({.seed = 1});
    EXPECT_TRUE(game.run("open Makeup\n auto 40 scene DressUpD"));
    // The index is the tool, so places 1 to 5 must all be filled. The exact items belong to seed
    // 1.
    EXPECT_THAT(MAKEUP_SEL, ElementsAre(0, 2, 1, 2, 1, 2, 0, 0));
}

}  // namespace
}  // namespace brambleden
