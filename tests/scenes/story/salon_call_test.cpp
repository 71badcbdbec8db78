/*
 * Plays the phone call of the story scene R1Story1 from leg 6: waking the mobile, dialling, the
 * conversation, and the video that leads to leg 7. The helpers build on each other: pickUpPhone
 * follows the first hand and waits for the second, and openKeypad adds the double tap and one more
 * hint. openKeypad ends with forget(), so the sounds and scenes checked afterwards count from the
 * open keypad.
 */
#include "engine/skeleton/figure.h"
#include "tests/scenes/story/story_test.h"

namespace brambleden {
namespace {

constexpr Vec2 kMobile{384, 512};

class SalonCallTest : public StoryTest {
protected:
    void pickUpPhone(const char* name = "Daisy") {
        chooseName(0, name);
        open(SceneId::R1Story1, 6);
        EXPECT_NEAR(followHint({390, 230}), 19.8, kSlack);
        playUntilHint();
    }

    void openKeypad(const char* name = "Daisy") {
        pickUpPhone(name);
        tap(kMobile);
        tap(kMobile);
        followHint({325, 230});
        forget();
    }

    // C is the call key and < deletes.
    void press(std::string_view keys) {
        static const std::map<char, Vec2> kKeys{
            {'1', {290, 610}}, {'2', {385, 610}}, {'3', {475, 610}}, {'4', {290, 510}},
            {'5', {385, 510}}, {'6', {475, 510}}, {'7', {290, 430}}, {'8', {385, 430}},
            {'9', {475, 430}}, {'*', {290, 340}}, {'0', {385, 340}}, {'#', {475, 340}},
            {'C', {385, 260}}, {'<', {510, 695}}};
        // The points are in layer coordinates. A sign without an entry makes `at` throw, so a
        // mistyped script cannot tap a wrong place.
        for (const char key : keys) tap(kKeys.at(key));
    }
};

TEST_F(SalonCallTest, OnlyAQuickDoubleTapWakesTheMobile) {
    pickUpPhone();
    tap(kMobile);
    // A tap takes two frames, so with these 15 the touches start 17 frames apart, about 0.28 s,
    // which is too slow. Below, 0.13 s rounds to 8 frames and the gap is 10, about 0.17 s; the
    // late second tap thus still counts as the first of a new pair.
    play(0.25);
    tap(kMobile);
    EXPECT_TRUE(drawn("S2Hm2Mobile1.png"));
    play(0.13);
    tap(kMobile);
    EXPECT_TRUE(drawn("S2Hm2Mobile2.png"));
}

TEST_F(SalonCallTest, TheKeypadTakesTenSignsAndRefusesAWrongNumber) {
    openKeypad();
    press("<C");
    EXPECT_THAT(seen.sounds, IsEmpty());

    press("98765432*C");
    EXPECT_THAT(texts(), Not(Contains("Wrong number")));
    // Nine signs are in, so # is the tenth and 1 is refused. Thirteen keys since the silent "<C"
    // give eleven sounds.
    press("#1C");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"98765432*#", "Wrong number"}));
    EXPECT_EQ(seen.sounds.size(), 11u);

    // Deleting # and * and adding 1 and 0 leaves 9876543210, which connects.
    press("<<10C");
    EXPECT_TRUE(drawn("S2Hm2Mobile4.png"));
    EXPECT_THAT(texts(), Contains("00:00"));
}

TEST_F(SalonCallTest, SheGivesHerChosenNameAndNobodyTalksOverTheOther) {
    openKeypad("Bella");
    press("9876543210C");
    bool saidName = false;
    const double length = playUntil([&] {
        EXPECT_FALSE(drawn("CmnThghtPop2.png") && drawn("CmnThghtPop3.png"));
        // The condition runs before each frame, and the line is gone again by the end, so the flag
        // keeps that it was seen once.
        saidName |= std::ranges::count(texts(), "My name is Bella.") > 0;
        return hint().has_value();
    });

    EXPECT_TRUE(saidName);
    EXPECT_NEAR(length, 1 + 38.76 + 2, kSlack);
    EXPECT_THAT(voices(), ElementsAre("MainGirlSnd8.mp3", "SlnGirlSnd1.mp3", "MainGirlSnd9.mp3",
                                      "SlnGirlSnd2.mp3", "MainGirlBella.mp3", "SlnGirlSnd3.mp3",
                                      "MainGirlSnd10.mp3", "MainGirlSnd11.mp3"));
}

TEST_F(SalonCallTest, TheVideoLoopsAndNextComesAfterTwentySeconds) {
    openKeypad();
    press("9876543210C");
    followHint({233, 274});
    followHint({65, 350});
    play(11);
    EXPECT_FALSE(figure("QRT0810_girl_2"));
    EXPECT_TRUE(figure("QRT0810_m_g_back"));
    // The 11 s already played and these 9 make the twenty.
    EXPECT_NEAR(playUntilDrawn("UI_Next.png"), 9, kSlack);
    EXPECT_THAT(figure("QRT0810_girl_2")->position(), IsAbout(Vec2{385, 225}));
    leaveByNext();
    EXPECT_THAT(seen.scenes, ElementsAre("R1Story1 7"));
}

}  // namespace
}  // namespace brambleden
