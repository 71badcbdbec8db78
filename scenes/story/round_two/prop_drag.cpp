/*
 * Runs a drag through three states. A touch in the pick zone takes an offered prop into the
 * finger, moves carry it, and meeting the hands drops it, while letting go earlier sends it home
 * and offers it again. awaitDrag() must come first, because it supplies the prop and the
 * callbacks.
 */
#include "scenes/story/round_two/prop_drag.h"

namespace brambleden {
namespace {

constexpr double kGlideTime = 0.5;

}  // namespace

PropDrag PropDrag::fromTable(const Sprite& prop, Callback onTaken) {
    return {.pickZone = prop.boundingBox(),
            .home = prop.position(),
            .hintFrom = prop.position(),
            .hintTo = {260, 405},
            .onTaken = std::move(onTaken)};
}

void PropDragLeg::awaitDrag(double delay, Sprite& prop, PropDrag drag) {
    prop_ = &prop;
    drag_ = std::move(drag);
    state_ = State::Offered;
    scene_.AllTouchSetAfter(delay);
}

void PropDragLeg::StepHint() {
    if (state_ == State::Offered) Gen.SetMoveInstruction(scene_, drag_.hintFrom, drag_.hintTo);
}

void PropDragLeg::stepTouched(Vec2 point) {
    if (state_ != State::Offered || !drag_.pickZone.contains(point)) return;
    scene_.acceptStep();
    state_ = State::InTheFinger;
    prop_->setPosition(point);
    if (drag_.onPick) drag_.onPick();
}

void PropDragLeg::touchMoved(Vec2 point) {
    if (state_ != State::InTheFinger) return;
    prop_->setPosition(point);
    if (prop_->boundingBox().intersects(drag_.hands)) drop();
}

void PropDragLeg::touchEnded(Vec2 /*point*/) {
    if (state_ == State::InTheFinger) moveBack();
}

void PropDragLeg::drop() {
    // Leaving the finger state first keeps later moves and the end of this touch from dropping the
    // prop twice or sending it home.
    state_ = State::Idle;
    if (drag_.onDrop) drag_.onDrop();
    prop_->run(sequence(moveTo(kGlideTime, drag_.hands.centre()), hide(), call(drag_.onTaken)));
}

void PropDragLeg::moveBack() {
    state_ = State::Offered;
    prop_->run(sequence(moveTo(kGlideTime, drag_.home), call(drag_.onBackHome)));
    // At 0.51 seconds the half-second glide is over, so the prop is offered again from its home.
    scene_.AllTouchSetAfter(kGlideTime + 0.01);
}

}  // namespace brambleden
