// The countdown of a timed task.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

class TimerBadge : public Sprite {
public:
    enum class AtTimeUp { Shrinks, Stays };

    TimerBadge(Vec2 position, int seconds, int z = 5);

    // Ticks once a second. The time is up one tick after the badge shows 00:00. A scene that stops
    // all sound then does so in `beforeBell`, or the time-up's own sound would be cut off.
    void start(Callback timeUp, AtTimeUp atTimeUp = AtTimeUp::Shrinks, Callback beforeBell = {});
    // For a task that is finished in time.
    void stop();
    int secondsLeft() const { return seconds_; }

private:
    void updateTimer();
    void showTime();

    Label& label_;
    int seconds_;
    Callback timeUp_;
    Callback beforeBell_;
    AtTimeUp atTimeUp_ = AtTimeUp::Shrinks;
};

}  // namespace brambleden
