#include "scenes/dressup/dressing_rooms.h"

namespace brambleden {
namespace {

// In round one the time-up is held as long as the opening notice: the veil in both rooms, and
// the board too in the ramp's.
Dressing::Setup roundOne(Occasion occasion) {
    TimeUpNotice timeUp = timeUpNotice(occasion);
    timeUp.veilHeldAs = kTwoMinutesLine;
    if (occasion == Occasion::Ramp) timeUp.boardHeldAs = kTwoMinutesLine;
    return {occasion, timeUp};
}

}  // namespace

DressingRoom::DressingRoom(SceneId id, Dressing::Setup setup, SceneId show)
    : SceneFrame(id, "DressBG.png"), dressing_(*this, std::move(setup)), show_(show) {
    dressing_.wardrobe().raiseButtons();
    PrepTimer& timer = dressing_.timer();
    timer.veil().cover(1, timer.board().announce({kTwoMinutesLine, "BoradSnd12.mp3"}),
                       [this, &timer] { timer.start(dressing_.wardrobe()); });
}

DressUpD::DressUpD()
    : DressingRoom(SceneId::DressUpD, roundOne(Occasion::Dance), SceneId::DanceView) {}

DressUpR::DressUpR()
    : DressingRoom(SceneId::DressUpR, roundOne(Occasion::Ramp), SceneId::RampWalk) {}

}  // namespace brambleden
