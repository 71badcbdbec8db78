/*
 * Plays speech bubbles, line chains and the sliding board on a simulated clock, then compares the
 * elapsed time, visible text and recorded sounds with fixed numbers. Both bubbles hang on one
 * stage, which must be declared first because members are initialised in that order. Durations add
 * up, since each wait starts where the previous one stopped.
 */
#include "app/kit/chain_board.h"
#include "app/kit/conversation.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class DialogueTest : public GameTest {
protected:
    Node& stage = open();
    SpeechBubble& hers = stage.add<SpeechBubble>(Tail::Left, Vec2{100, 600});
    SpeechBubble& his = stage.add<SpeechBubble>(Tail::Right, Vec2{700, 300});
};

TEST_F(DialogueTest, ALineIsTypedWithoutItsBlankAndHeldByItsLength) {
    bool typed = false;
    hers.say(0, {.text = "Thanks for this beautiful bouquet. ", .hold = 1, .afterTyping = [&] {
                     typed = true;
                 }});
    play(0.25 + kFrame);
    EXPECT_THAT(texts(), ElementsAre("T"));
    const double typing = playUntil([&] { return typed; });
    // The text has 35 characters with its final blank and 34 without. At 0.07 seconds each, typing
    // takes 34 * 0.07 = 2.38, but the bubble closes after 35 * 0.07 + 1 of hold = 3.45.
    EXPECT_NEAR(typing, 2.38, 2 * kFrame);
    EXPECT_THAT(texts(), ElementsAre("Thanks for this beautiful bouquet."));
    EXPECT_NEAR(typing + playUntilHeard("ZoomOut1.mp3"), 3.45, 2 * kFrame);
}

TEST_F(DialogueTest, TwoSpeakersTakeTurnsByWaitsAlone) {
    const auto ofLength = [](int bytes) { return Line{std::string(bytes, 'a')}; };
    bool over = false;
    LineChain(0,
              {{hers, ofLength(93)},
               {his, ofLength(63)},
               {his, ofLength(153)},
               {his, ofLength(141)},
               {hers, ofLength(75)},
               {his, ofLength(72)}},
              [&] { over = true; });
    const double length = playUntil([&] {
        EXPECT_TRUE(hers.scaleX() == 0 || his.scaleX() == 0);
        return over;
    });
    // The six lines hold 597 bytes: 597 * 0.07 = 41.79, plus 1.5 seconds around each line, 6 * 1.5
    // = 9.
    EXPECT_NEAR(length, 50.79, 2 * kFrame);
}

TEST_F(DialogueTest, ANamedClipIsFollowedByTheRestAndNoNameLeadsOutside) {
    store().setString("Name0", "Daisy");
    hers.say(0, {.text = "My name is Daisy. ",
                 .clip = NamedVoiceClip("MainGirl%s.mp3"),
                 .restClip = "MainGirlSnd13.mp3"});
    playUntilHeard("MainGirlDaisy.mp3");
    EXPECT_NEAR(playUntilHeard("MainGirlSnd13.mp3"), 2, 2 * kFrame);

    forget();
    store().setString("Name0", "/../BGMusic");
    // Put into the pattern, this name would give "fonts/../BGMusic.mp3", a path out of the voice
    // clips, so nothing may sound.
    playSound(NamedVoiceClip("fonts%s.mp3"));
    EXPECT_THAT(seen.sounds, IsEmpty());
    seen.misses.clear();
}

TEST_F(DialogueTest, TheBoardSlidesSilentlyWithTheSoundOffAndReturnsToItsPlace) {
    MUSIC = 0;
    ChainBoard& board = stage.add<ChainBoard>();
    board.present({"You have only two minute to complete your dressup. ", "BoradSnd12.mp3"});
    play(0.5 + 5.5);
    EXPECT_THAT(board.position(), IsAbout(Vec2{384, 745}));
    play(0.6);
    EXPECT_THAT(board.position(), IsAbout(Vec2{384, 1845}));
    EXPECT_THAT(seen.sounds, ElementsAre("BoradSnd12.mp3"));
}

}  // namespace
}  // namespace brambleden
