// One round of ten questions, as the interview and the quiz show both play it: a question is typed,
// its answers open against the clock, one is given and judged, and Next leads on.
#pragma once

#include "app/kit/scene_frame.h"
#include "app/kit/speech_bubble.h"
#include "app/quiz/question_clock.h"
#include "app/quiz/quiz_box.h"

namespace brambleden {

// Somebody who gives answers, and where the bubble opens when she does.
struct Contestant {
    Figure& girl;
    Vec2 bubblePlace;
};

class QuizRound {
public:
    struct Setup {
        QuizBank bank;
        ProgressDots dots;
        QuestionClock::Alarm alarm;
        Contestant player;
        std::function<void(int score)> onEnd;  // a second before the panel sinks
        Callback onPanelGone;
    };

    // Draws the questions and adds the panel to the scene. Answers are spoken in the bubble.
    QuizRound(SceneFrame& scene, SpeechBubble& bubble, Setup setup);

    // The panel rises, and the first question follows.
    void start();
    // For the scene's stepTouched().
    void tapAt(Vec2 point);
    // A rival takes the open question from the player.
    void buzzIn(const Contestant& rival, int slot) { answer(rival, slot, Answerer::Rival); }

private:
    enum class State { Closed, AnswersOpen, AwaitingNext };
    enum class Answerer { Player, Rival };

    void setQuestionAfter(double seconds);
    void setQuestion();
    void openAnswers();
    void answer(const Contestant& contestant, int slot, Answerer answerer);
    void judge(int slot, Answerer answerer);
    void timeOut();
    void showResult(bool scored);
    void goOn();

    const QuizRecord& record() const { return setup_.bank[order_[question_] - 1]; }
    int rightSlot() const;

    SceneFrame& scene_;
    SpeechBubble& bubble_;
    Setup setup_;
    std::vector<int> order_;    // the record of each question, counted from 1
    std::vector<int> shuffle_;  // the answer in each slot, counted from 1
    QuizBox& box_;
    QuestionClock& clock_;
    State state_ = State::Closed;
    int question_ = 0;
    int score_ = 0;
};

}  // namespace brambleden
