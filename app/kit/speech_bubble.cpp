/*
 * Opens a bubble, types a line in it and closes it again. say runs BubbleLine as one sequence on
 * the bubble; midway that calls speak, which starts the voice, the lips and the typewriter and
 * does not wait for them. The closing time comes from the sequence's own wait, not from the end of
 * the typing.
 */
#include "app/kit/speech_bubble.h"

#include "app/kit/motions.h"
#include "app/saved.h"

namespace brambleden {
namespace {

constexpr double kPopTime = 0.25;
constexpr double kNameClipTime = 2;

struct Shape {
    const char* picture;
    double tailX;
};

constexpr Shape shapeOf(Tail tail) {
    // The rows must keep the order of Tail, whose value is the index.
    constexpr Shape kShapes[] = {{"CmnThghtPop2.png", 0.45},
                                 {"CmnThghtPop3.png", 0.55},
                                 {"CmnThghtPop4.png", 0.05},
                                 {"CmnThghtPop5.png", 0.95}};
    return kShapes[static_cast<int>(tail)];
}

}  // namespace

std::string NamedVoiceClip(const char* pattern) {
    return format(pattern, firstName().c_str());
}

SpeechBubble::SpeechBubble(Tail tail, Vec2 position, const BubbleStyle& style)
    : Sprite(shapeOf(tail).picture),
      label_(Gen.createLabel(*this, "", kHandFont, {178, 127}, style.fontSize, kBlack, 5)),
      openScale_(style.openScale),
      lips_(style.lips) {
    // Scaling works about the anchor, so the bubble grows out of its tail and shrinks back into
    // it.
    setAnchor({shapeOf(tail).tailX, 0.05});
    setPosition(position);
    setScale(0);
    setZ(style.z);
    label_.setBox({330, 120});
}

Action SpeechBubble::BubbleLine(const Line& line) {
    // A text of 20 characters with a hold of 0.25 waits 20 * 0.07 + 0.25 = 1.65 seconds before it
    // closes.
    return sequence(sound(line.openSound), popIn(kPopTime, openScale_),
                    call([this, line] { speak(line); }), wait(line.hold + lineTime(line.text)),
                    sound(line.closeSound), popOut(kPopTime), call([this] { label_.setText(""); }));
}

void SpeechBubble::say(double delay, const Line& line, Callback then) {
    run(sequence(wait(delay), BubbleLine(line), call(std::move(then))));
}

void SpeechBubble::speak(const Line& line) {
    playSound(line.clip);
    // The rest follows at a fixed time after the name clip starts, however long that clip is.
    if (!line.restClip.empty()) run(sequence(wait(kNameClipTime), sound(line.restClip)));

    const LipSync lips = line.lips.value_or(lips_);
    if (lips.speaker) lips.speaker->play(lips.talk);
    if (line.onSpeak) line.onSpeak();
    TypewriterReveal(label_, line.text, line.typing, [lips, afterTyping = line.afterTyping] {
        if (lips.speaker && !lips.idle.empty()) lips.speaker->play(lips.idle);
        if (afterTyping) afterTyping();
    });
}

}  // namespace brambleden
