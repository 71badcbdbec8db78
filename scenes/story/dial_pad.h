// The heroine's mobile: a double tap wakes it, its phone app opens the keypad, and only the
// salon's number places a call.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

// The leg hands on its StepHint and stepTouched; they do nothing while the mobile is not up.
class DialPad : public Sprite {
public:
    DialPad(SceneFrame& scene, BlackVeil& veil);

    // Pops up asleep. `onCall` is called once the salon is dialled and the mobile has shrunk away.
    void raise(Callback onCall);

    void StepHint();
    void stepTouched(Vec2 point);

private:
    enum class State { Away, Asleep, Awake, Keypad };

    void countWakeTap();
    void openKeypad();
    void pressKey(Vec2 point);
    void placeCall();

    SceneFrame& scene_;
    BlackVeil& veil_;
    Label& prompt_;
    Label& number_;
    State state_ = State::Away;
    bool tappedJustNow_ = false;
    Callback onCall_;
};

}  // namespace brambleden
