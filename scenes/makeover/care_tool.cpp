/*
 * Moves a tool with the finger and switches its sound, particles and flutter on and off together.
 * The ToolKind is kept by reference, so it must outlive the tool.
 */
#include "scenes/makeover/care_tool.h"

#include <algorithm>

namespace brambleden {

CareTool::CareTool(const ToolKind& kind) : Sprite(kind.picture), kind_(kind) {
    setAnchor(kind.anchor);
    setPosition(OffscreenPos);
    setRotation(kind.restAngle);
    setZ(5);
    if (!kind.outlet.effect) return;
    outlet_ = &add<Particles>(kind.outlet.effect);
    outlet_->setPosition(kind.outlet.place);
    outlet_->setZ(kind.outlet.z);
    outlet_->stop();
}

void CareTool::takeFrom(Vec2 place) {
    setPosition(place);
    if (kind_.heldAngle != kind_.restAngle) run(rotateTo(0.3, kind_.heldAngle));
}

Vec2 CareTool::follow(Vec2 finger) {
    // Only the picture is capped. With the shower and a finger at y = 950, the picture stays at
    // 895 while the returned tip is at 1175.
    setPosition(Vec2{finger.x, std::min(finger.y, kind_.ceiling)} + kind_.grip);
    return finger + kind_.tip;
}

void CareTool::work() {
    // The sound doubles as the running flag, so repeated calls don't restart the particles or
    // stack up flutters.
    if (sound_.isPlaying()) return;
    sound_.start(kind_.sound);
    if (outlet_) outlet_->restart();
    if (kind_.flutter.picture) {
        run(forever(animate({kind_.flutter.picture, kind_.picture}, kind_.flutter.frameTime)));
    }
}

void CareTool::rest() {
    sound_.stop();
    if (outlet_) outlet_->stop();
    if (kind_.flutter.picture) stopActions();
}

Action CareTool::glideTo(Vec2 place) const {
    return together(moveTo(kReturnTime, place), rotateTo(kReturnTime, kind_.restAngle));
}

Action CareTool::stowAt(Vec2 place) const {
    return sequence(glideTo(place), brambleden::place(OffscreenPos));
}

}  // namespace brambleden
