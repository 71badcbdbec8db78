/*
 * Plays the job interview from the closed door to its result and checks the marking, the timing
 * and where each result leads. comeIn follows the first three hints, after which awaitQuestion
 * hands over one question at a time with the places of a right and a wrong answer. answerAll goes
 * through all ten with a chosen score, and the tests then look at what a pass or a fail brings.
 * The last test lets the autoplayer do the same with its own answers.
 */
#include <set>

#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "tests/support/quiz_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

using testing::IsSupersetOf;

class InterviewTest : public QuizTest {
protected:
    void followHints(int count) {
        for (int step = 0; step < count; ++step) {
            // A hint has to be there before it is read, because the next line dereferences the
            // optional.
            playUntil([&] { return hint().has_value(); });
            tap(*hint());
        }
    }

    // Door, door, album.
    void comeIn() {
        open(SceneId::Interview);
        followHints(3);
    }

    // Returns the questions that were asked.
    std::set<std::string> answerAll(int rightOnes) {
        // Repeated questions collapse in the set, so a size of ten proves that no question came
        // twice.
        std::set<std::string> asked;
        for (int number = 0; number < 10; ++number) {
            const OpenQuestion question = awaitQuestion();
            asked.insert(question.text);
            // The right answers come first: with 6, questions 0 to 5 are answered right and 6 to 9
            // wrong.
            tap((number < rightOnes ? question.rightAnswer : question.wrongAnswer).centre());
            press(kNext);
        }
        return asked;
    }
};

TEST_F(InterviewTest, OnlyTheDoorItselfOpensAndClosesIt) {
    constexpr Vec2 kDesk{420, 380};
    constexpr Vec2 kDrawer{225, 280};
    constexpr Vec2 kChair{250, 600};
    constexpr Vec2 kManagersHead{560, 500};
    constexpr Vec2 kDoorway{394, 800};
    open(SceneId::Interview);
    playUntil([&] { return hint().has_value(); });
    for (const Vec2 beside : {kDesk, kDrawer, kChair, kManagersHead}) tap(beside);
    EXPECT_TRUE(drawn("InterDoor1.png"));
    EXPECT_THAT(seen.sounds, Not(Contains("DoorOpen.mp3")));

    tap(kDoorway);
    EXPECT_TRUE(drawn("InterDoor2.png"));
    playUntil([&] { return hint().has_value(); });
    // Once the door is open, the doorway that opened it no longer reacts, and only the tap at 540,
    // 900 shuts it.
    for (const Vec2 beside : {kDesk, kDoorway}) tap(beside);
    EXPECT_TRUE(drawn("InterDoor2.png"));
    tap({540, 900});
    EXPECT_TRUE(drawn("InterDoor1.png"));
    // Opening and closing play the same sound, hence two.
    EXPECT_THAT(seen.sounds, Contains("DoorOpen.mp3").Times(2));
}

TEST_F(InterviewTest, SixRightAnswersPassAndSheLeavesForTheStory) {
    DRESS_SEL[1] = 13;
    comeIn();
    EXPECT_EQ(answerAll(6).size(), 10U);
    EXPECT_EQ(Glance::take().sprites("InterQueRndT.png").size(), 6U);
    EXPECT_EQ(Glance::take().sprites("InterQueRndF.png").size(), 4U);

    followHints(2);
    EXPECT_THAT(seen.sounds, IsSupersetOf({"R2InterMainGirlNameAlice.mp3", "R2BoardSnd15.mp3"}));
    EXPECT_THAT(figure(kBackView)->position(), IsAbout(Vec2{400, 575}));
    // The slots follow from the 13 put into DRESS_SEL above.
    EXPECT_THAT(figure(kBackView)->shownSlots(), IsSupersetOf({"D_13", "D_13_l_s", "D_13_r_s"}));
    EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
    EXPECT_NEAR(playUntilDrawn(kNext), 2, 0.05);
    EXPECT_THAT(seen.saves, IsEmpty());

    tapOn(kNext);
    play(2);
    EXPECT_THAT(seen.scenes, ElementsAre("R2Story1 10"));
}

