/*
 * Covers the sixteen legs of the second round's story, from the first walk to yoga up to the
 * beach. Tests open a single leg, follow its hints and check when and where it leaves, what it
 * saves and what she wears. The clothes are read from the slots shown on her figure, which depend
 * on what was bought and on the choice kept in DRESS_SEL. Dragged things are also let go in the
 * wrong place, to see that they return. Two long runs by the automatic player check that the legs
 * join up.
 */
#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "tests/scenes/story/story_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr Vec2 kOpenDoor{385, 675};
constexpr Vec2 kCloseDoor{268, 605};

class RoundTwoStoryTest : public StoryTest {
protected:
    // Returns at once if a scene change is already recorded, so it measures only the first
    // departure since the records were cleared.
    double playUntilLeft() {
        return playUntil([this] { return !seen.scenes.empty(); });
    }

    // The pause lets the panel react before the next tap or check. Where two taps have to come
    // close together, tapOn is used alone.
    void tapAndWait(const char* picture) {
        tapOn(picture);
        play(0.6);
    }
};

TEST_F(RoundTwoStoryTest, EachLegAsksForItsFirstTouchOnTime) {
    // Leg 7 is not in the table because it asks for no touch at all; it has a test of its own.
    const struct {
        int leg;
        double seconds;
    } kCases[] = {{1, 16.26}, {3, 16.84}, {5, 1}, {6, 10.09}, {11, 2}, {15, 13.87}, {16, 18.75}};
    for (const auto& first : kCases) {
        open(SceneId::R2Story1, first.leg);
        EXPECT_NEAR(playUntilHint(), first.seconds, kSlack) << "leg " << first.leg;
    }
}

TEST_F(RoundTwoStoryTest, ClosingTheDoorLeadsOnAndOnlyTwoHomecomingsSave) {
    // Rows without a saved list expect no save. The shift moves both door points, so on leg 16 the
    // open door is tapped at (545, 675) and the closed one at (428, 605).
    const struct {
        int leg;
        double seconds;
        const char* next;
        std::vector<std::string> saved;
        Vec2 shift;
    } kCases[] = {
        {1, 1, "YogaView 1"},
        {2, 0.5, "LoadingScreen 2", {"Round2 2"}},
        {10, 18.19, "LoadingScreen 10", {"Round2 4"}},
        {12, 2, "R2Story1 13"},
        {14, 13, "R2Story1 15"},
        {16, 2, "BeachEntry 1", {}, {160, 0}},
    };
    for (const auto& walk : kCases) {
        SCOPED_TRACE(walk.leg);
        open(SceneId::R2Story1, walk.leg);
        followHint(kOpenDoor + walk.shift);
        followHint(kCloseDoor + walk.shift);
        EXPECT_NEAR(playUntilLeft(), walk.seconds, kSlack);
        EXPECT_THAT(seen.scenes, ElementsAre(walk.next));
        EXPECT_EQ(seen.saves, walk.saved);
        EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
    }
}

TEST_F(RoundTwoStoryTest, SheGoesToYogaInHerYogaClothes) {
    // Two different figures play these legs, one seen from the front and one from the back, and
    // both must wear the yoga top in place of the dress.
    for (const auto& [leg, name] : {std::pair{1, kYogaGirl}, {2, kBackView}}) {
        open(SceneId::R2Story1, leg);
        EXPECT_THAT(figure(name)->shownSlots(), Contains("Top_y"));
        EXPECT_THAT(figure(name)->shownSlots(), Not(Contains("D_0")));
    }
}

TEST_F(RoundTwoStoryTest, TheInterviewMorningPassesWithoutATap) {
    open(SceneId::R2Story1, 7);
    play(10);
    tap(kOpenDoor);
    // The leg lasts 19.08 s from its start, and 10 s are already played. The tap on the door must
    // not shorten the rest.
    EXPECT_NEAR(playUntilLeft(), 19.08 - 10, kSlack);
    EXPECT_THAT(voices(), ElementsAre("R2DaySnd2.mp3", "R2BoardSnd11.mp3"));
    EXPECT_THAT(seen.scenes, ElementsAre("R2Story1 8"));
}

