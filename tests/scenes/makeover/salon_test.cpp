/*
 * Plays the salon scenes with simulated fingers and checks what is drawn, heard and looped. The
 * fixture's tests open a scene at a given stage, wait for the hint, press on the tool that lies
 * there, rub it over places on the picture and let go. Tools come due in a fixed order, so a later
 * tool can be reached only by using the earlier ones first. The last two tests run outside the
 * fixture: they drive a whole Playtest by script or frame by frame, and read its trace and the
 * sprites on show.
 */
#include <algorithm>
#include <set>

#include "app/kit/rub_meter.h"
#include "tests/support/game_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr Vec2 kFace{381, 676};

class SalonTest : public GameTest {
protected:
    int timesHeard(const char* sound) const { return std::ranges::count(seen.sounds, sound); }
    // Needs the ring on stage, as the pointer is used without a null check; the cast also relies
    // on that picture being a RubMeter.
    double ring() const { return static_cast<RubMeter*>(drawn("CmnProgB.png"))->percentage(); }
    // A picture that isn't drawn gives 0, the same as one that is fully transparent, so only a
    // result above 0 proves that it is there.
    int opacityOf(const char* picture) const {
        return drawn(picture) ? drawn(picture)->opacity() : 0;
    }

    // Waits for the hint, and takes the tool that lies there.
    void take(Vec2 place) {
        // A tool can be taken only while it is due, so the press waits for the hint, for 20
        // seconds at the most.
        playUntil([this] { return hint().has_value(); }, 20);
        down(place);
        // A hint that is still there means the press missed. ASSERT_FALSE leaves only this helper,
        // so the calling test runs on after the failure.
        ASSERT_FALSE(hint()) << "no tool was taken";
    }

    void rub(Vec2 finger, int moves) {
        // The finger swings between x and x + 1, so each move differs from the one before while
        // staying on the same spot.
        for (int i = 0; i < moves; ++i) move(finger + Vec2{i % 2, 0});
    }

    // One press serves all the places: the tool isn't let go between them. Four places at 60 moves
    // each make 240 moves in a single hold.
    void use(Vec2 place, std::initializer_list<Vec2> fingers, int movesEach) {
        take(place);
        for (const Vec2 finger : fingers) rub(finger, movesEach);
        up();
    }

    // Works through the steps that come before the cream, in the order in which the scene hands
    // out their tools. Changing the order would leave take() pressing on a tool that isn't due.
    void reachTheCream() {
        open(SceneId::SpaView, 2);
        use({142, 140}, {{435, 520}, {470, 520}, {340, 520}, {305, 520}}, 60);
        use({408, 162}, {{446, 665}}, 1);
        use({408, 162}, {{313, 665}}, 1);
        use({646, 145}, {{430, 497}, {323, 533}, {391, 656}}, 1);
    }
};

TEST_F(SalonTest, TheReceptionSpeaksInTurnAndLeadsToFaceCare) {
    // The chosen name decides one of the spoken lines, MainGirlGracie.mp3 in the list below.
    chooseName(0, "Gracie");
    open(SceneId::SpaView, 1);
    playUntil([this] { return RSCENENO == 2; }, 40);

    // The Zoom sounds are dropped so that the exact list holds just the footsteps and the spoken
    // lines, whose order is what matters.
    std::erase_if(seen.sounds, [](const std::string& name) { return name.starts_with("Zoom"); });
    EXPECT_THAT(seen.sounds,
                ElementsAre("Footsteps.mp3", "SlnGirlSnd4.mp3", "MainGirlSnd12.mp3",
                            "SlnGirlSnd5.mp3", "MainGirlGracie.mp3", "MainGirlSnd13.mp3",
                            "SlnGirlSnd6.mp3", "MainGirlSnd14.mp3"));
    EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
    playUntilDrawn("SpaChar.png", 1);
}

TEST_F(SalonTest, OnlyTheToolThatIsDueCanBeTakenAndTweezersPluckOneHairAtATime) {
    open(SceneId::SpaView, 2);
    play(2);
    // This is the tool that reachTheCream() takes last, while the one at 142, 140 is due first. No
    // button sound means the tap was ignored.
    tap({646, 145});
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0);

    take({142, 140});
    // Eight moves on one spot give a single pluck and four more give the second, so the sound
    // follows the rubbing and not each move.
    rub({450, 520}, 8);
    EXPECT_EQ(timesHeard("SpaTwizzerSnd.mp3"), 1);
    rub({450, 520}, 4);
    EXPECT_EQ(timesHeard("SpaTwizzerSnd.mp3"), 2);
}

