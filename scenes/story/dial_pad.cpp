/*
 * Takes the player through a phone call as a small state machine: Asleep, Awake, Keypad, then Away
 * again. Taps passed to stepTouched count only in Asleep and Keypad; the one tap in between, on
 * the phone app, is asked for through the scene instead. The number label holds what has been
 * dialled so far, and no other copy is kept.
 */
#include "scenes/story/dial_pad.h"

#include "app/kit/floating_text.h"

namespace brambleden {
namespace {

// The faint prompt, the length limit and the check before a call all read this constant, so they
// change together.
constexpr std::string_view kSalonNumber = "9876543210";
constexpr double kDoubleTapTime = 0.2;
constexpr Rect kPhoneApp{275, 155, 100, 150};

struct NumberKey {
    char sign;
    Vec2 centre;
};

constexpr NumberKey kNumberKeys[] = {
    {'1', {290, 610}}, {'2', {385, 610}}, {'3', {475, 610}},  //
    {'4', {290, 510}}, {'5', {385, 510}}, {'6', {475, 510}},  //
    {'7', {290, 430}}, {'8', {385, 430}}, {'9', {475, 430}},  //
    {'*', {290, 340}}, {'0', {385, 340}}, {'#', {475, 340}},
};
constexpr Vec2 kCallKey{385, 260};
constexpr Vec2 kDeleteKey{510, 695};

bool isOnKey(Vec2 point, Vec2 key) {
    return Rect::around(key, {70, 70}).contains(point);
}

Label& addDigits(Node& mobile, std::string_view digits, double y, Color color) {
    Label& label = Gen.createLabel(mobile, std::string(digits), kPlainFont, {170, y}, 35, color, 1);
    label.setAlignment(Align::End);
    return label;
}

}  // namespace

DialPad::DialPad(SceneFrame& scene, BlackVeil& veil)
    : Sprite("S2Hm2Mobile1.png"),
      scene_(scene),
      veil_(veil),
      prompt_(addDigits(*this, kSalonNumber, 610, kWhite)),
      number_(addDigits(*this, "", 550, kBlack)) {
    setPosition(designCentre());
    setScale(0);
    setZ(2);
    prompt_.setOpacity(50);
    prompt_.setVisible(false);
}

void DialPad::raise(Callback onCall) {
    onCall_ = std::move(onCall);
    state_ = State::Asleep;
    veil_.run(fadeIn(1));
    run(sequence(wait(0.5), zoomIn(0.5)));
    // The mobile is at full size after 0.5 + 0.5 = 1 second, half a second before this.
    scene_.AllTouchSetAfter(1.5);
}

void DialPad::StepHint() {
    if (state_ == State::Asleep) Gen.SetScaleInstruction(scene_, position());
}

// The waking tap moves the state to Awake, not Keypad, so the same tap can't go on to press a key.
void DialPad::stepTouched(Vec2 point) {
    if (state_ == State::Asleep && contains(point)) countWakeTap();
    if (state_ == State::Keypad) pressKey(point);
}

// The first tap opens a window of 0.2 seconds, and a second tap inside it wakes the mobile. A
// later one counts as a first tap again.
void DialPad::countWakeTap() {
    if (!tappedJustNow_) {
        playSound(kTapSound);
        tappedJustNow_ = true;
        run(sequence(wait(kDoubleTapTime), call([this] { tappedJustNow_ = false; })));
        return;
    }
    scene_.acceptStep();
    state_ = State::Awake;
    setPicture("S2Hm2Mobile2.png");
    scene_.awaitTap(0.5, {.area = kPhoneApp}, [this] { openKeypad(); });
}

void DialPad::openKeypad() {
    state_ = State::Keypad;
    setPicture("S2Hm2Mobile3.png");
    prompt_.setVisible(true);
    scene_.TouchLock = false;
}

// Works from the text as it was before the tap, so the tap that enters the tenth sign can't also
// place the call. Once ten signs are in, number keys are ignored and the call key starts to work.
// A wrong number stays on the display until it is deleted sign by sign; * and # count as signs
// too.
void DialPad::pressKey(Vec2 point) {
    const std::string dialled = number_.text();
    const bool isFull = dialled.size() == kSalonNumber.size();
    for (const NumberKey& key : kNumberKeys) {
        if (isFull || !isOnKey(point, key.centre)) continue;
        playSound(kTapSound);
        number_.setText(dialled + key.sign);
    }
    if (isFull && isOnKey(point, kCallKey)) {
        playSound(kTapSound);
        if (dialled == kSalonNumber) return placeCall();
        floatText(scene_, "Wrong number", {384, 310}, 0.7, 5);
    }
    if (!dialled.empty() && isOnKey(point, kDeleteKey)) {
        playSound(kTapSound);
        number_.setText(dialled.substr(0, dialled.size() - 1));
    }
}

void DialPad::placeCall() {
    // Leaving Keypad first makes stepTouched ignore further taps while the mobile shrinks.
    state_ = State::Away;
    scene_.TouchLock = true;
    setPicture("S2Hm2Mobile4.png");
    prompt_.setVisible(false);
    number_.setText("00:00");
    number_.setPosition({180, 515});
    number_.setTint(kWhite);
    veil_.run(fadeOut(1));
    run(sequence(wait(0.5), zoomOut(0.5), call(onCall_)));
}

}  // namespace brambleden
