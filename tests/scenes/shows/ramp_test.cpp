/*
 * Plays the ramp shows: nine taps lead the heroine through her poses, then a verdict brings either
 * prizes on a plate or a fail popup. Prizes are dragged from the plate to the right place on her
 * figure, one after another, and the popup's button saves and leads on. A full outfit still leaves
 * the result to chance, so tests that need a win or a loss repeat the show until they get it. The
 * tests read the figure's animation and slots, the saves and the next scene.
 */
#include "app/look/slots.h"
#include "engine/files.h"
#include "engine/skeleton/figure.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

using testing::IsSupersetOf;

constexpr Vec2 kPlate{140, 360};
constexpr Vec2 kHead{378, 737};
constexpr Vec2 kHand{454, 417};
constexpr Vec2 kChest{378, 496};
constexpr Vec2 kBesideHer{700, 600};

class RampTest : public GameTest {
protected:
    // The name has to be stored before a show opens, as it decides which sound files name her.
    RampTest() { store().setString("Name0", "Alice"); }

    void answer(const std::string& button) {
        playUntilDrawn(button);
        play(0.6);
        tapOn(button);
    }

    double awaitHint() {
        return playUntil([&] { return hint().has_value(); });
    }

    // Confirms the rules and taps nine times where the hint points. Each tap waits for its own
    // hint, since a pose has to finish before the next can start.
    void takeHerTurn() {
        answer("HTPOk.png");
        for (int taps = 0; taps < 9; ++taps) {
            awaitHint();
            tap(*hint());
        }
    }

    // Needs the heroine on stage, and counts a slot as worn only when it is fully opaque.
    bool wears(const char* slot) const { return figure(kMainGirl)->slotAlpha(slot) == 1; }
};

TEST_F(RampTest, PosesNeedATapOnHerButTheLastTapMayLandAnywhere) {
    open(SceneId::RampWalk22);
    answer("HTPOk.png");
    awaitHint();
    const struct {
        const char* animation;
        double untilNextHint;
    } kTaps[] = {{"Pose_1_s_1", 3},    {"Pose_1_s_3", 3}, {"Pose_2_s_1", 3}, {"Pose_2_s_3", 3},
                 {"Pose_2_s_5", 8.33}, {"Pose_3_s_1", 3}, {"Pose_3_s_3", 3}, {"Pose_3_s_5", 3}};
    bool atTheHand = true;
    for (const auto& [animation, untilNextHint] : kTaps) {
        // A tap beside her leaves the hint up and changes nothing.
        tap(kBesideHer);
        ASSERT_TRUE(hint());
        // Where the hand points, or on her hips, well away from the hand.
        const Vec2 feet = figure(kMainGirl)->position();
        // Taps fall in turn on the hand and halfway between it and her feet, so her whole figure
        // is tried and not just the spot that is pointed at.
        const Vec2 onHer = atTheHand ? *hint() : mix(feet, *hint(), 0.5);
        atTheHand = !atTheHand;
        tap(onHer);
        // The second tap comes during the pose and must not start the next one, which the
        // animation's name would show.
        tap(onHer);
        EXPECT_EQ(figure(kMainGirl)->currentAnimation(), animation);
        EXPECT_NEAR(awaitHint(), untilNextHint, 0.15);
    }
    // The ninth and last tap is taken even beside her: she gives way to the figure seen from
    // behind.
    tap(kBesideHer);
    EXPECT_FALSE(figure(kMainGirl));
    EXPECT_TRUE(figure(kBackView));
    // The stretches still to come add up to 67 seconds.
    EXPECT_NEAR(playUntilHeard("R2BoardSnd31.mp3"), 17 + 33 + 15 + 2, 0.2);
}

TEST_F(RampTest, TheWinnerOfRoundOneGetsCertificateAndSashAndOpensRoundTwo) {
    saveStage(1, 5);
    DRESS_SEL[2] = DRESS_SEL[6] = 1;
    // Even a full outfit can lose, so up to ten shows are played until her name is announced as
    // the winner's.
    for (int attempt = 0; std::ranges::count(seen.sounds, "AnchorSnd5Alice.mp3") == 0; ++attempt) {
        ASSERT_LT(attempt, 10);
        open(SceneId::RampWalk);
        takeHerTurn();
        playUntilHeard("AnchorSnd4_1.mp3");
        // Leaves time for the verdict to be spoken before the loop looks for it.
        play(14);
    }
    EXPECT_THAT(seen.sounds, IsSupersetOf({"AnchorSnd1.mp3", "AnchorSnd2.mp3", "MainGirlAlice.mp3",
                                           "MainGirlSnd16.mp3", "AnchorSnd3.mp3"}));
    awaitHint();
    // Round one has no crown on its plate, so the first prize goes to her hand.
    EXPECT_FALSE(drawn("CmnPlateIn4.png"));
    drag(kPlate, kHand);
    awaitHint();
    // A kill just after round one's restart was written must not lose the opening of round two.
    std::string saveWhenRoundOneRestarted;
    seen.whenSaved = [&] {
        if (seen.saves.back() == "Round1 1") {
            // Reads the file at the very moment round one's restart has been saved. It must
            // already hold round two as open.
            saveWhenRoundOneRestarted = readWholeFile(*files().writablePath("save.json")).value();
        }
    };
    drag(kPlate, kChest);
    // Placing the last prize is not enough; round two stays locked until the popup's button is
    // tapped.
    EXPECT_EQ(RoundStage(2), kLockedRound);

    answer("CompPopNxt.png");
    EXPECT_TRUE(wears("certificate") && wears("banner_front_1") && !wears("crown-girl"));
    play(0.6);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_THAT(saveWhenRoundOneRestarted, testing::HasSubstr(R"("Round2": 1)"));
    // Starts again from what was saved, so the stages below come from the file and not from
    // memory.
    relaunch();
    EXPECT_EQ(RoundStage(1), 1);
    EXPECT_EQ(RoundStage(2), 1);
}

