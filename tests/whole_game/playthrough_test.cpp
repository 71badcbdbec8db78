// The autoplayer plays the whole game, by touch alone.
#include "engine/text.h"
#include "scenes/scene_table.h"
#include "tests/support/whole_game.h"

namespace brambleden {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

struct Phone {
    std::uint32_t seed;
    int bannerHeight = 0;
};

// GoogleTest finds this function by its name when it prints a parameter; Phone{4, 150} reads
// Seed4Banner150.
void PrintTo(const Phone& phone, std::ostream* out) {
    *out << "Seed" << phone.seed << "Banner" << phone.bannerHeight;
}

using Playthrough = testing::TestWithParam<Phone>;

TEST_P(Playthrough, LeadsFromAnEmptySaveThroughEverySceneToTheMagazineCover) {
    Playtest game({.seed = GetParam().seed, .bannerHeight = GetParam().bannerHeight});
    ASSERT_TRUE(finishesBothRounds(game));
    game.wait(2);

    // A finished round stands at stage 1 again, and finishing the second doesn't open the third.
    EXPECT_EQ(RoundStage(1), 1);
    EXPECT_EQ(RoundStage(2), 1);
    EXPECT_EQ(RoundStage(3), kLockedRound);
    EXPECT_THAT(traced(game, "missing"), IsEmpty());
    EXPECT_THAT(game.trace().troubles(), IsEmpty());
    EXPECT_THAT(game.trace().loops(), ElementsAre("BGMusic.mp3"));
    for (const SceneEntry& scene : sceneTable()) {
        if (scene.id == SceneId::Ad_Popup) continue;
        // The tab marks the end of the name, so that a visit to Photoshoot2 can't pass for one to
        // Photoshoot.
        EXPECT_THAT(traced(game, "scene"), Contains(StartsWith(format("%s\t", scene.className))));
    }
}

// From the makeup before the dance to the crown: she has to buy what she wears.
TEST(RoundOnesContest, IsWonByTouchAndOpensRoundTwoForGood) {
    Playtest game({.seed = 3});
    openStage(game, {1, 4});
    ASSERT_TRUE(finishesStage(game));
    // The first call finishes stage 4 alone; the next one finishes the round.
    EXPECT_EQ(RoundStage(1), 5);
    ASSERT_TRUE(finishesStage(game));
    EXPECT_THAT(traced(game, "saved"), Contains(StartsWith("Buy2")));
    EXPECT_THAT(traced(game, "saved"), Contains(StartsWith("Buy1")));
    EXPECT_THAT(traced(game, "scene"),
                IsSupersetOf({StartsWith("DanceView\t"), StartsWith("RampWalk\t")}));

    // After a relaunch the stages come from the save, so this shows that round two was opened on
    // disk and not merely in memory.
    game.relaunch();
    EXPECT_EQ(RoundStage(1), 1);
    EXPECT_EQ(RoundStage(2), 1);
    EXPECT_THAT(traced(game, "missing"), IsEmpty());
}

// Three seeds play without a banner, and the fourth with one that is 150 high.
INSTANTIATE_TEST_SUITE_P(WholeGame, Playthrough,
                         testing::Values(Phone{1}, Phone{2}, Phone{3}, Phone{4, 150}));

}  // namespace
}  // namespace brambleden