TEST_F(RoundTwoStoryTest, SixDaysFlyByBeforeTheShow) {
    open(SceneId::R2Story1, 16);
    // Six day clips, 5 to 10, have been started by now, and the message about the show replaces
    // the last day within the next 4 s.
    play(10.8);
    EXPECT_THAT(texts(), ElementsAre("Day 10"));
    play(4);
    EXPECT_THAT(texts(), ElementsAre("Be ready for glimmerfest"));
    EXPECT_THAT(voices(),
                ElementsAre("R2DaySnd5.mp3", "R2DaySnd6.mp3", "R2DaySnd7.mp3", "R2DaySnd8.mp3",
                            "R2DaySnd9.mp3", "R2DaySnd10.mp3", "R2BoardSnd16.mp3"));
}

TEST_F(RoundTwoStoryTest, AMagazineLetGoShortGlidesBackAndItsEdgeIsEnoughToHandItOver) {
    open(SceneId::R2Story1, 3);
    playUntilHint();
    const Sprite& magazine = *drawn("CmnMagazine.png");
    drag({400, 240}, {600, 500});
    // Reaches for the magazine while it glides back and moves to her hands. The catch must fail,
    // so it still ends at its own place 0.51 s later.
    down(magazine.position());
    move({255, 405});
    up();
    EXPECT_NEAR(playUntilHint(), 0.51, kSlack);
    EXPECT_THAT(magazine.position(), IsAbout(Vec2{394, 229}));

    // The finger stops 95 to the right of her hands and 75 below them, so it is the magazine's
    // edge that reaches her.
    drag({400, 240}, {350, 330}, 1);
    EXPECT_NEAR(playUntilLeft(), 8.5, kSlack);
    EXPECT_EQ(std::ranges::count(seen.sounds, "R2DoorBell1.mp3"), 2);
    EXPECT_THAT(seen.scenes, ElementsAre("R2Story1 4"));
}

TEST_F(RoundTwoStoryTest, AChitThatFallsShortOrIsInterruptedReturnsToThePostbox) {
    constexpr Vec2 kFlap{600, 185};
    open(SceneId::R2Story1, 4);
    followHint(kOpenDoor);
    followHint(kFlap);
    // First the chit is dropped short of its goal, then the back key interrupts the drag. The
    // second press of the key, after the finger is lifted, returns to the story.
    for (const bool byBackKey : {false, true}) {
        playUntilHint();
        down(kFlap);
        move({650, 600});
        // While the chit is out, the postbox is drawn with another picture, and that one must
        // change back together with the chit.
        EXPECT_TRUE(drawn("CmnPostBoxChit.png") && drawn("CmnPostBoxM1.png"));
        if (byBackKey) back();
        up();
        if (byBackKey) back();
        playUntilHint();
        EXPECT_TRUE(!drawn("CmnPostBoxChit.png") && drawn("CmnPostBoxM2.png"));
    }

    forget();
    // Now the chit reaches its goal, and the flap has to be tapped once more before the walk home
    // begins.
    drag(kFlap, {320, 425});
    followHint(kFlap);
    EXPECT_FALSE(figure(kMainGirl));
    EXPECT_NEAR(followHint(kCloseDoor), 5.5, kSlack);
    playUntilLeft();
    EXPECT_THAT(seen.scenes, ElementsAre("R2Story1 5"));
}

