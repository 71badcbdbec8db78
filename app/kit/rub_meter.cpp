/*
 * Builds a progress meter from a back, a ring and a front, and slides it in and out; entering sets
 * the ring to zero first, so one meter can serve several tasks.
 */
#include "app/kit/rub_meter.h"

namespace brambleden {

RubMeter::RubMeter()
    : Sprite("CmnProgB.png"), ring_(add<Progress>("CmnProgIn.png", Progress::Fill::Clockwise)) {
    setPosition(OffscreenPos);
    ring_.setPosition(centre());
    Gen.GetSprite(*this, 1, "CmnProgF.png", centre());
}

void RubMeter::enter(Vec2 place, double delay, Side from) {
    setPercentage(0);
    Gen.ObjEntryEffect(*this, place, from, 0.5, delay, WithSound::Yes);
}

void RubMeter::leave(double delay, Side to) {
    Gen.ObjExitEffect(*this, to, 0.5, delay, WithSound::Yes);
}

}  // namespace brambleden
