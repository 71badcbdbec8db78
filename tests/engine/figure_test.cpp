/*
 * Checks animation playing on two levels. The first tests drive an AnimationTrack by hand over a
 * skeleton parsed from the two texts below, so each expected number follows from the curves and
 * the seconds advanced. The later tests write the same texts as files, let an engine load a Figure
 * from them, and look at its box, its slots, the pictures loaded and the misses reported.
 */
#include "engine/skeleton/figure.h"

#include <filesystem>
#include <fstream>

#include "engine/ports/graphics.h"
#include "engine/skeleton/animation_track.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

// A post 100 high with a flag that only "Tip" shows. "Slide" moves it 100 to the right in a second,
// "Tip" lays it over clockwise in two, and "Drift" counts one second but moves for three.
constexpr char kJson[] = R"({
  "origin": [0, 0], "scale": 1,
  "bones": [{"name": "root", "pivot": [0, 0]}, {"name": "post", "parent": 0, "pivot": [0, 0]}],
  "binds": [{"columns": [0], "rows": [0], "bones": [1]}],
  "slots": [{"name": "post", "alpha": 1}, {"name": "sign", "alpha": 0}],
  "switches": [{"name": "flag", "values": ["down", "up"]}],
  "layers": [{"slot": 0, "region": 0, "bind": 0},
             {"slot": 0, "region": 1, "bind": 0, "switch": 0, "values": [1]},
             {"slot": 1, "region": 2, "bind": 0, "mirrored": true}],
  "animations": {
    "Slide": {"duration": 1, "period": 1, "blend": 0, "switches": [],
              "curves": [[0, 1, [0, 0, 1000, 100000]]]},
    "Tip": {"duration": 2, "period": 2, "blend": 0.5, "switches": [[0, [1000, 1]]],
            "curves": [[1, 0, [0, 0, 2000, 90000]]]},
    "Drift": {"duration": 1, "period": 3, "blend": 0, "switches": [],
              "curves": [[0, 1, [0, 0, 3000, 300000]]]}}})";

// Each region gives a rectangle on its page, then its place on the figure, counted downwards from
// the pivot: -5 -100 10 100 is the post, 100 high and 5 to either side. The flag stands above it
// from 100 to 120. The sign reaches from 0 to 40 sideways, which its layer mirrors to -40 to 0.
constexpr char kAtlas[] = R"(page post.png 10 100
region 0 0 10 100 -5 -100 10 100
region 0 0 10 20 -5 -120 10 20
page sign.png 40 10
region 0 0 40 10 0 -50 40 10
)";

