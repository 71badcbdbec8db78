/*
 * Checks the shared helpers for hint pointers, slides and bursts by their effect on a stage node
 * and on the recorded sounds. Hints are children of the node they are set on and are cleared by
 * tag, one per call, so a test has to clear as often as it has set.
 */
#include "app/toolkit.h"

#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class ToolkitTest : public GameTest {
protected:
    Node& stage = open();
};

TEST_F(ToolkitTest, HintsWaitOutTheirDelayAndAreClearedOneAtATime) {
    Gen.SetScaleInstruction(stage, {100, 200}, 1.0);
    Gen.SetMoveInstruction(stage, {100, 100}, {500, 100}, 1.0);
    play(0.9);
    EXPECT_FALSE(hint());

    play(0.5);
    Gen.ClearInstruction(stage);
    // The older hint goes first, so the moving one is left, halfway between x = 100 and 500. The
    // third clear below finds nothing and must do no harm.
    EXPECT_THAT(*hint(), IsAbout(Vec2{300, 100}));
    Gen.ClearInstruction(stage);
    Gen.ClearInstruction(stage);
    EXPECT_FALSE(hint());
}

TEST_F(ToolkitTest, EveryOtherKindOfHintShowsAndCanBeCleared) {
    constexpr Vec2 kHere{300, 300};
    Gen.SetDoubleMoveInstruction(stage, kHere, {400, 300}, {400, 400}, 0);
    Gen.SetJumpInstruction(stage, kHere, 0);
    Gen.SetScaleInstruction(stage, kHere, 1, 5.0);
    Gen.SetMoveInstruction(stage, kHere, {400, 300}, 2, 5.0);
    Gen.SetArrowInstruction(stage, kHere, 3, 0);
    Gen.SetRoundInstruction(stage, kHere, 4, 5.0);
    play(1);
    for (const auto& pointer : stage.children())
        EXPECT_LT((pointer->position() - kHere).length(), 150);

    // The double move and the jump share kHintTag, so it is cleared twice.
    for (const int tag : {Gen.kHintTag, Gen.kHintTag, 1, 2, 3, 4}) Gen.ClearInstruction(stage, tag);
    EXPECT_THAT(stage.children(), IsEmpty());
}

TEST_F(ToolkitTest, ASlideStartsBeyondTheEdgeAndItsSoundIsNotGated) {
    MUSIC = 0;
    Node& tray = stage.add();
    Gen.ObjEntryEffect(tray, {142, 140}, Side::Bottom, 0.5, 1, WithSound::Yes);
    // The tray jumps to its start at once, before the delay of one second, or it would be seen at
    // its place first.
    EXPECT_EQ(tray.position(), Vec2(142, -1130));
    play(1.5);
    EXPECT_EQ(tray.position(), Vec2(142, 140));

    Gen.ObjExitEffect(tray, Side::Right, 0.5, 0, WithSound::No);
    play(0.5);
    EXPECT_EQ(tray.position(), Vec2(2130, 140));
    EXPECT_THAT(seen.sounds, ElementsAre("entry_sfx.mp3"));
}

TEST_F(ToolkitTest, ABurstCheersOnlyWhenAskedAndEveryDrawHasItsFile) {
    Gen.PlayCompPar(stage, {0, 0}, WithVoice::No);
    EXPECT_EQ(seen.sounds.size(), 1u);
    for (int i = 0; i < 200; ++i) Gen.PlayCompPar(stage, {0, 0});
    // All 27 names must turn up, which is why there are 200 draws.
    EXPECT_EQ(std::set(seen.sounds.begin(), seen.sounds.end()).size(), 12u + 15u);
}

}  // namespace
}  // namespace brambleden
