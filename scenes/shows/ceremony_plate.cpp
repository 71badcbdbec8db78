/*
 * Lets the player carry prizes one by one from a plate to the heroine. Each prize has a sprite
 * lying on the plate and another in the scene that follows the finger. due_ marks the prize whose
 * turn it is: pickAt() starts its drag, dragTo() notices its arrival, and moveBack() returns it
 * after an early release. bestow() alone advances due_, then prepares for the next prize or
 * finishes.
 */
#include "scenes/shows/ceremony_plate.h"

namespace brambleden {
namespace {

constexpr Size kTargetSize{150, 150};
constexpr double kGlideTime = 0.5;
// Just longer than the glide, so the held sprite is parked before the next step.
constexpr double kNextHintDelay = 0.51;

Action glideAway(Vec2 to) {
    return sequence(moveTo(kGlideTime, to), place(OffscreenPos));
}

}  // namespace

CeremonyPlate::CeremonyPlate(SceneFrame& scene, Figure& heroine, const Prizes& prizes,
                             Callback finish)
    : Sprite("CmnPlate.png"), scene_(scene), heroine_(heroine), finish_(std::move(finish)) {
    setPosition(OffscreenPos);
    setZ(3);
    // The order of these calls is the order of giving. Without a crown the certificate comes
    // first.
    if (prizes.crown) {
        addPrize({.picture = "CmnPlateIn4.png",
                  .heldPicture = "CmnPlateIn4.png",
                  .onPlate = {125, 75},
                  .z = 1,
                  .target = {378, 737},
                  .home = {150, 370},
                  .slots = {"crown-girl"}});
    }
    addPrize({.picture = "CmnPlateIn2.png",
              .heldPicture = "CmnPlateIn1U.png",
              .onPlate = {160, 50},
              .z = 2,
              .target = {454, 417},
              .home = {180, 350},
              .slots = {"certificate"}});
    addPrize(
        {.picture = prizes.sashPicture,
         .heldPicture = prizes.sashPicture,
         .onPlate = {90, 80},
         .z = 0,
         .target = {378, 496},
         .home = {110, 380},
         .slots = {format("banner_front_%i", prizes.sash), format("banner_back_%i", prizes.sash)}});
}

// The held sprite belongs to the scene, as it moves in scene coordinates, and its z of 5 exceeds
// the plate's 3.
void CeremonyPlate::addPrize(const Design& design) {
    prizes_.push_back({design, Gen.GetSprite(*this, 1, design.picture, design.onPlate, design.z),
                       Gen.GetSprite(scene_, 1, design.heldPicture, OffscreenPos, 5)});
}

void CeremonyPlate::enter() {
    heroine_.play("Laugh");
    Gen.ObjEntryEffect(*this, {140, 360}, Side::Left, 0.5, 2, WithSound::Yes);
    scene_.AllTouchSetAfter(2.5);
}

void CeremonyPlate::showHint() const {
    Gen.SetMoveInstruction(scene_, position(), prizes_[due_].design.target);
}

void CeremonyPlate::pickAt(Vec2 point) {
    // A touch anywhere on the plate picks up the prize that is due, whichever one lies under the
    // finger.
    if (!contains(point)) return;
    scene_.acceptStep();
    dragging_ = true;
    prizes_[due_].lying.setVisible(false);
    prizes_[due_].held.setPosition(point);
}

void CeremonyPlate::dragTo(Vec2 point) {
    if (!dragging_) return;
    const Prize& prize = prizes_[due_];
    prize.held.setPosition(point);
    const Vec2 target = prize.design.target;
    if (!scene_.ToolTipProbe(point).intersects(Rect::around(target, kTargetSize))) return;

    // Cleared before the glide, so that letting go now does not make moveBack() send the prize
    // home.
    dragging_ = false;
    prize.held.run(sequence(glideAway(target), call([this] { bestow(); })));
}

void CeremonyPlate::bestow() {
    // Takes the current prize and moves on. After the last one due_ is past the end, so no more
    // picks or hints may follow.
    const Design& design = prizes_[due_++].design;
    Gen.PlayCompPar(scene_, design.target);
    for (const std::string& slot : design.slots) heroine_.showSlot(slot);

    if (due_ < prizes_.size()) {
        scene_.AllTouchSetAfter(kNextHintDelay);
    } else {
        run(sequence(wait(1), call(finish_)));
    }
}

void CeremonyPlate::moveBack() {
    if (!dragging_) return;
    dragging_ = false;
    const Prize& prize = prizes_[due_];
    prize.held.run(glideAway(prize.design.home));
    // The lying sprite returns only when the glide is over, so the prize is not seen twice.
    prize.lying.run(sequence(wait(kGlideTime), show()));
    scene_.AllTouchSetAfter(kNextHintDelay);
}

}  // namespace brambleden
