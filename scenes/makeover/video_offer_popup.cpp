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

VideoOfferPopup::Answer VideoOfferPopup::press(Vec2 point) {
    if (state_ != State::Open) return Answer::None;
    const Vec2 own = transform().inverse()(point);
    const bool yes = yes_.contains(own);
    if (!yes && !no_.contains(own)) return Answer::None;
    closeBy(yes ? yes_ : no_);
    return yes ? Answer::Yes : Answer::No;
}

void VideoOfferPopup::closeBy(Sprite& button) {
    playSound(kButtonSound);
    button.run(PressBounce());
    state_ = State::Moving;
    run(sequence(zoomOut(0.5), call([this] { state_ = State::Closed; })));
}

}  // namespace brambleden
