// Booking the salon from the living room: the heroine thinks of it, picks up her phone, dials, and
// talks to the receptionist, who appears in a window of her own.
#pragma once

#include "scenes/story/dial_pad.h"
#include "scenes/story/living_room.h"

namespace brambleden {

// What differs from one booking to the next.
struct Booking {
    Typing firstThought;
    Rect phoneZone;
    // The receptionist's bubble, and her second and third lines.
    Tail tail;
    Vec2 bubblePlace;
    double fontSize = 30;
    Line offer;
    Line confirmation;
};

// Adds the window, the receptionist's bubble, the veil and the mobile. The leg hands on its
// StepHint and stepTouched.
class SalonCall {
public:
    SalonCall(SceneFrame& scene, LivingRoom& room, const Booking& booking);

    // Plays it all, from the first thought on. `afterCall` is called as she hangs up.
    void begin(Callback afterCall);

    void StepHint() { pad_.StepHint(); }
    void stepTouched(Vec2 point) { pad_.stepTouched(point); }
    BlackVeil& veil() const { return veil_; }

private:
    void awaitPhone();
    void pickUpPhone();
    void lookAtPhone();
    void talk();
    void hangUp();

    SceneFrame& scene_;
    LivingRoom& room_;
    Booking booking_;
    Sprite& window_;
    Figure& receptionist_;
    SpeechBubble& salonBubble_;
    BlackVeil& veil_;
    DialPad& pad_;
    Callback afterCall_;
};

}  // namespace brambleden
