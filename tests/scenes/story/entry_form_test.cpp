#include "tests/scenes/story/story_test.h"

namespace brambleden {
namespace {

constexpr Vec2 kFirstName{235, 685};
constexpr Vec2 kLastName{530, 685};
constexpr Vec2 kAge{234, 570};
constexpr Vec2 kCollege{384, 260};
constexpr char kSubmit[] = "S1Clg3SubmitBtn.png";

constexpr Vec2 row(Vec2 picker, int index) {
    return picker - Vec2{0, 30 * (index + 1)};
}

class EntryFormTest : public StoryTest {
protected:
    void reachTablet() {
        open(SceneId::R1Story1, 3);
        followHint({50, 700});
        followHint({245, 875});
        playUntilHint();
    }

    void openForm() {
        reachTablet();
        followHint({290, 435});
        play(1);
    }

    void choose(Vec2 picker, int index) {
        tap(picker);
        tap(row(picker, index));
    }

    void write(Vec2 box, const char* text) {
        tap(box);
        engine->typeText(text);
        play(0.1);
    }

    void complete() {
        choose(kFirstName, 2);
        choose(kLastName, 4);
        write(kCollege, "é");
    }

    bool canSubmit() const { return drawn(kSubmit)->opacity() == 255; }
};

TEST_F(EntryFormTest, SubmitNeedsBothNamesAndTheCollege) {
    openForm();
    choose(kFirstName, 2);
    write(kCollege, "é");
    EXPECT_FALSE(canSubmit());
    choose(kLastName, 4);
    play(0.1);
    EXPECT_TRUE(canSubmit());

    tap(kCollege);
    engine->keyReleased(Key::Backspace);
    play(0.1);
    EXPECT_FALSE(canSubmit());
    tapOn(kSubmit);
    play(2);
    EXPECT_TRUE(drawn("S1Clg3Tablet.png"));
}

TEST_F(EntryFormTest, SubmitShowsTheNamesAndClosesTheBoxes) {
    openForm();
    complete();
    write(kAge, "x193");
    forget();
    tapOn(kSubmit);
    tapOn(kSubmit);
    write(kCollege, "more");

    EXPECT_THAT(seen.sounds, ElementsAre("Other button.mp3"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Gracie", "Smith", "19", "é"}));
    EXPECT_EQ(firstName(), "Gracie");
    EXPECT_THAT(seen.saves, IsEmpty());
    EXPECT_NEAR(playUntilHeard("MainGirlSnd4.mp3"), 2.3, kSlack);
}

TEST_F(EntryFormTest, SubmittingJustAfterASecondTapOnTheTabletLeavesNoPickerBehind) {
    openForm();
    complete();
    forget();
    tap({290, 410});
    play(0.1);
    EXPECT_THAT(seen.sounds, ElementsAre("Tap Button.mp3", "ZoomIn2.mp3"));
    tapOn(kSubmit);
    play(2);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(EntryFormTest, APickerOpensWhereItIsDrawnInEveryLayout) {
    for (const int banner : {0, 150}) {
        seen.bannerHeight = banner;
        openForm();
        tap(kFirstName - Vec2{0, 80});
        EXPECT_THAT(texts(), Not(Contains("Daisy")));
        tap(kFirstName + Vec2{98, 13});
        EXPECT_THAT(texts(), Contains("Daisy"));
    }
}

TEST_F(EntryFormTest, AnOpenPickerStaysForATapOnItsBoxAndClosesForOneElsewhere) {
    openForm();
    tap(kFirstName);
    tap(kFirstName);
    EXPECT_THAT(texts(), Contains("Bella"));
    tap(kLastName);
    EXPECT_THAT(texts(), Not(Contains("Bella")));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Select FirstName", "Smith"}));
    EXPECT_EQ(CharName[0], "");
}

TEST_F(EntryFormTest, HiddenPickersAndBoxesTakeNoTouches) {
    reachTablet();
    choose(kFirstName, 0);
    tap(kCollege);
    EXPECT_EQ(CharName[0], "");
    EXPECT_FALSE(seen.textInput);
    followHint({290, 435});
    play(1);
    EXPECT_THAT(texts(), Not(Contains("Daisy")));
}

}  // namespace
}  // namespace brambleden
