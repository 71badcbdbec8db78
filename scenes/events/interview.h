// The interview in the show manager's office. The heroine comes in, hands over her album and
// answers ten questions; with six right she may go home, and the story goes on.
#pragma once

#include "app/kit/chain_board.h"
#include "app/kit/popups.h"
#include "app/quiz/quiz_round.h"

namespace brambleden {

// The office door, shut or open.
struct DoorLook;

class Interview : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Interview>("Interview"); }

    Interview();

private:
    QuizRound::Setup quizSetup();
    // After the delay the hand points at the handle; a tap anywhere on the door calls `then`.
    void awaitDoor(double delay, const DoorLook& door, Callback then);
    void swingDoor(const DoorLook& door);

    void walkIn();
    void closeDoor();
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
    void closeDoorBehindHer();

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
