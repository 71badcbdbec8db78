/*
 * Builds the popups on one base, which tells by its opacity whether it is hidden, open or
 * answered. A subclass adds its buttons with their callbacks, its reveal() leads to grow(), and
 * onTouchBegan() then runs the callback of the button that was hit. The popups that end a task
 * raise the veil for good, while the rules board fades it in a script of its own.
 */
#include "app/kit/popups.h"

#include "app/saved.h"

namespace brambleden {
namespace {

constexpr char kToMapButton[] = "FailedPopLvl.png";
constexpr Vec2 kToMapPlace{223, 110};
constexpr double kPopTime = 0.25;

}  // namespace

Popup::Popup(BlackVeil& veil, const std::string& picture) : Sprite(picture), veil_(veil) {
    setPosition(designCentre());
    setScale(0);
    setZ(5);
    listen();
}

void Popup::addButton(const std::string& picture, Vec2 position, Callback action) {
    choices_.push_back({Gen.GetSprite(*this, 1, picture, position), std::move(action)});
}

void Popup::grow(double delay, const char* soundName) {
    // The fade of no length comes last, so the popup opens to taps only when it has its full size.
    // The parameter can't be called `sound`, which would hide the sound() used here.
    run(sequence(wait(delay), sound(soundName), popIn(kPopTime), fadeTo(0, OpacityState::Open)));
}

void Popup::PopupReveal(SceneFrame& scene, double delay, const char* sound) {
    scene.restLevelButton();
    veil_.raiseForGood(delay);
    grow(delay, sound);
}

// The touch goes on to the scene either way: a rising icon under the finger is still caught.
TouchReply Popup::onTouchBegan(const Touch& touch) {
    // Both tests are needed: with a delay of 1 s the popup is open at 1.25 s, but the veil is
    // wholly up only at 1.5 s.
    if (!veil_.isUp() || opacity() != OpacityState::Open) return TouchReply::Ignore;
    for (const Choice& choice : choices_) {
        // Buttons are placed in the popup's space, so the touch is converted before the test.
        if (!choice.button.contains(fromWorld(touch.location))) continue;
        playSound(kButtonSound);
        choice.button.run(PressBounce());
        // Set before the action runs, so that the popup is already closed to taps whatever the
        // action does.
        setOpacity(OpacityState::Answered);
        choice.action();
        break;
    }
    return TouchReply::Ignore;
}

FailPopup::FailPopup(SceneFrame& scene, BlackVeil& veil, const std::string& picture, Exits exits)
    : Popup(veil, picture), scene_(scene) {
    addButton(kToMapButton, kToMapPlace, std::move(exits.level));
    addButton("FailedPopRep.png", {473, 110}, std::move(exits.replay));
}

void FailPopup::reveal(double delay) {
    PopupReveal(scene_, delay, kCoinSubSound);
}

CompletePopup::CompletePopup(SceneFrame& scene, BlackVeil& veil, Exits exits)
    : Popup(veil, "CompPop.png"), scene_(scene) {
    addButton(kToMapButton, kToMapPlace, std::move(exits.level));
    addButton("CompPopNxt.png", {473, 100}, std::move(exits.next));

    Sprite& panel = Gen.GetSprite(*this, 1, "CompPopPnl.png", {348, 280});
    coins_ = &Gen.createLabel(panel, "000", kHandFont, {200, 40}, 70, kWhite);
    coins_->setBold();
    coins_->setOutline({134, 6, 133}, 2);
}

void CompletePopup::reveal(double delay) {
    coins_->setText(format("%i", totalCoin()));
    PopupReveal(scene_, delay, "PopupComp.mp3");
}

HowToPlayBoard::HowToPlayBoard(BlackVeil& veil, Callback start, VeilAfterOk veilAfterOk)
    : Popup(veil, "HTPB.png"), start_(std::move(start)), veilAfterOk_(veilAfterOk) {
    addButton("HTPOk.png", {348, 60}, [this] { PopupDismiss(); });
}

void HowToPlayBoard::reveal(double delay, Callback whenVeilIsUp) {
    // raiseForGood() won't do here: its flag is not taken back, and would stop photos from dimming
    // the screen during the task.
    veil_.run(sequence(wait(delay), fadeIn(BlackVeil::kFadeTime), call(std::move(whenVeilIsUp))));
    grow(delay, "");
}

void HowToPlayBoard::PopupDismiss() {
    if (veilAfterOk_ == VeilAfterOk::Lowered) {
        // The veil is down after 1 s and `start_` comes after 1.25 s, so the task begins on a
        // clear screen. With Kept, the veil is left up.
        veil_.run(sequence(wait(0.5), fadeOut(BlackVeil::kFadeTime)));
    }
    run(sequence(wait(0.5), popOut(kPopTime), wait(0.5), call(start_)));
}

}  // namespace brambleden
