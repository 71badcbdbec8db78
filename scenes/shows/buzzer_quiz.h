// The quiz show's general-knowledge round. In the last five seconds of a question either rival may
// buzz in and answer in the player's place. Nobody keeps a score.
#pragma once

#include "app/quiz/quiz_round.h"

namespace brambleden {

class BuzzerQuiz {
public:
    struct Girls {
        Figure& heroine;
        Figure& lizza;
        Figure& anna;
    };

    struct Ending {
        Callback questionsDone;
        Callback panelGone;
    };

    BuzzerQuiz(SceneFrame& scene, SpeechBubble& bubble, const Girls& girls, const Ending& ending);

    void start() { round_.start(); }
    void tapAt(Vec2 point) { round_.tapAt(point); }

private:
    void maybeBuzzIn();

    Contestant lizza_;
    Contestant anna_;
    QuizRound round_;
};

}  // namespace brambleden