TEST_F(RoundTwoStoryTest, SheWearsToTheInterviewWhatSheChoseFromHerOwnThings) {
    // The numbers of an item, written one after another, name its button: {1, 2, 17} is
    // DressPnlBtn1217.png.
    for (const ShopItem item : {ShopItem{1, 2, 3}, {1, 2, 17}, {1, 6, 4}}) buy(item, 0);
    // A choice left from earlier in another place of the list, which must be back at 0 when she
    // has dressed.
    DRESS_SEL[4] = 2;
    open(SceneId::R2Story1, 8);
    play(2);
    // After 2 s the panel does not take taps yet, so the group stays closed.
    tapAndWait("DressPnlBtn21.png");
    EXPECT_FALSE(drawn("DressPnlBtn123.png"));

    playUntilDrawn("UI_Next.png");
    tapAndWait("DressPnlBtn21.png");
    // This one was not bought and is not offered.
    EXPECT_FALSE(drawn("DressPnlBtn121.png"));
    tapOn("DressPnlBtn123.png");
    forget();
    // Follows the previous choice without a pause, so only the tap is heard and no second burst.
    tapOn("DressPnlBtn1217.png");
    EXPECT_THAT(seen.sounds, ElementsAre("Tap Button.mp3")) << "one burst a second";
    tapAndWait("DressPnlBtn22.png");
    tapOn("DressPnlBtn164.png");
    // The second dress has replaced the first, 17 instead of 3, and the shoes are 4.
    EXPECT_THAT(DRESS_SEL, ElementsAre(0, 17, 4, 0, 0, 0, 0, 0));

    leaveByNext();
    EXPECT_THAT(figure(kMainGirl)->shownSlots(), testing::IsSupersetOf({"D_17", "Shoes_l_4_f"}));
    // The choice must last beyond its own leg: two legs later the figure seen from the back wears
    // the same dress and shoes.
    open(SceneId::R2Story1, 10);
    EXPECT_THAT(figure(kBackView)->shownSlots(), testing::IsSupersetOf({"D_17", "Shoes_l_4"}));
}

TEST_F(RoundTwoStoryTest, WithNothingBoughtAndTheTimeUpSheLeavesInHerOwnDress) {
    // An old choice of a dress that was not bought. When the time is up she must wear dress 0 and
    // not this one.
    DRESS_SEL[1] = 5;
    open(SceneId::R2Story1, 8);
    // The clock runs out 129.07 s after the leg opens, 8.07 before the choosing and 121 for it.
    EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 8.07 + 121, kSlack);
    playUntilHeard("R2BoardSnd13.mp3");
    leaveByNext();
    EXPECT_THAT(figure(kMainGirl)->shownSlots(), Contains("D_0"));

    followHint(kOpenDoor);
    followHint(kCloseDoor);
    leaveByNext();
    EXPECT_THAT(seen.scenes, ElementsAre("R2Story1 9", "Interview 9"));
    EXPECT_THAT(figure(kMainGirl)->shownSlots(),
                testing::IsSupersetOf({"D_0", "Shoes_l_0_f", "Shoes_r_0_f"}));
    EXPECT_THAT(figure(kMainGirl)->shownSlots(), testing::Not(Contains("D_5")));
}

TEST(RoundTwoStoryPlay, LeadsThroughEveryEventToTheBeach) {
    Playtest game({.seed = 1});
    EXPECT_TRUE(game.run(R"(set Round2 1
                            set LEVEL_NO 2
                            open R2Story1
                            auto 3000 scene BeachEntry 1)"));
    // Each leg must be entered exactly once, which rules out both a skipped leg and one played
    // again after a save.
    for (int leg = 1; leg <= 16; ++leg) {
        EXPECT_EQ(game.trace().count(format("scene R2Story1 %i", leg)), 1) << leg;
    }
    for (int stage = 2; stage <= 5; ++stage) {
        EXPECT_EQ(game.trace().count(format("saved Round2 %i", stage)), 1) << stage;
    }
    EXPECT_EQ(game.trace().count("missing"), 0);
}

// From the interview day through the salon and the shop to the beach, where the contest opens.
TEST(RoundTwoStoryPlay, LeadsFromTheInterviewDayToTheContestAtTheBeach) {
    // Two seeds, so that the run does not depend on one sequence of random choices.
    for (const unsigned seed : {1, 2}) {
        Playtest game({.seed = seed});
        // Starting at stage 3 skips the earlier story, so the name is set by hand. The run ends
        // with the save of stage 6, and stages 4 and 5 are counted below.
        EXPECT_TRUE(game.run(R"(set Round2 3
                                set LEVEL_NO 2
                                set Name0 Daisy
                                auto 3000 saved Round2 6)"));
        for (const char* scene : {"Interview 9", "SpaView2 5", "BeachEntry 2"}) {
            EXPECT_EQ(game.trace().count(format("scene %s", scene)), 1) << scene;
        }
        EXPECT_EQ(game.trace().count("saved Round2 4"), 1);
        EXPECT_EQ(game.trace().count("saved Round2 5"), 1);
        EXPECT_EQ(game.trace().count("missing"), 0);
    }
}

}  // namespace
}  // namespace brambleden
