/*
 * Checks the script runner and the autoplayer against the real game and against small layers made
 * here. Scripts go in as text, and the results are read from the trace, whose lines are fields
 * parted by tabs, or from the globals and the store. The autoplayer tests rest on the answer of
 * run(), which tells whether the goal was met within its seconds.
 */
#include "tools/playtest/playtest.h"

#include <gmock/gmock.h>

#include <sstream>

#include "app/globals.h"
#include "app/kit/scene_frame.h"
#include "engine/director.h"
#include "engine/graph/label.h"
#include "engine/store/store.h"

namespace brambleden {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string traceOf(const std::string& script, std::uint32_t seed = 1) {
    std::ostringstream trace;
    // This Playtest is gone at the end of the statement, before the stream is read, so the text is
    // complete.
    Playtest({.seed = seed, .echo = &trace}).run(script);
    return trace.str();
}

// Runs a layer that the test makes up.
template <class TestLayer>
TestLayer& show() {
    director().runScene([] { return Scene::holding<TestLayer>("Test"); });
    // The cast is unchecked; it holds because runScene has just made this layer's scene the shown
    // one.
    return static_cast<TestLayer&>(director().shownScene()->layer());
}

// Asks for a tap, then for a tool to be rubbed on a spot, then for Next.
class Chores : public SceneFrame {
public:
    Chores() : SceneFrame(SceneId::LevelScreen, "BlackBg.png") {
        awaitTap(0.5, {.area = {600, 700, 20, 20}}, [this] {
            needsRubbing_ = true;
            AllTouchSetAfter(1);
        });
    }

private:
    static constexpr Rect kTool{80, 80, 40, 40};
    static constexpr Rect kSpot{400, 400, 200, 200};

    // Shows nothing until the tap has been accepted, so the autoplayer has to manage the tap
    // first.
    void StepHint() override {
        if (needsRubbing_) Gen.SetMoveInstruction(*this, kTool.centre(), kSpot.centre(), 0);
    }
    void stepTouched(Vec2 point) override {
        holding_ = kTool.contains(point);
        if (holding_) acceptStep();
    }
    void touchMoved(Vec2 point) override {
        // Only moves inside the spot with the tool in hand are counted, as the tests before the
        // increment stop the others. The first 199 change nothing and the 200th brings Next. The
        // count is kept when the touch ends, so several strokes add up.
        if (!holding_ || !kSpot.contains(point) || ++rubs_ < 200) return;
        holding_ = false;
        ShowNextButton();
    }
    void touchEnded(Vec2) override {
        // Once the rubbing is done `holding_` is already false, so lifting the finger then does
        // not ask for the step again.
        if (std::exchange(holding_, false)) AllTouchSetAfter(0.5);
    }
    void leaveByNext() override { FadeReplace(SceneId::MainScreen, kNextFade); }

