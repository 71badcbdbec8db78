// The disc on the quiz panel that counts down the fifteen seconds of a question.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

class QuestionClock : public Sprite {
public:
    struct Alarm {
        int from;          // the disc flashes at this number and at every lower one
        Callback onFlash;  // may stop the clock
    };

    QuestionClock(Vec2 position, Alarm alarm);

    // The time is out one second after the disc shows 00.
    void start(Callback timeOut);
    // It keeps the number that it shows.
    void stop() { label_.stopActions(); }
    void reset() { showSeconds(0); }

private:
    void tick();
    void showSeconds(int seconds);

    Alarm alarm_;
    Sprite& flash_;
    Label& label_;
    int seconds_ = 0;
};

}  // namespace brambleden
