#include <algorithm>

#include "app/kit/rub_meter.h"
#include "tests/support/game_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr Vec2 kFace{381, 676};

class SalonTest : public GameTest {
protected:
    int timesHeard(const char* sound) const { return std::ranges::count(seen.sounds, sound); }
    double ring() const { return static_cast<RubMeter*>(drawn("CmnProgB.png"))->percentage(); }
    int opacityOf(const char* picture) const {
        return drawn(picture) ? drawn(picture)->opacity() : 0;
    }

    // Waits for the hint, and takes the tool that lies there.
    void take(Vec2 place) {
        playUntil([this] { return hint().has_value(); }, 20);
        down(place);
        ASSERT_FALSE(hint()) << "no tool was taken";
    }

    void rub(Vec2 finger, int moves) {
        for (int i = 0; i < moves; ++i) move(finger + Vec2{i % 2, 0});
    }

    void use(Vec2 place, std::initializer_list<Vec2> fingers, int movesEach) {
        take(place);
        for (const Vec2 finger : fingers) rub(finger, movesEach);
        up();
    }

    void reachTheCream() {
        open(SceneId::SpaView, 2);
        use({142, 140}, {{435, 520}, {470, 520}, {340, 520}, {305, 520}}, 60);
        use({408, 162}, {{446, 665}}, 1);
        use({408, 162}, {{313, 665}}, 1);
        use({646, 145}, {{430, 497}, {323, 533}, {391, 656}}, 1);
    }
};

TEST_F(SalonTest, TheReceptionSpeaksInTurnAndLeadsToFaceCare) {
    chooseName(0, "Gracie");
    open(SceneId::SpaView, 1);
    playUntil([this] { return RSCENENO == 2; }, 40);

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
    tap({646, 145});
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0);

    take({142, 140});
    rub({450, 520}, 8);
    EXPECT_EQ(timesHeard("SpaTwizzerSnd.mp3"), 1);
    rub({450, 520}, 4);
    EXPECT_EQ(timesHeard("SpaTwizzerSnd.mp3"), 2);
}

TEST_F(SalonTest, ABrushPutDownHalfWayGoesOnWhereItStopped) {
    reachTheCream();
    const Vec2 brush{305, 170};
    const Vec2 finger = kFace - Vec2{0, 175};
    take(brush);
    rub({700, 100}, 10);
    rub(finger, 50);
    EXPECT_TRUE(seen.isLooping("SpaCreamRubSnd.mp3"));
    up();
    EXPECT_FALSE(seen.isLooping("SpaCreamRubSnd.mp3"));
    EXPECT_NEAR(ring(), 40, 0.01);

    take(brush);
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
    use({572, 150}, {{375, 695}}, 2);
    use({572, 150}, {{300, 696}}, 2);
    EXPECT_EQ(timesHeard("SpaApplySnd.mp3"), 3);
    use({572, 150}, {{441, 694}}, 1);

    const Vec2 finger = kFace - Vec2{-75, 225};
    take({181, 154});
    EXPECT_EQ(opacityOf("SpaCharDust.png"), 50);
    rub(finger, 46);
    for (const char* gone : {"SpaCharDust.png", "SpaPimple2.png", "SpaEyeMask.png",
                             "SpaFaceMask.png", "SpaCacumberU.png", "SpaEyeBrowF1.png"}) {
        EXPECT_FALSE(drawn(gone)) << gone;
    }
}

TEST_F(SalonTest, AWashEndsOnlyWhenBothLimbsHaveHadTheirShare) {
    open(SceneId::SpaView2, 3);
    use({105, 130}, {{484, 526}}, 70);
    EXPECT_NEAR(ring(), 50, 0.01);
    play(0.55 + 0.9);
    EXPECT_THAT(*hint(), IsAbout(Vec2(284, 526)));
    EXPECT_FALSE(drawn("BodyToolTick.png"));

    use({105, 130}, {{284, 526}}, 50);
    playUntilDrawn("BodyToolTick.png", 1);
    EXPECT_EQ(opacityOf("Body1Bubble.png"), 255);
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55);

    take({290, 130});
    move({400, 1000});
    EXPECT_EQ(drawn("SpaShowerU.png")->position().y, 895);
}

// The dust of the limb drawn last, the mirrored one on the left, is the one that is read.
TEST_F(SalonTest, ATowelPutDownHalfWayGoesOnFromTheDustItLeft) {
    open(SceneId::SpaView2, 3);
    use({105, 130}, {{484, 526}, {284, 526}}, 60);
    use({290, 130}, {{559, 301}, {359, 301}}, 60);

    take({475, 130});
    rub({284, 526}, 20);
    up();
    EXPECT_FALSE(seen.isLooping("SpaTowelRubSnd.mp3"));
    EXPECT_EQ(opacityOf("Body1Dust.png"), 55 - 20);
    play(0.55 + 0.9);
    EXPECT_THAT(*hint(), IsAbout(Vec2(484, 526)));

    take({475, 130});
    EXPECT_NEAR(ring(), 20, 0.01);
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
    EXPECT_THAT(seen.scenes, ElementsAre(testing::EndsWith(" 14")));
}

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

}  // namespace
}  // namespace brambleden
