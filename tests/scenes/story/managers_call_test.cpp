/*
 * Follows the second round from the application on the laptop to the manager's phone call, and
 * checks the later call that leads to the salon. The fixture fills in the form, hands her the
 * ringing phone by a drag and gathers the voice clips heard since. The clip names show which name
 * he asks for and which version of the talk is played.
 */
#include "tests/scenes/story/story_test.h"

namespace brambleden {
namespace {

constexpr Vec2 kPhone{280, 263};
constexpr Vec2 kHands{255, 405};
constexpr char kRing[] = "R2PhnRinging.mp3";
constexpr char kSubmit[] = "S1Clg3SubmitBtn.png";

class ManagersCallTest : public StoryTest {
protected:
    void openApplication() {
        open(SceneId::R2Story1, 5);
        for (const Vec2 step : {Vec2{250, 490}, {245, 215}, {213, 268}, {660, 345}, {550, 650}}) {
            followHint(step);
        }
        playUntilHint();
        tap({200, 480});
        EXPECT_FALSE(drawn(kSubmit)) << "only the Apply button opens the form";
        followHint({530, 480});
    }

    // The x selects the picker, 235 for the first name and 515 for the last. The list opens at y
    // 645, and the second option is 50 lower.
    void chooseSecondName(double x) {
        tap({x, 645});
        tap({x, 595});
        play(0.1);
    }

    // Hands her the phone, and returns how long it is from then until that sound.
    double answerAndWaitFor(const char* sound) {
        // Clears what was heard before, so that the sound waited for and the clips of the call
        // count from the answer on.
        forget();
        drag(kPhone, kHands, 1);
        EXPECT_FALSE(seen.isLooping(kRing));
        return playUntil([&] {
            // Checked at every step of the wait: the two speech bubbles must not be up together.
            EXPECT_FALSE(drawn("CmnThghtPop2.png") && drawn("CmnThghtPop5.png"));
            return std::ranges::count(seen.sounds, sound) > 0;
        });
    }

    std::vector<std::string> clipsOfCall() const {
        std::vector<std::string> clips = seen.sounds;
        std::erase_if(clips, [](const std::string& name) { return !name.starts_with("R2V"); });
        return clips;
    }
};

TEST_F(ManagersCallTest, TheApplicationNeedsBothNamesAndHeAsksForHerByTheNewOne) {
    // Stored before the form is filled in, so a call that asked for Daisy instead of Alice would
    // show that the new name was not taken.
    chooseName(0, "Daisy");
    openApplication();
    chooseSecondName(235);
    // With just the first name chosen, submitting must not start the plane.
    tapOn(kSubmit);
    EXPECT_FALSE(drawn("PlaneAn1.png"));
    chooseSecondName(515);
    tapOn(kSubmit);
    EXPECT_TRUE(drawn("PlaneAn1.png"));

    EXPECT_NEAR(playUntilHeard(kRing), 19.26, kSlack);
    EXPECT_NEAR(playUntilHint(), 3, kSlack);
    EXPECT_NEAR(answerAndWaitFor("R2BoardSnd4.mp3"), 38.71, kSlack);
    EXPECT_THAT(clipsOfCall(),
                ElementsAre("R2V5MainGirl1.mp3", "R2V5PhilipeNameAlice.mp3", "R2V5MainGirl2.mp3",
                            "R2V5Philipe1.mp3", "R2V5MainGirl3.mp3", "R2V5Philipe2.mp3"));
    leaveByNext();
    EXPECT_THAT(seen.scenes, ElementsAre("Photoshoot 5"));
}

TEST_F(ManagersCallTest, ThePhoneRingsUntilAnsweredAndIsThenBackOnTheTableForTheSalon) {
    chooseName(0, "Bella");
    open(SceneId::R2Story1, 11);
    playUntilHint();
    // Dropped away from her hands at (255, 405), the phone is not answered and keeps ringing.
    drag(kPhone, {600, 300});
    playUntilHint();
    EXPECT_TRUE(seen.isLooping(kRing));

    answerAndWaitFor("MainGirlSnd6.mp3");
    EXPECT_THAT(clipsOfCall(),
                ElementsAre("R2V5MainGirl1.mp3", "R2V5PhilipeNameBella.mp3", "R2V5MainGirl2.mp3",
                            "R2V11Philipe1.mp3", "R2V11MainGirl1.mp3", "R2V11Philipe2.mp3",
                            "R2V11MainGirl2.mp3"));
    EXPECT_THAT(drawn("S2Hm2Phone.png")->position(), IsAbout(kPhone));
    followHint(kPhone);
    playUntilHint();
    EXPECT_TRUE(drawn("S2Hm2Mobile1.png"));
}

}  // namespace
}  // namespace brambleden