    bool needsRubbing_ = false;
    bool holding_ = false;
    int rubs_ = 0;
};

TEST(Playtest, TracesTheLaunchAndRestartsTheClockOnOpen) {
    const std::string trace =
        traceOf("wait 4.5  # to the title\n\nset RSCENENO 3\nopen LevelScreen");
    // The title comes at 4.000, within the 4.5 s waited, while LevelScreen is traced at 0.000
    // because open set the clock back. Its last field is the RSCENENO set just before.
    EXPECT_THAT(trace, StartsWith("0.000\tsound\tBGMusic.mp3\t1\n0.000\tsaved\tMonkey\ttrue\n"));
    EXPECT_THAT(trace, HasSubstr("4.000\tscene\tMainScreen\t1\n"));
    EXPECT_THAT(trace, HasSubstr("0.000\tscene\tLevelScreen\t3\n"));
}

TEST(Playtest, SetsGlobalsAndKeysWithoutATrace) {
    Playtest game;
    // A copy, so that it can be compared after the run.
    const auto before = game.trace().lines();
    game.run("set DRESS_SEL[1] 2\n set MUSIC 0\n set Round1 4\n set Name0 Daisy\n set Buy211 true");
    EXPECT_EQ(DRESS_SEL[1], 2);
    EXPECT_EQ(MUSIC, 0);
    // Keys are traced when they are flushed, so without this the comparison would pass before any
    // of them had a chance to appear.
    store().flush();
    EXPECT_EQ(game.trace().lines(), before);

    game.relaunch();
    EXPECT_EQ(store().getInt("Round1"), 4);
    EXPECT_EQ(store().getString("Name0"), "Daisy");
    EXPECT_TRUE(store().getBool("Buy211"));
}

TEST(Playtest, NamesTheBadLine) {
    Playtest game;
    for (const std::string line :
         {"jump", "wait", "wait soon", "wait -1", "wait nan", "tap 1", "up 1", "open Nowhere",
          "auto 5", "set DRESS_SEL[8] 1", "set SNAP x"}) {
        // The good first line shows that lines are counted from 1. One game takes all the bad
        // lines, so an error must leave it able to run the next script.
        EXPECT_THAT([&] { game.run("wait 0\n" + line); },
                    ThrowsMessage<ScriptError>(StartsWith("line 2: " + line)));
    }
}

TEST(Playtest, DumpsOnlyWhatCanBeSeen) {
    Playtest game;
    Layer& layer = show<Layer>();
    const auto place = [](Node& parent, Vec2 position) -> Node& {
        Node& sprite = parent.add<Sprite>("CloseNormal.png");
        sprite.setPosition(position);
        return sprite;
    };
    Node& shown = place(layer, {100, 200});
    shown.setScale(2);
    place(layer, {100, 200}).setVisible(false);
    place(layer, {100, 200}).setOpacity(0);
    place(layer, {100, 200}).setScale(0);
    // Above the screen, which is 1280 high. The sprite after it has its centre outside the clip of
    // 50 by 50.
    place(layer, {100, 2000});
    place(layer.add<ClipNode>(Rect{0, 0, 50, 50}), {100, 200});
    Label& label = shown.add<Label>("One\ntwo three", kSystemFont, 20);
    // Seven characters are "One", the line break and "two"; the dump writes the break as a
    // backslash and an n.
    label.reveal(7);
    label.setZ(-1);

    const std::size_t start = game.trace().lines().size();
    game.run("dump");
    // The sprite measures 80 by 80 at its scale of 2, so its lower left corner, where the label
    // starts, is at 100 - 40 = 60 and 200 - 40 = 160. The negative z puts the label before its
    // parent.
    EXPECT_THAT(
        std::span(game.trace().lines()).subspan(start),
        ElementsAre("label\t60\t160\tOne\\ntwo", "sprite\tCloseNormal.png\t100\t200\t80\t80"));
}

TEST(Playtest, TheSameSeedGivesTheSameMonkey) {
    const std::string script = "monkey 60\n dump";
    EXPECT_EQ(traceOf(script, 5), traceOf(script, 5));
    // Another seed must differ, or the equality above would also hold for a monkey that ignored
    // its seed.
    EXPECT_NE(traceOf(script, 5), traceOf(script, 6));
}

TEST(Autoplayer, AGoalIsWholeFieldsOfANewLine) {
    Playtest game;
    EXPECT_FALSE(game.run("auto 1 scene LoadingScreen"));
    EXPECT_DOUBLE_EQ(game.clock(), 1);
    // The clock runs from 1 to 5 here and MainScreen comes at 4, so a goal that matched part of a
    // field would be met.
    EXPECT_FALSE(game.run("auto 4 scene Main"));
    EXPECT_TRUE(game.run("auto 10 scene LevelScreen"));
}

TEST(Autoplayer, ScrollsTheMapToTheHighestOpenRound) {
    Playtest game({.bannerHeight = 150});
    // Round1 starts at 3, so the goal asks for a new save that puts it back to 1, and LEVEL_NO
    // then tells which round was entered.
    EXPECT_TRUE(game.run("set Round1 3\n set Round2 1\n auto 30 saved Round1 1"));
    EXPECT_EQ(LEVEL_NO, 2);
}

TEST(Autoplayer, StaysInTheGameAndTapsAndRubsAsTheHandShows) {
    Playtest game;
    show<Chores>();
    // Chores leaves for MainScreen through Next, which appears after the tap and 200 rubs, so the
    // last goal covers the whole chain.
    EXPECT_TRUE(game.run("back\n auto 30 sound Tap Button.mp3\n auto 30 scene MainScreen"));
}

}  // namespace
}  // namespace brambleden
