/*
 * Checks the two timed walks and the yoga lesson between them. Stages 1 and 3 end by themselves,
 * while stage 2 waits until six different poses have been struck and the next button is tapped.
 */
#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "engine/widgets/progress.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class YogaViewTest : public GameTest {
protected:
    void pose(int number) {
        tapOn(format("YogaPose%i.png", number));
        // A pose is still held after 1.3 seconds and ignores other taps, so a shorter wait here
        // could lose the next pose.
        play(1.6);
    }
    double progress() const { return static_cast<Progress*>(drawn("CmnProgIn.png"))->percentage(); }
};

TEST_F(YogaViewTest, EachWalkLeadsOnAfterEightSecondsAndStopsItsFootsteps) {
    for (const int leg : {1, 3}) {
        open(SceneId::YogaView, leg);
        play(7.9);
        EXPECT_TRUE(seen.isLooping("Footsteps.mp3"));
        EXPECT_THAT(seen.scenes, IsEmpty());
        play(0.2);
        EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
        EXPECT_THAT(seen.scenes, ElementsAre(leg == 1 ? "YogaView 2" : "R2Story1 2"));
    }
}

TEST_F(YogaViewTest, APoseIsHeldBeforeTheNextIsTaken) {
    open(SceneId::YogaView, 2);
    play(1.3);
    tapOn("YogaPose1.png");
    play(1.3);
    tapOn("YogaPose2.png");
    EXPECT_EQ(figure(kYogaGirl)->currentAnimation(), "Yoga_1_s_2");
}

TEST_F(YogaViewTest, OnlyNewPosesCountAndSixBringTheNextButton) {
    open(SceneId::YogaView, 2);
    play(1.3);
    // Six taps but five poses: the second 2 is struck again, yet progress stays at 5 * 16.6 = 83.
    for (int number : {4, 2, 6, 1, 5, 2}) pose(number);
    EXPECT_EQ(figure(kYogaGirl)->currentAnimation(), "Yoga_2");
    EXPECT_NEAR(progress(), 5 * 16.6, 0.01);
    EXPECT_FALSE(drawn("UI_Next.png"));

    pose(3);
    tapOn("UI_Next.png");
    EXPECT_THAT(seen.scenes, ElementsAre("YogaView 3"));
}

}  // namespace
}  // namespace brambleden
