/*
 * Chains the room's opening through callbacks: the constructor starts the curtain step, whose end
 * calls brief(), whose veil ends in WardrobeReveal(). Only there does the clock start, so the
 * curtains cost no dressing time. The two rooms differ just in occasion, notice and the scene that
 * follows.
 */
#include "scenes/dressup/cabin_rooms.h"

namespace brambleden {
namespace {

// How far beyond the right edge the panel and the badge wait.
constexpr Vec2 kOutOfView{250, 0};

}  // namespace

CabinRoom::CabinRoom(SceneId id, Dressing::Setup setup, SceneId show)
    : SceneFrame(id, CabinScenery::kSky),
      cabin_(*this),
      dressing_(*this, std::move(setup)),
      show_(show) {
    PrepTimer& timer = dressing_.timer();
    Sprite& panel = dressing_.wardrobe().panel();
    // Shifted 250 to the right here and by the negated offset in WardrobeReveal(), so the panel
    // ends where it was laid out.
    panel.setPosition(panel.position() + kOutOfView);
    timer.badge().setPosition(timer.badge().position() + kOutOfView);
    cabin_.CurtainStep(timer.veil(), timer.board(), [this] { brief(); });
}

Action CabinRoom::briefing(ChainBoard& board) {
    return board.announce(twoMinutesNotice());
}

void CabinRoom::brief() {
    PrepTimer& timer = dressing_.timer();
    // This runs after the player's taps, long after construction, so a derived room's briefing()
    // is the one called.
    timer.veil().cover(1, briefing(timer.board()), [this] { WardrobeReveal(); });
}

void CabinRoom::WardrobeReveal() {
    WardrobePanel& wardrobe = dressing_.wardrobe();
    wardrobe.panel().run(backOut(moveBy(0.5, -kOutOfView)));
    dressing_.timer().badge().run(slideIn(0.5, -kOutOfView));
    wardrobe.raiseButtons();
    dressing_.timer().start(wardrobe, [this] { timeIsUp(); });
}

DressUpD2::DressUpD2()
    : CabinRoom(SceneId::DressUpD2, {Occasion::Dance, timeUpNotice(Occasion::Dance)},
                SceneId::DanceView2) {}

DressUpR2::DressUpR2()
    : CabinRoom(SceneId::DressUpR2, {Occasion::Ramp, timeUpNotice(Occasion::Ramp)},
                SceneId::RampWalk2) {}

}  // namespace brambleden
