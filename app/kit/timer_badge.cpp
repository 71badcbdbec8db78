/*
 * Counts seconds down on a badge: start stores the callbacks and schedules a tick, which takes a
 * second off or, once zero has been shown, ends the countdown.
 */
#include "app/kit/timer_badge.h"

#include "app/sounds.h"

namespace brambleden {
namespace {

constexpr char kTick[] = "updateTimer";

}  // namespace

TimerBadge::TimerBadge(Vec2 position, int seconds, int z)
    : Sprite("CmnTimerBack.png"),
      label_(Gen.createLabel(*this, "", kHandFont, {80, 25}, 28, kBlack, 1)),
      seconds_(seconds) {
    setPosition(position);
    setZ(z);
    showTime();
}

void TimerBadge::start(Callback timeUp, AtTimeUp atTimeUp, Callback beforeBell) {
    beforeBell_ = std::move(beforeBell);
    timeUp_ = std::move(timeUp);
    atTimeUp_ = atTimeUp;
    schedule(kTick, 1, [this] { updateTimer(); });
}

void TimerBadge::stop() {
    unschedule(kTick);
}

void TimerBadge::updateTimer() {
    // From 2 seconds, two ticks show 00:01 and 00:00, and the third ends it.
    if (seconds_ != 0) {
        --seconds_;
        return showTime();
    }
    stop();
    if (beforeBell_) beforeBell_();
    playSound(kTimeUpSound);
    if (atTimeUp_ == AtTimeUp::Shrinks) run(scaleTo(0.2, 0));
    // Called without a check, unlike `beforeBell_`, so start must be given a `timeUp`.
    timeUp_();
}

void TimerBadge::showTime() {
    // 125 seconds read 02:05.
    label_.setText(format("%02d:%02d", seconds_ / 60, seconds_ % 60));
}

}  // namespace brambleden