TEST_F(InterviewTest, FiveFailAndThePopupOffersTheMapOrAnotherTry) {
    for (const auto& [button, scene] : {std::pair{"FailedPopRep.png", "Interview 1"},
                                        std::pair{"FailedPopLvl.png", "LevelScreen 1"}}) {
        comeIn();
        // Five is one short of the six that pass.
        answerAll(5);
        playUntilHeard("R2BoardSnd15_1.mp3");
        tap({305, 785});
        EXPECT_TRUE(drawn("InterDoor1.png"));
        press(button);
        play(1);
        EXPECT_THAT(seen.scenes, ElementsAre(scene));
        EXPECT_THAT(seen.saves, IsEmpty());
    }
}

TEST_F(InterviewTest, OneAnswerCountsEvenInTheLastSecondAndAWrongOneShowsTheRight) {
    comeIn();
    const OpenQuestion question = awaitQuestion();
    // An unanswered question runs for 16 seconds, so this is half a second before its end,
    // although the display already reads 00.
    play(15.5);
    EXPECT_THAT(texts(), Contains("00"));
    tap(question.wrongAnswer.centre());
    play(1.5);
    // The first answer is final: this later tap must not move the mark.
    tap(question.rightAnswer.centre());
    EXPECT_TRUE(isMarked(question.wrongAnswer, kChosen));
    EXPECT_FALSE(drawn(kRight));
    EXPECT_THAT(texts(), Contains(question.wrongAnswer.name).Times(2));  // slot and bubble

    // The verdict comes 2.75 seconds after the answer, of which 1.5 have been played, leaving
    // 1.25.
    EXPECT_NEAR(playUntilHeard("CoinSub.mp3"), 2.75 - 1.5, 0.1);
    EXPECT_TRUE(isMarked(question.wrongAnswer, kWrong));
    EXPECT_TRUE(isMarked(question.rightAnswer, kRight));
}

TEST_F(InterviewTest, AnUnansweredQuestionTimesOutAndItsRevealedAnswerCannotBeTaken) {
    comeIn();
    const OpenQuestion question = awaitQuestion();
    forget();
    // 10 seconds to the last five and 6 more to the reveal make 16 in all.
    EXPECT_NEAR(playUntilDrawn("InterNumberF.png"), 10, 0.1);
    EXPECT_THAT(texts(), Contains("05"));
    EXPECT_NEAR(playUntilDrawn(kRight), 6, 0.1);

    tap(question.rightAnswer.centre());
    play(4);
    EXPECT_TRUE(isMarked(question.rightAnswer, kRight));
    EXPECT_TRUE(drawn("InterQueRndF.png"));
    // No sound since forget means that the late tap on the revealed answer earned no coin either.
    EXPECT_THAT(seen.sounds, IsEmpty());

    tapOn(kNext);
    EXPECT_NE(awaitQuestion().text, question.text);
}

TEST_F(InterviewTest, SheWearsWhatWasChosenOrElseHerOwnDress) {
    for (const auto& [dress, slot] : {std::pair{0, "D_0"}, std::pair{7, "D_7"}}) {
        DRESS_SEL[1] = dress;
        open(SceneId::Interview);
        EXPECT_EQ(figure(kMainGirl)->slotAlpha(slot), 1);
        // The comparison yields 1 or 0, so her own dress must be hidden as soon as another is
        // worn.
        EXPECT_EQ(figure(kMainGirl)->slotAlpha("D_0"), dress == 0);
    }
}

// Its answers come from a table of its own, so this also checks the keys of the bank.
TEST(InterviewPlaytest, TheAutoplayerGetsEveryAnswerRight) {
    for (const unsigned seed : {1, 2, 3}) {
        Playtest game({.seed = seed});
        EXPECT_TRUE(game.run("set Name0 Daisy\n open Interview\n auto 200 scene R2Story1 10"));
        // One coin sound for each of the ten questions.
        EXPECT_EQ(game.trace().count("sound CoinAdd.mp3"), 10);
        EXPECT_EQ(game.trace().count("missing"), 0);
    }
}

}  // namespace
}  // namespace brambleden
