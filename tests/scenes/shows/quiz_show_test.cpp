/*
 * Tests the quiz show, in which two rivals may answer before the player does. The fixture opens
 * the show and confirms the rules; questions are then awaited, answered or left to run out one at
 * a time. The last test hands the whole show to the autoplayer and checks where it leads.
 */
#include <set>

#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "tests/support/quiz_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

using testing::AnyOf;

class QuizShowTest : public QuizTest {
protected:
    void startShow() {
        open(SceneId::RampWalk2);
        press("HTPOk.png");
    }
};

TEST_F(QuizShowTest, TheRivalsBuzzInSilentlyWhenThePlayerWaits) {
    startShow();
    std::set<std::string> asked;
    int buzzes = 0;
    for (int number = 0; number < 10; ++number) {
        const OpenQuestion question = awaitQuestion();
        asked.insert(question.text);
        forget();
        // Ends in one of two ways: a rival buzzes in and an answer is marked as chosen, or the
        // time runs out and the right one is shown.
        const double waited = playUntil([&] { return drawn(kChosen) || drawn(kRight); });
        if (drawn(kChosen)) {
            ++buzzes;
            // Rivals buzz between about 11 and 15 seconds, before the time is up at 16.
            EXPECT_NEAR(waited, 13, 2.1);
            play(1);
            // The bubble stands at one of two places, one for each rival.
            EXPECT_THAT(drawn("CmnThghtPop3.png")->position(),
                        AnyOf(IsAbout(Vec2{615, 785}), IsAbout(Vec2{220, 785})));
            tap({40, question.rightAnswer.centre().y});  // too late, and clear of the bonus icons
        } else {
            EXPECT_NEAR(waited, 16, 0.1);
        }
        playUntilDrawn(kNext);
        EXPECT_TRUE(isMarked(question.rightAnswer, kRight));
        // A buzz may be heard as a button at most; no verdict is sounded when the player hasn't
        // answered.
        EXPECT_THAT(seen.sounds, AnyOf(IsEmpty(), ElementsAre("Other button.mp3")));
        press(kNext);
    }
    // The set drops repeated texts, so ten entries mean that no question came twice.
    EXPECT_EQ(asked.size(), 10U);
    EXPECT_GE(buzzes, 5);

    // The show can't be lost, and its Level button leads to this show's makeup again.
    MakeUpRedir = 2;
    press("FailedPopLvl.png");
    play(1);
    EXPECT_EQ(sceneName(), "Makeup2");
    EXPECT_EQ(MakeUpRedir, 1);
}

TEST_F(QuizShowTest, TheGirlsLineUpAndNobodyBuzzesAfterThePlayerHasAnswered) {
    startShow();
    const OpenQuestion question = awaitQuestion();
    EXPECT_THAT(figure(kMainGirl)->position(), IsAbout(Vec2{384, 75}));
    EXPECT_THAT(figure("QRT0810_girl_2")->position(), IsAbout(Vec2{575, 190}));
    EXPECT_THAT(figure("QRT0810_girl_3")->position(), IsAbout(Vec2{170, 190}));

    tap(question.rightAnswer.centre());
    play(4);
    forget();
    // With the four seconds before, this is well past the 16 in which a rival could have buzzed,
    // so silence shows that the answer ended the question.
    play(20);
    EXPECT_THAT(seen.sounds, IsEmpty());
    EXPECT_THAT(texts(), Contains("15"));
    EXPECT_TRUE(isMarked(question.rightAnswer, kRight));
}

TEST(QuizShowPlaytest, TheAutoplayerGoesOnToTheDanceAndNoStageIsSaved) {
    Playtest game;
    EXPECT_TRUE(game.run("set Name0 Daisy\n open RampWalk2\n auto 300 scene Makeup2"));
    EXPECT_EQ(MakeUpRedir, 2);
    // Round two was never opened here, and playing the show through must not open it.
    EXPECT_EQ(RoundStage(2), kLockedRound);
    EXPECT_EQ(game.trace().count("missing"), 0);
}

}  // namespace
}  // namespace brambleden
