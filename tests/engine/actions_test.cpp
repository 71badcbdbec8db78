/*
 * Checks the timing of actions and scheduled callbacks on bare nodes, to the frame where that
 * matters. One stage holds a node whose actions count their calls, and the tests advance the clock
 * and then look at the count, the position or the opacity. Several of them stop, remove or start
 * actions from inside a running callback, while the engine is still going through its nodes.
 */
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class ActionsTest : public GameTest {
protected:
    Node& stage = open();
    Node& node = stage.add();
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(ActionsTest, SequencesAndTimersCarryLeftOverTime) {
    int ticks = 0;
    node.run(repeat(1000, sequence(wait(0.07), call(count))));
    node.schedule("tick", 0.07, [&] { ++ticks; });
    // A thousand steps of 0.07 make 70 seconds. If each step began at a frame instead of at the
    // end of the last, then at sixty frames a second 4.2 frames would become 5, and the run would
    // take over 83 seconds.
    play(70 - kFrame);
    EXPECT_EQ(calls, 999);
    play(kFrame);
    EXPECT_EQ(calls, 1000);
    EXPECT_EQ(ticks, 1000);
}

TEST_F(ActionsTest, EveryEasingLeavesTheStraightLineAndEndsExactly) {
    const Action move = moveTo(1, {100, 0});
    const std::pair<Action, double> kAtAQuarter[] = {
        {move, 25},
        {backIn(move), -6.4},
        {backOut(move), 81.7},
        {sineOut(move), 38.3},
        {bounceOut(move), 47.3},
        {backInOut(move), -10},
        {elasticOut(move, 0.3), 91.2},
        {atSpeed(2, sineOut(together(move, wait(1)))), 70.7}};
    for (const auto& [action, x] : kAtAQuarter) {
        // A move starts from where the node is, so the node goes back to zero before each easing.
        node.setPosition({0, 0});
        node.run(action);
        play(0.25);
        EXPECT_NEAR(node.position().x, x, 0.1);
        play(0.75);
        EXPECT_EQ(node.position().x, 100);
        EXPECT_EQ(node.actionCount(), 0);
    }
}

TEST_F(ActionsTest, AFadeReachesItsValueOnlyAtItsEnd) {
    node.setOpacity(254);
    node.run(fadeIn(1));
    play(1 - kFrame);
    // The true value is just under 255 here and has to be cut off, not rounded up.
    EXPECT_EQ(node.opacity(), 254);
    play(kFrame);
    EXPECT_EQ(node.opacity(), 255);
}

TEST_F(ActionsTest, RelativeMovesAddUp) {
    node.run(moveBy(1, {100, 0}));
    node.run(backOut(moveBy(0.5, {0, 40})));
    node.run(jumpBy(0.7, {5, 5}, 30, 2));
    play(1);
    EXPECT_THAT(node.position(), IsAbout(Vec2{105, 45}));
}

TEST_F(ActionsTest, AnActionStartedByACallbackIsTimedAlikeOnEveryNode) {
    Node& later = stage.add();
    Node& starter = stage.add();
    Node& last = stage.add();
    last.run(wait(5));
    starter.run(call([&] {
        // One mover comes before the starter among the children and one after it. Without care the
        // one after it would move in this same frame already and be a frame ahead.
        for (Node* mover : {&later, &last}) mover->run(moveBy(1, {60, 0}));
    }));
    play(0.5);
    EXPECT_EQ(later.position(), last.position());
}

TEST_F(ActionsTest, ANodeMayStopOrRemoveItselfInsideItsOwnAction) {
    Node& child = node.add();
    child.run(sequence(wait(0.2), call(count)));
    node.run(sequence(wait(0.1), removeSelf(), call(count)));
    Node& other = stage.add();
    other.run(sequence(call([&] { other.stopActions(); }), call(count)));
    play(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.children().size(), 1u);
}

TEST_F(ActionsTest, SchedulingAgainRetimesAndACallbackMayScheduleItself) {
    Callback again = [&] {
        if (++calls < 3) node.scheduleOnce("step", 1, again);
    };
    node.scheduleOnce("step", 1, again);
    play(0.5);
    // Scheduling under the same name replaces the first timer: the call is now due at 1.5 seconds,
    // not at 1, and the next two follow at 2.5 and 3.5.
    node.scheduleOnce("step", 1, again);
    play(0.9);
    EXPECT_EQ(calls, 0);
    play(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, AStallDoesNotSkipAhead) {
    node.run(sequence(wait(1), call(count)));
    // One tick of 30 seconds must pass on less than the second that the wait needs.
    engine->tick(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionsTest, AFrameAnimationStaysOnItsLastPictureAndLoadsEachOnce) {
    Sprite& sprite = stage.add<Sprite>();
    seen.loadedPictures.clear();
    sprite.run(repeat(3, animate(frames("CmnThghtPop%i.png", 4, 2), 0.2)));
    play(0.3);
    EXPECT_EQ(sprite.picture(), "CmnThghtPop3.png");
    play(5);
    EXPECT_EQ(sprite.picture(), "CmnThghtPop2.png");
    // The pictures run down from 4 to 2 and are shown nine times in three rounds, but each is
    // loaded once.
    EXPECT_EQ(seen.loadedPictures.size(), 3u);
}

}  // namespace
}  // namespace brambleden