TEST_F(RampTest, PrizesComeInOrderAndOneThatIsDroppedReturnsToThePlate) {
    SelDressCode = 1;
    open(SceneId::RampWalk22);
    takeHerTurn();
    awaitHint();

    // A drag that doesn't begin at the plate takes no prize, and the hint stays.
    drag(kBesideHer, kHead);
    EXPECT_TRUE(hint());
    // The crown is due first and belongs on her head. Dropped on her hand it isn't worn, and goes
    // back to being a child of the plate.
    drag(kPlate, kHand);
    awaitHint();
    EXPECT_FALSE(wears("crown-girl") || wears("certificate"));
    EXPECT_EQ(drawn("CmnPlateIn4.png")->parent(), drawn("CmnPlate.png"));

    // The order in which the plate offers the prizes: crown, certificate, then sash. Each gets 0.6
    // seconds to settle in its slot.
    for (const auto& [target, slot] :
         {std::pair{kHead, "crown-girl"}, {kHand, "certificate"}, {kChest, "banner_back_2"}}) {
        awaitHint();
        drag(kPlate, target);
        play(0.6);
        EXPECT_TRUE(wears(slot)) << slot;
    }
    // The prizes have been given out, so a tap on the plate must not disturb the way to the popup.
    tap(kPlate);
    answer("CompPopNxt.png");
    EXPECT_EQ(RoundStage(2), 8);
    play(0.6);
    EXPECT_EQ(sceneName(), "LoadingScreen");
}

TEST_F(RampTest, WithoutSandalsOrAgainstTheThemeTheRivalIsNamedAndNothingIsSaved) {
    const struct {
        SceneId show;
        int rival;
        const char* verdict;
    } kLosses[] = {{SceneId::RampWalk, 2, "AnchorSnd5Lizza.mp3"},
                   {SceneId::RampWalk22, 3, "R2Ramp2AnchorNameAnna.mp3"}};
    for (const auto& loss : kLosses) {
        DRESS_SEL[2] = 4;
        // The rival is set beforehand, and decides both the picture in the score popup and the
        // name in the verdict.
        OTHERGIRL = loss.rival;
        open(loss.show);
        takeHerTurn();
        playUntilDrawn(format("ScorePopChar%i.png", loss.rival));
        playUntilHeard(loss.verdict);
        MakeUpRedir = 2;
        answer("FailedPopLvl.png");
        EXPECT_TRUE(drawn("FailedPop1.png"));
        EXPECT_EQ(figure(kMainGirl)->currentAnimation(), "Fail_s_2");
        // Other things may be saved, but no stage of either round.
        EXPECT_THAT(seen.saves, Not(Contains(testing::StartsWith("Round"))));
        play(0.6);
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_EQ(MakeUpRedir, 1);
    }
}

TEST_F(RampTest, EitherFailButtonLeadsOnFromALossInOrOutOfAnOutfit) {
    const struct {
        int sandals;
        const char* button;
        const char* picture;
        const char* leadsTo;
    } kRoads[] = {{0, "FailedPopRep.png", "FailedPop1.png", "LoadingScreen"},
                  {1, "FailedPopLvl.png", "FailedPop2.png", "LevelScreen"},
                  {1, "FailedPopRep.png", "FailedPop2.png", "LoadingScreen"}};
    // Carried on from one road to the next, so no seed is played twice and the limit of 30 covers
    // the three roads together.
    std::uint32_t seed = 1;
    for (const auto& road : kRoads) {
        // A dressed heroine usually wins, so she may need a few shows to lose one.
        for (bool lost = false; !lost; ++seed) {
            ASSERT_LT(seed, 30);
            // Each launch starts afresh, so the name, stage, redirect and outfit are set again
            // before the show.
            relaunch(seed);
            store().setString("Name0", "Alice");
            saveStage(1, 5);
            MakeUpRedir = 2;
            DRESS_SEL[2] = 1;
            // Without sandals the first road is lost by the outfit; the other two are dressed and
            // need a loss by chance.
            DRESS_SEL[6] = road.sandals;
            open(SceneId::RampWalk);
            takeHerTurn();
            // A plate means that she has won and the loop goes on to the next seed; the fail
            // picture ends it.
            playUntil([&] { return drawn("CmnPlate.png") || drawn(road.picture); });
            lost = drawn(road.picture) != nullptr;
        }
        answer(road.button);
        // The redirect goes from 2 to 1 by the level button alone.
        EXPECT_EQ(MakeUpRedir, road.leadsTo == std::string("LevelScreen") ? 1 : 2);
        EXPECT_THAT(seen.saves, Not(Contains(testing::StartsWith("Round"))));
        play(0.6);
        EXPECT_EQ(sceneName(), road.leadsTo);
    }
}

}  // namespace
}  // namespace brambleden
