/*
 * Shows the offer and reads touches on its two buttons. The state goes from Closed through Moving
 * to Open and back the same way, so a touch during either animation has no answer.
 */
#include "scenes/makeover/video_offer_popup.h"

#include "app/kit/motions.h"
#include "app/sounds.h"
#include "app/toolkit.h"

namespace brambleden {

VideoOfferPopup::VideoOfferPopup()
    : Sprite("WVidAdPopup.png"),
      yes_(Gen.GetSprite(*this, 1, "WVidAdPopBtnY.png", {338, 100})),
      no_(Gen.GetSprite(*this, 1, "WVidAdPopBtnN.png", {138, 100})) {
    setPosition({384, 512});
    setScale(0);
    setZ(100);
}

void VideoOfferPopup::open() {
    state_ = State::Moving;
    run(sequence(popIn(0.5), call([this] { state_ = State::Open; })));
}

VideoOfferPopup::Answer VideoOfferPopup::answerAt(Vec2 point) const {
    if (state_ != State::Open) return Answer::None;
    // The buttons are children of the popup, so the point is brought into its coordinates before
    // they are tested.
    const Vec2 own = transform().inverse()(point);
    if (yes_.contains(own)) return Answer::Yes;
    return no_.contains(own) ? Answer::No : Answer::None;
}

void VideoOfferPopup::close(Answer answer) {
    playSound(kButtonSound);
    (answer == Answer::Yes ? yes_ : no_).run(PressBounce());
    // Set at once, so that a second touch cannot answer again.
    state_ = State::Moving;
    run(sequence(zoomOut(0.5), call([this] { state_ = State::Closed; })));
}

}  // namespace brambleden
