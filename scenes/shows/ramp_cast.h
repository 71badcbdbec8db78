// The people of the ramp shows: the models, who have a front and a back, and the host.
#pragma once

#include "app/kit/speech_bubble.h"
#include "app/look/look.h"
#include "scenes/shows/stage_walk.h"

namespace brambleden {

// A girl who walks towards us as one figure and away as another. Her back starts hidden.
struct Model {
    struct Marks {
        Spot entrance;
        Spot turn;  // where she will turn round, and her back is waiting
    };

    // In the outfit and makeup that the player chose.
    static Model heroine(Node& stage, const Marks& marks);
    // Rival 2 or 3 in a random look. She is hidden until her turn.
    static Model rival(Node& stage, int number, const Marks& marks, Lips lips = Lips::Bare);

    // She turns round, walks the route to the doors, passes through them and steps aside.
    void walkOff(const Action& route, double aside, Callback then = {}) const;

    Figure& front;
    Figure& back;
};

struct Speech {
    std::string text;
    std::string clip;
    Typing typing;
};

class RampHost {
public:
    struct Places {
        Spot spot;
        Vec2 bubble;
    };

    struct Questions {
        Speech question;
        std::string answer;  // the heroine's; her voice says her name, age and college
        Speech thanks;
    };

    RampHost(Node& stage, const Places& places);

    Figure& figure() const { return figure_; }
    SpeechBubble& bubble() const { return bubble_; }

    // One line, as a term for his bubble to run.
    Action line(const Speech& speech, Callback afterTyping = {}) const;
    void say(double delay, const Speech& speech, Callback then) const;
    // He asks her about herself and holds out the microphone for the answer.
    void interview(Figure& heroine, SpeechBubble& herBubble, const Questions& questions,
                   Callback then) const;

private:
    void takeMicrophoneBack(Figure& heroine) const;

    Figure& figure_;
    SpeechBubble& bubble_;
};

}  // namespace brambleden
