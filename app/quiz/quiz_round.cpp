/*
 * Plays the round as a chain of callbacks: setQuestion() types a question, openAnswers() starts
 * the clock, and either answer() with judge() or timeOut() leads to showResult(). From there a tap
 * on Next goes through goOn() back to setQuestion(). state_ decides which taps count, and it is
 * Closed while the round moves between steps.
 */
#include "app/quiz/quiz_round.h"

#include <algorithm>

#include "engine/random.h"

namespace brambleden {
namespace {

// So many different numbers from 1 to `highest`, in random order.
std::vector<int> drawDistinct(int count, int highest) {
    // Draws again whenever a number repeats, so highest must be at least count or the loop would
    // not end. When the two are equal, the result is a shuffle of all the numbers.
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const int number = randomInt(1, highest);
        if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
    }
    return drawn;
}

}  // namespace

// Members are set up in the order of their declaration: order_ needs the bank in setup_, and
// clock_ is added to box_.
QuizRound::QuizRound(SceneFrame& scene, SpeechBubble& bubble, Setup setup)
    : scene_(scene),
      bubble_(bubble),
      setup_(std::move(setup)),
      order_(drawDistinct(kQuestionsPerRound, static_cast<int>(setup_.bank.size()))),
      box_(scene.add<QuizBox>(setup_.dots)),
      clock_(box_.add<QuestionClock>(Vec2{70, 265}, setup_.alarm)) {}

void QuizRound::start() {
    box_.rise();
    // The panel takes 1.5 seconds to arrive, so the typing starts just after it.
    setQuestionAfter(2);
}

void QuizRound::tapAt(Vec2 point) {
    if (state_ == State::AwaitingNext && box_.isNextAt(point)) return goOn();
    if (state_ != State::AnswersOpen) return;
    if (const auto slot = box_.slotAt(point)) answer(setup_.player, *slot, Answerer::Player);
}

void QuizRound::setQuestionAfter(double seconds) {
    box_.scheduleOnce("setQuestion", seconds, [this] { setQuestion(); });
}

void QuizRound::setQuestion() {
    // The tenth goOn() makes question_ 10, one past the end of order_, so the round must end
    // before record() is used.
    if (question_ == kQuestionsPerRound) {
        box_.sink(setup_.onPanelGone);
        setup_.onEnd(score_);
        return;
    }
    shuffle_ = drawDistinct(kAnswersPerQuestion, kAnswersPerQuestion);
    box_.typeQuestion(record().question, [this] { openAnswers(); });
}

void QuizRound::openAnswers() {
    scene_.AllTouchSet();
    state_ = State::AnswersOpen;
    for (int slot = 0; slot < kAnswersPerQuestion; ++slot) {
        box_.showAnswer(slot, record().answers[shuffle_[slot] - 1]);
    }
    clock_.start([this] { timeOut(); });
}

void QuizRound::answer(const Contestant& contestant, int slot, Answerer answerer) {
    scene_.acceptStep(kButtonSound);
    state_ = State::Closed;
    // The verdict comes 2.75 seconds later. A clock left running could time out meanwhile and show
    // a second result for the same question.
    clock_.stop();
    box_.mark(slot, QuizBox::Mark::Chosen);
    contestant.girl.playInTurn({"Idle_eb", "Lipsing_d_lips", "Idle_eb"});
    bubble_.setPosition(contestant.bubblePlace);
    bubble_.setText(box_.answerText(slot));
    bubble_.run(sequence(wait(0.5), popIn(0.25), wait(2),
                         call([this, slot, answerer] { judge(slot, answerer); }), popOut(0.25)));
}

// A rival's verdict is seen but not heard.
void QuizRound::judge(int slot, Answerer answerer) {
    const bool right = slot == rightSlot();
    if (!right) box_.mark(slot, QuizBox::Mark::Wrong);
    if (answerer == Answerer::Player) playSound(right ? kCoinAddSound : kCoinSubSound);
    // A rival's right answer earns no point, and the question's dot shows a miss.
    showResult(right && answerer == Answerer::Player);
    scene_.AllTouchSetAfter(0.5);
}

// The answers close at once, or the one that is now given away could still be tapped.
void QuizRound::timeOut() {
    state_ = State::Closed;
    showResult(false);
}

void QuizRound::showResult(bool scored) {
    if (scored) ++score_;
    box_.mark(rightSlot(), QuizBox::Mark::Right);
    box_.markDot(question_, scored);
    // Next accepts a tap only once the button has grown.
    box_.offerNext([this] { state_ = State::AwaitingNext; });
}

void QuizRound::goOn() {
    scene_.acceptStep(kButtonSound);
    // Closing at once keeps a second tap on Next from skipping a question.
    state_ = State::Closed;
    box_.pressNext();
    clock_.reset();
    ++question_;
    setQuestionAfter(1);
}

// Turns the stored key into a slot: with shuffle_ 3, 1, 4, 2 and key 4, the right answer is in
// slot 2, shown as C.
int QuizRound::rightSlot() const {
    return static_cast<int>(std::ranges::find(shuffle_, record().key) - shuffle_.begin());
}

}  // namespace brambleden