TEST_F(SalonTest, ABrushPutDownHalfWayGoesOnWhereItStopped) {
    reachTheCream();
    const Vec2 brush{305, 170};
    // The finger goes 175 below kFace, to 381, 501, when it rubs her face with the brush.
    const Vec2 finger = kFace - Vec2{0, 175};
    take(brush);
    // Moves out here must not count. The ring shows 40 after the 50 moves on the face alone, which
    // is 0.8 a move, so 125 moves fill it.
    rub({700, 100}, 10);
    rub(finger, 50);
    EXPECT_TRUE(seen.isLooping("SpaCreamRubSnd.mp3"));
    up();
    EXPECT_FALSE(seen.isLooping("SpaCreamRubSnd.mp3"));
    EXPECT_NEAR(ring(), 40, 0.01);

    take(brush);
    // With the 50 from before this makes 124 moves, and the mask gains 2 a move: 248. The next
    // move is the 125th and ends the step, which sets the mask to 255 instead of 250 and stops the
    // sound.
    rub(finger, 74);
    EXPECT_EQ(opacityOf("SpaFaceMask.png"), 248);
    EXPECT_TRUE(seen.isLooping("SpaCreamRubSnd.mp3"));
    move(finger);
    EXPECT_EQ(opacityOf("SpaFaceMask.png"), 255);
    EXPECT_FALSE(seen.isLooping("SpaCreamRubSnd.mp3"));
}

TEST_F(SalonTest, ASliceBetweenHerEyesCoversOnlyOneAndTheShowerLeavesHerClean) {
    reachTheCream();
    use({305, 170}, {kFace - Vec2{0, 175}}, 125);
    // Two moves on the same spot give a slice that has just been laid a chance to act again. That
    // would show as an extra sound in the count below.
    use({572, 150}, {{375, 695}}, 2);
    use({572, 150}, {{300, 696}}, 2);
    EXPECT_EQ(timesHeard("SpaApplySnd.mp3"), 3);
    use({572, 150}, {{441, 694}}, 1);

    // Subtracting a negative x moves the finger to the right: 381 + 75 and 676 - 225 give 456,
    // 451.
    const Vec2 finger = kFace - Vec2{-75, 225};
    take({181, 154});
    // The dust is still at 50 when the shower is taken, so its absence below is the work of the 46
    // moves.
    EXPECT_EQ(opacityOf("SpaCharDust.png"), 50);
    rub(finger, 46);
    for (const char* gone : {"SpaCharDust.png", "SpaPimple2.png", "SpaEyeMask.png",
                             "SpaFaceMask.png", "SpaCacumberU.png", "SpaEyeBrowF1.png"}) {
        EXPECT_FALSE(drawn(gone)) << gone;
    }
}

TEST_F(SalonTest, AWashEndsOnlyWhenBothLimbsHaveHadTheirShare) {
    open(SceneId::SpaView2, 3);
    // One limb can fill no more than half of the ring. Seventy moves are more than its share,
    // since 50 are enough for the other limb below, yet the ring stops at 50.
    use({105, 130}, {{484, 526}}, 70);
    EXPECT_NEAR(ring(), 50, 0.01);
    play(0.55 + 0.9);
    // The limbs lie 200 apart, so the hint has gone from the finished one at x 484 to the one at x
    // 284 that is still due.
    EXPECT_THAT(*hint(), IsAbout(Vec2(284, 526)));
    EXPECT_FALSE(drawn("BodyToolTick.png"));

    use({105, 130}, {{284, 526}}, 50);
    playUntilDrawn("BodyToolTick.png", 1);
    EXPECT_EQ(opacityOf("Body1Bubble.png"), 255);
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55);

    take({290, 130});
    // The finger goes far up the screen, but the shower is held back at a height of 895.
    move({400, 1000});
    EXPECT_EQ(drawn("SpaShowerU.png")->position().y, 895);
}

