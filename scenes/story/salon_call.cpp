/*
 * Carries a salon booking through a chain of steps, each started by the callback of the one
 * before: her thoughts, the tap on the phone, its glide to her, the dial pad and the conversation.
 * begin() sets the chain off and keeps the callback that ends it. The booking supplies what
 * varies, and the other lines are fixed here. The room is held by reference, so it must outlive
 * the call.
 */
#include "scenes/story/salon_call.h"

#include "app/kit/conversation.h"
#include "app/saved.h"

namespace brambleden {

SalonCall::SalonCall(SceneFrame& scene, LivingRoom& room, const Booking& booking)
    : scene_(scene),
      room_(room),
      booking_(booking),
      window_(Gen.GetSprite(scene, 0, "S2Hm2CallPopB.png", {520, 690})),
      receptionist_(Gen.GetSkeletonAnimation(window_, 1, "QRT0810_girl_p", {140, 25}, "Idle_eb")),
      salonBubble_(scene.add<SpeechBubble>(booking.tail, booking.bubblePlace,
                                           BubbleStyle{.fontSize = booking.fontSize})),
      veil_(scene.add<BlackVeil>()),
      pad_(scene.add<DialPad>(scene, veil_)) {
    Gen.GetSprite(window_, 1, "S2Hm2CallPopF.png", window_.centre());
    salonBubble_.setLips({&receptionist_, "Lipsing", "Idle_eb"});
    // Her bubble reaches over the window's corner, and must stay on top of it.
    room.bubble.setZ(1);
}

void SalonCall::begin(Callback afterCall) {
    afterCall_ = std::move(afterCall);
    Line need = musing(
        "I have to go salon for my skin treatment. I have to take an appointment. So let's do the "
        "call first. ",
        "MainGirlSnd6.mp3");
    // Only the first thought takes its typing from the booking; the second keeps the default.
    need.typing = booking_.firstThought;
    const Line number{"Let's call a beauty salon. 9876543210. ", "MainGirlSnd7.mp3", 3};
    room_.think(1.5, {need, number}, [this] { awaitPhone(); });
}

void SalonCall::awaitPhone() {
    scene_.awaitTap(1, {.area = booking_.phoneZone}, [this] { pickUpPhone(); });
}

void SalonCall::pickUpPhone() {
    room_.phone.run(sequence(moveTo(0.5, {260, 405}), hide(), call([this] { lookAtPhone(); })));
}

void SalonCall::lookAtPhone() {
    room_.heroine.play("Phone_S_1");
    pad_.raise([this] { talk(); });
}

void SalonCall::talk() {
    // The window is at full size 1.5 seconds after the talk begins: one second of waiting and half
    // a second of zoom.
    window_.run(sequence(wait(1), zoomIn(0.5)));
    room_.heroine.playInTurn({"Phone_S_2", "Phone_S_3"});
    room_.bubble.setLips(room_.phoneLips());

    SpeechBubble& heroine = room_.bubble;
    SpeechBubble& salon = salonBubble_;
    Line offer = booking_.offer;
    // The change is made to a copy, so the stored booking stays as it was given.
    offer.typing.afterBlank = true;
    const std::vector<Turn> turns{
        {heroine, {"Hello, beauty salon? ", "MainGirlSnd8.mp3"}},
        {salon, {"Yes, speak up. ", "SlnGirlSnd1.mp3"}},
        {heroine, {"I want to book an appointment so can you please book? ", "MainGirlSnd9.mp3"}},
        {salon, offer},
        {heroine,
         {format("My name is %s. ", firstName().c_str()), NamedVoiceClip("MainGirl%s.mp3")}},
        {salon, booking_.confirmation},
        {heroine, {"Ok, thank you. ", "MainGirlSnd10.mp3"}},
    };
    LineChain(1, turns, [this] { hangUp(); });
}

void SalonCall::hangUp() {
    // The zoom is only started here, so the leg's callback runs while the window is still
    // shrinking.
    window_.run(zoomOut(0.5));
    room_.bubble.setLips({});
    afterCall_();
}

}  // namespace brambleden
