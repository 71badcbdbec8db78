/*
 * Runs the countdown as a single action on the label, while the flashes run on the disc and its
 * overlay. Stopping the label's actions therefore cancels the remaining ticks and the time-out
 * together.
 */
#include "app/quiz/question_clock.h"

namespace brambleden {
namespace {

constexpr int kSecondsPerQuestion = 15;

}  // namespace

QuestionClock::QuestionClock(Vec2 position, Alarm alarm)
    : Sprite("InterNumberB.png"),
      alarm_(std::move(alarm)),
      flash_(Gen.GetSprite(*this, 1, "InterNumberF.png", centre(), 0, 0)),
      label_(Gen.createLabel(*this, "00", kPosterFont, centre(), 45, kWhite, 1)) {
    setPosition(position);
}

void QuestionClock::start(Callback timeOut) {
    showSeconds(kSecondsPerQuestion);
    const Action second = sequence(wait(1), call([this] { tick(); }));
    // Fifteen ticks take the label from 15 to 00, and the last wait leaves 00 on show before
    // timeOut is called.
    label_.run(sequence(repeat(kSecondsPerQuestion, second), wait(1), call(std::move(timeOut))));
}

void QuestionClock::tick() {
    showSeconds(seconds_ - 1);
    if (seconds_ > alarm_.from) return;
    flash_.run(sequence(fadeIn(0.2), fadeOut(0.5)));
    run(sequence(scaleTo(0.2, 1.15), scaleTo(0.5, 1)));
    if (alarm_.onFlash) alarm_.onFlash();
}

void QuestionClock::showSeconds(int seconds) {
    seconds_ = seconds;
    label_.setText(format("%02d", seconds));
}

}  // namespace brambleden