// The dust of the limb drawn last, the mirrored one on the left, is the one that is read.
TEST_F(SalonTest, ATowelPutDownHalfWayGoesOnFromTheDustItLeft) {
    open(SceneId::SpaView2, 3);
    // Sixty moves a limb are more than the 50 that finish one, so washing and showering are both
    // over before the towel is due.
    use({105, 130}, {{484, 526}, {284, 526}}, 60);
    use({290, 130}, {{559, 301}, {359, 301}}, 60);

    take({475, 130});
    // Each move takes 1 off the dust, so 20 moves leave 35 of the 55.
    rub({284, 526}, 20);
    up();
    EXPECT_FALSE(seen.isLooping("SpaTowelRubSnd.mp3"));
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55 - 20);
    play(0.55 + 0.9);
    // The hint points to the untouched limb, but the half-dried one can still be rubbed first, as
    // the next moves do.
    EXPECT_THAT(*hint(), IsAbout(Vec2(484, 526)));

    take({475, 130});
    EXPECT_NEAR(ring(), 20, 0.01);
    // Moves 21 to 49 bring the dust down to 6 with the towel still sounding. The 50th finishes the
    // limb and its dust goes, so the picture that is read next is the other limb's, still at 55.
    rub({284, 526}, 29);
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55 - 49);
    EXPECT_TRUE(seen.isLooping("SpaTowelRubSnd.mp3"));
    rub({284, 526}, 1);
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55) << "only the other one's is left";
    EXPECT_NEAR(ring(), 50, 0.01);
}

TEST_F(SalonTest, TheLeaveDialogPutsTheToolInHandBack) {
    open(SceneId::SpaView2, 4);
    take({105, 130});
    rub({242, 528}, 10);
    // The first back key opens the dialog while the tool is held, the finger is lifted under it,
    // and the second closes it again. The returning hint shows that the tool has to be taken anew.
    back();
    up();
    back();
    play(0.6);
    EXPECT_FALSE(seen.isLooping("SpaCreamRubSnd.mp3"));
    EXPECT_FALSE(drawn("BodyToolU1.png"));
    EXPECT_TRUE(hint());
}

TEST_F(SalonTest, SheWalksOutIntoTheStory) {
    open(SceneId::SpaView2, 5);
    EXPECT_NEAR(playUntil([this] { return !seen.scenes.empty(); }), 10, 0.1);
    EXPECT_FALSE(seen.isLooping("Footsteps.mp3"));
    // The stage number alone is checked here, not the name of the scene that it belongs to.
    EXPECT_THAT(seen.scenes, ElementsAre(testing::EndsWith(" 14")));
}

// Each script lets the autoplayer run until the trace shows the scene that should follow, within
// 120 seconds. Rewards are counted by their coin sound, so a step that pays twice or not at all
// changes the number.
TEST(SalonPlaytest, EveryTreatmentCanBeFinishedAndPaysForEachStep) {
    const struct {
        const char* script;
        int rewards;
    } treatments[] = {{"set RSCENENO 2\n open SpaView\n auto 120 scene R1Story2 1", 9},
                      {"set RSCENENO 2\n open SpaView2\n auto 120 scene SpaView2 3", 9},
                      {"set RSCENENO 3\n open SpaView2\n auto 120 scene SpaView2 4", 9},
                      {"set RSCENENO 4\n open SpaView2\n auto 120 scene SpaView2 5", 8}};
    for (const auto& [script, rewards] : treatments) {
        SCOPED_TRACE(script);
        Playtest game({.seed = 1});
        EXPECT_TRUE(game.run(script));
        EXPECT_EQ(game.trace().count("sound CoinParSnd.mp3"), rewards);
        EXPECT_EQ(game.trace().count("missing"), 0);
    }
}

// Pointwise hands over pairs, so arg is a tuple of the actual and the expected place. Distances
// below 0.01 pass, as the positions are computed.
MATCHER(AtOnePlace, "") {
    return (std::get<0>(arg) - std::get<1>(arg)).length() < 0.01;
}

// Where the old polish is still on, nail by nail, the first limb first. The rough edges that the
// file takes off have longer names; the polish that flies off a nail is gone within half a second.
std::vector<Vec2> unpaintedNails(const std::string& limb) {
    std::vector<Vec2> places;
    for (const Seen& nail : Glance::take().sprites(limb + "Nail*.png")) {
        // For Body1 the length must be 14, as in Body1Nail1.png; Body1NailD1.png has 15 and is
        // left out.
        if (nail.name.size() == limb.size() + 9) places.push_back(nail.position);
    }
    return places;
}

