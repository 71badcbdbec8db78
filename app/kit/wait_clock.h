// The alarm clock that shows time passing: it pops up, runs for five seconds and goes again.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

class WaitClock : public Sprite {
public:
    static constexpr double kRunTime = 5;

    WaitClock();

    // The clock opens after `delay` and its hands start after `handDelay`, both counted from now.
    // `then` is called when it has closed.
    void passTime(double delay, double handDelay, Callback then);

private:
    Sprite& addHand(const char* picture, Vec2 pivot);

    Sprite& hourHand_;
    Sprite& minuteHand_;
};

}  // namespace brambleden
