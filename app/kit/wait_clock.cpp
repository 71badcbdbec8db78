/*
 * Builds a clock with two hands that turn in sequences of their own, beside the one that opens and
 * closes the clock.
 */
#include "app/kit/wait_clock.h"

#include "app/kit/motions.h"
#include "app/toolkit.h"

namespace brambleden {

WaitClock::WaitClock()
    : Sprite("SpaClockB.png"),
      hourHand_(addHand("SpaClockIn1.png", {0, 0.5})),
      minuteHand_(addHand("SpaClockIn2.png", {0.5, 0})) {
    Gen.GetSprite(*this, 1, "SpaClockF.png", centre());
    setPosition(designCentre());
    setScale(0);
    setZ(2);
}

Sprite& WaitClock::addHand(const char* picture, Vec2 pivot) {
    Sprite& hand = Gen.GetSprite(*this, 1, picture, centre());
    // A hand turns about its anchor: {0, 0.5} is the middle of its left edge, {0.5, 0} that of its
    // lower edge.
    hand.setAnchor(pivot);
    return hand;
}

void WaitClock::passTime(double delay, double handDelay, Callback then) {
    hourHand_.run(sequence(wait(handDelay), rotateBy(kRunTime, 90)));
    minuteHand_.run(sequence(wait(handDelay), rotateBy(kRunTime, 360)));
    // With `delay` 1 and `handDelay` 1.5, the hands turn from 1.5 to 6.5, just while the clock is
    // fully open.
    run(sequence(wait(delay), zoomIn(0.5), wait(kRunTime), zoomOut(0.5), call(std::move(then))));
}

}  // namespace brambleden