TEST(SalonPlaytest, TheNailsArePaintedInTurnATapAtATimeAndOnlyTheFeetAreFiled) {
    const struct {
        int leg;
        const char* limb;
        int stepsBeforePolish;
        bool isFiled;
    } kLegs[] = {{3, "Body1", 7, true}, {4, "Body2", 6, false}};
    for (const auto& leg : kLegs) {
        SCOPED_TRACE(leg.limb);
        // Declared before the game because the frame callback writes to it by reference, so it has
        // to outlive the game.
        std::set<std::string> filing;
        // Looks at each frame, as the file and the rough edges are gone again by the time the
        // steps have been played.
        Playtest game({.afterFrame = [&](Engine&) {
            const Glance glance = Glance::take();
            for (const char* part : {"BodyToolP5.png", "BodyToolU5*", "*NailD*"}) {
                for (const Seen& thing : glance.sprites(part)) filing.insert(thing.name);
            }
        }});
        const auto waitForHint = [&] {
            for (int frames = 0; !Glance::take().sprite("Indication.png"); ++frames) {
                // Leaves the lambda only, after 120 frames without a hint; the test itself goes
                // on.
                ASSERT_LT(frames, 120);
                game.frame();
            }
        };
        // A frame follows both the press and the release, so the game sees them as two events.
        const auto tap = [&](Vec2 point) {
            game.touchDown(point);
            game.frame();
            game.touchUp();
            game.frame();
        };
        const auto brush = [] { return Glance::take().sprite("BodyToolU6*").value().centre(); };

        ASSERT_TRUE(game.run(format("set RSCENENO %i\n open SpaView2", leg.leg)));
        for (int step = 1; step <= leg.stepsBeforePolish; ++step) {
            // Each call plays on to the next reward, so the loop ends when the step before the
            // polish has paid.
            ASSERT_TRUE(game.autoplayer().playUntil("sound CoinParSnd.mp3", 60)) << step;
        }
        if (leg.isFiled) {
            EXPECT_THAT(filing, testing::IsSupersetOf(
                                    {"BodyToolP5.png", "BodyToolU51.png", "Body1NailD1.png"}));
        } else {
            EXPECT_THAT(filing, IsEmpty());
        }

        // The brush is carried to the first nail. Its bristles are 25 and 60 beyond the finger.
        waitForHint();
        const std::vector<Vec2> nails = unpaintedNails(leg.limb);
        ASSERT_EQ(nails.size(), 10u);
        const Vec2 polish = Glance::take().sprite("BodyToolP6.png")->centre();
        game.touchDown(polish);
        for (int move = 1; move <= 20; ++move) {
            // Move 10 is halfway and move 20 is exactly on the target. Dividing by 20 as an
            // integer would keep the brush at the polish until the last move.
            game.touchMove(mix(polish, nails[0] - Vec2{25, 60}, move / 20.0));
            game.frame();
        }
        game.touchUp();

        for (std::size_t painted = 1; painted <= nails.size(); ++painted) {
            SCOPED_TRACE(painted);
            waitForHint();
            // Taps are counted from this trace line on, so those for earlier nails don't add to
            // the count of 1.
            const std::size_t linesBefore = game.trace().lines().size();
            const Vec2 resting = brush();
            tap(resting);
            game.wait(0.5);
            const Vec2 moving = brush();
            EXPECT_GT((moving - resting).length(), 1);
            // The first tap has set the brush moving; this one lands on it before it has finished
            // and must do nothing, so a single button sound is heard.
            tap(moving);
            game.wait(0.6);
            EXPECT_EQ(game.trace().count("sound Tap Button.mp3", linesBefore), 1);
            // The nails still unpainted must be the tail of the first list, in order: after 3
            // rounds the last 7, after 10 none.
            EXPECT_THAT(unpaintedNails(leg.limb),
                        testing::Pointwise(AtOnePlace(),
                                           std::vector(nails.begin() + painted, nails.end())));
        }
    }
}

}  // namespace
}  // namespace brambleden