// The text to replace must occur: otherwise find gives npos and replace throws, so a case that no
// longer matches its source cannot pass unnoticed.
std::string with(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class AnimationTrackTest : public testing::Test {
protected:
    AnimationTrack::Entry once(const char* name) { return {name, &skeleton.motions.at(name)}; }
    AnimationTrack::Entry looped(const char* name) { return {name, once(name).motion, true}; }
    double slid() const { return track.pose().bones[0][kMoveX]; }

    const Skeleton skeleton = readSkeleton(kJson, kAtlas);
    AnimationTrack track{skeleton};
};

TEST_F(AnimationTrackTest, QueuedAnimationsFollowWithoutLosingTimeAndTheLastHoldsItsEnd) {
    track.set(once("Slide"));
    track.add(once("Tip"));
    track.add(once("Slide"));
    // Slide takes 1 second and Tip 2, which leaves 0.25 for the second Slide: 25 of its 100.
    track.advance(3.25);
    EXPECT_EQ(track.current(), "Slide");
    EXPECT_NEAR(slid(), 25, 0.01);
    track.advance(5);
    EXPECT_NEAR(slid(), 100, 0.01);

    // The last Slide ended 4.25 seconds ago. Were that time credited to Drift, it would already
    // stand at its end, 100.
    track.add(once("Drift"));
    track.advance(0.5);
    EXPECT_NEAR(slid(), 50, 0.01) << "what is queued late starts from its beginning";
}

TEST_F(AnimationTrackTest, ALoopGivesWayAtTheEndOfItsRoundAndSettingDropsTheQueue) {
    track.set(looped("Slide"));
    track.advance(2.5);
    // The loop is halfway through its third round, which ends at 3.0: at 2.9 Slide still plays, at
    // 3.1 Tip does.
    track.add(looped("Tip"));
    track.add(once("Drift"));
    track.advance(0.4);
    EXPECT_EQ(track.current(), "Slide");
    track.advance(0.2);
    EXPECT_EQ(track.current(), "Tip");

    track.set(looped("Slide"));
    track.advance(10);
    EXPECT_EQ(track.current(), "Slide");
}

TEST_F(AnimationTrackTest, ALongLoopIsCutAtItsDurationOnlyWhenPlayedOnce) {
    track.set(looped("Drift"));
    // A loop repeats the period of 3, so 5 seconds are 2 into the second round. Played once, Drift
    // stops at its duration of 1.
    track.advance(5);
    EXPECT_NEAR(slid(), 200, 0.01);
    track.set(once("Drift"));
    track.advance(5);
    EXPECT_NEAR(slid(), 100, 0.01);
}

TEST_F(AnimationTrackTest, ANewAnimationTakesOverWithoutAJump) {
    track.set(once("Slide"));
    track.advance(0.8);
    track.set(once("Tip"));
    EXPECT_NEAR(slid(), 80, 0.01);
    // Half of Tip's blend of 0.5 is over. Tip leaves the root at 0, so half of the 80 remains.
    track.advance(0.25);
    EXPECT_NEAR(slid(), 40, 0.01);
    track.set(once("Tip"));
    EXPECT_NEAR(slid(), 40, 0.01) << "also in the middle of a blend";
    track.advance(0.5);
    EXPECT_EQ(slid(), 0);
}

// An engine whose resources are the files that the test writes.
class FigureTest : public GameTest {
protected:
    FigureTest() {
        // Assigning alone would build the new engine while the old one still lives.
        engine.reset();
        engine = std::make_unique<Engine>(seen.ports(), Platform{writableFolder, writableFolder});
        for (const char* page : {"/post.png", "/sign.png"}) {
            std::filesystem::copy(BRAMBLEDEN_RESOURCES "/UI_Next.png", writableFolder + page);
        }
    }

    Figure& addPost(const std::string& json = kJson, const std::string& atlas = kAtlas) {
        std::ofstream(writableFolder + "/post.json") << json;
        std::ofstream(writableFolder + "/post.atlas") << atlas;
        return open().add<Figure>("post");
    }
};

TEST_F(FigureTest, ItsBoxIsAroundWhatIsDrawnNow) {
    Figure& post = addPost();
    post.setPosition({300, 200});
    post.setScale(2);
    EXPECT_EQ(post.boundingBox(), Rect(290, 200, 20, 200));

    post.showSlot("sign");
    // Doubled, the sign covers 220 to 300 and the post 290 to 310, together 90.
    EXPECT_EQ(post.boundingBox(), Rect(220, 200, 90, 200)) << "the sign is mirrored";
    EXPECT_THAT(post.shownSlots(), ElementsAre("post", "sign"));

    post.hideSlot("sign");
    post.playOnce("Tip");
    play(3);
    // With the flag up the figure is 120 long; doubled and laid to the right it spans 300 to 540.
    // Without the flag the middle would be at 400.
    EXPECT_THAT(post.boundingBox().centre(), IsAbout(Vec2{420, 200})) << "lying, with its flag";
}

TEST_F(FigureTest, FiguresShareTheirFilesButNotTheirLooks) {
    Figure& first = addPost();
    first.showSlot("sign");
    std::filesystem::remove(writableFolder + "/post.json");
    const Figure& second = layer().add<Figure>("post", "Slide");
    EXPECT_THAT(second.shownSlots(), ElementsAre("post"));
    EXPECT_EQ(first.currentAnimation(), "");
}

TEST_F(FigureTest, OnlyThePagesOfShownSlotsAreLoadedAndAMissingOneIsReportedOnce) {
    std::filesystem::remove(writableFolder + "/post.png");
    seen.loadedPictures.clear();
    addPost().setPosition({300, 200});
    play(kFrame);
    engine->render();
    EXPECT_THAT(seen.loadedPictures, IsEmpty());
    engine->render();
    EXPECT_THAT(std::exchange(seen.misses, {}), ElementsAre("post.png"));
}

TEST_F(FigureTest, UnknownAnimationsAreReportedAndSkippedAndUnknownSlotsIgnored) {
    Figure& post = addPost();
    post.playInTurn({"Hop", "Slide", "Tip"});
    post.play("Skip");
    post.showSlot("hat");
    EXPECT_EQ(post.currentAnimation(), "Slide");
    play(4);
    EXPECT_EQ(post.currentAnimation(), "Tip");
    EXPECT_THAT(std::exchange(seen.misses, {}), ElementsAre("Hop", "Skip"));
}

TEST_F(FigureTest, BrokenFilesGiveAnEmptyFigureThatStillRunsItsActions) {
    // In order: JSON cut off, no object at the top, a bone that is its own parent, two bones for a
    // grid of one point, a negative slot, no duration, a switch value beyond the two there are, a
    // time without its value, an atlas cut inside its first region, and an empty one.
    const std::pair<std::string, std::string> broken[] = {
        {std::string(kJson, 300), kAtlas},
        {"[]", kAtlas},
        {with(kJson, R"("parent": 0)", R"("parent": 1)"), kAtlas},
        {with(kJson, R"("bones": [1])", R"("bones": [1, 1])"), kAtlas},
        {with(kJson, R"("slot": 1)", R"("slot": -1)"), kAtlas},
        {with(kJson, R"("duration": 1)", R"("duration": 0)"), kAtlas},
        {with(kJson, "[1000, 1]", "[1000, 99]"), kAtlas},
        {with(kJson, "[0, 0, 2000, 90000]", "[0, 0, 2000]"), kAtlas},
        {kJson, std::string(kAtlas, 40)},
        {kJson, ""},
    };
    for (const auto& [json, atlas] : broken) {
        Figure& post = addPost(json, atlas);
        post.play("Slide");
        post.run(moveTo(0.1, {5, 5}));
        play(0.2);
        engine->render();
        EXPECT_EQ(post.position(), Vec2(5, 5));
        EXPECT_THAT(post.shownSlots(), IsEmpty());
        // The miss names post.json even when the atlas is at fault. Taking the misses out lets the
        // next round start from none.
        EXPECT_THAT(std::exchange(seen.misses, {}), ElementsAre("post.json")) << json << atlas;
    }
}

}  // namespace
}  // namespace brambleden
