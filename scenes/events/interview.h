// The interview in the show manager's office. The heroine comes in, hands over her album and
// answers ten questions; with six right she may go home, and the story goes on.
#pragma once

#include "app/kit/chain_board.h"
#include "app/kit/popups.h"
#include "app/quiz/quiz_round.h"

namespace brambleden {

class Interview : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Interview>("Interview"); }

    Interview();

private:
    enum class Door { Closed, Open };

    QuizRound::Setup quizSetup();
    // After the delay the hand points at the door's handle; a tap swings the door that way.
    void awaitDoor(double delay, Door wanted, Callback then);
    // A callback that takes the step so many seconds after it is called.
    Callback after(double seconds, void (Interview::*step)());

    void walkIn();
    void greet();
    void takeSeat();
    void putAlbumDown();
    void giveName();
    void explainRules();

    void endQuiz(int score);
    void pass();
    void fail();
    void sayFarewell();
    void standUp();
    void walkOut();

    void stepTouched(Vec2 point) override { quiz_.tapAt(point); }
    void leaveByNext() override;

    Figure& heroine_;
    Sprite& door_;
    Figure& backView_;
    Sprite& album_;
    Figure& manager_;
    SpeechBubble& herBubble_;
    SpeechBubble& hisBubble_;
    QuizRound quiz_;
    BlackVeil& veil_;
    ChainBoard& board_;
    FailPopup& failPopup_;
};

}  // namespace brambleden
