// The bubble in which a character speaks or thinks. conversation.h lets several take turns.
#pragma once

#include <optional>

#include "app/kit/typewriter.h"
#include "app/sounds.h"
#include "app/toolkit.h"

namespace brambleden {

// A line's hold beyond its lineTime(): short when somebody answers, long when nobody does.
inline constexpr double kAnsweredHold = 0.25;
inline constexpr double kMonologueHold = 2;

// The speaker's talk animation while a line is typed, and what follows it.
struct LipSync {
    Figure* speaker = nullptr;  // none: seen from behind, on the phone, or only thinking
    std::string talk;
    std::string idle;  // empty: the line's `afterTyping` sees to it
};

struct Line {
    std::string text;
    std::string clip;  // empty for a silent thought
    double hold = kAnsweredHold;
    std::string restClip;  // after a clip that speaks a name, the rest of the sentence
    const char* openSound = kZoomInSound;
    const char* closeSound = kZoomOutSound;
    Typing typing;
    std::optional<LipSync> lips;  // in place of the bubble's own
    Callback onSpeak;
    Callback afterTyping;
};

// The clip that speaks the heroine's first name: NamedVoiceClip("MainGirl%s.mp3").
std::string NamedVoiceClip(const char* pattern);

// Where on the bubble's lower edge its tail is. The tail's tip sits on the bubble's position.
enum class Tail {
    LeftOfCentre,   // CmnThghtPop2.png
    RightOfCentre,  // CmnThghtPop3.png
    Left,           // CmnThghtPop4.png
    Right,          // CmnThghtPop5.png
};

struct BubbleStyle {
    int z = 0;
    double fontSize = 30;
    double openScale = 1;
    LipSync lips;
};

class SpeechBubble : public Sprite {
public:
    SpeechBubble(Tail tail, Vec2 position, const BubbleStyle& style = {});

    void setLips(const LipSync& lips) { lips_ = lips; }
    // Whole and at once, for a script that opens and closes the bubble itself.
    void setText(const std::string& text) { label_.setText(text); }

    // The whole life of one line, as a term for this bubble to run: it opens, is spoken and
    // typed, holds, and closes.
    Action BubbleLine(const Line& line);
    // Runs that after a delay, and calls `then` when the bubble has closed.
    void say(double delay, const Line& line, Callback then = {});

private:
    void speak(const Line& line);

    Label& label_;
    double openScale_;
    LipSync lips_;
};

}  // namespace brambleden
