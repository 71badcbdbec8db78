/*
 * Runs an evening as a chain of callbacks, each step setting up the next: the salon call, a bored
 * thought, a tap on the laptop, a tap to start the video, and the celebration. Touches and hints
 * are passed to the call throughout. `room_` is declared before `call_`, which is built from it.
 */
#include "scenes/story/round_one/evening_in.h"

#include "app/kit/celebration.h"

namespace brambleden {
namespace {

Booking forTomorrow() {
    return {
        .phoneZone = {340, 155, 100, 150},
        .tail = Tail::RightOfCentre,
        .bubblePlace = {534, 721},
        .offer = {"Ok. But sorry for today we have enough booking. So please come tomorrow. So "
                  "what's your name? ",
                  "SlnGirlSnd2.mp3"},
        .confirmation = {"Ok so i booked your appointment for tomorrow. ", "SlnGirlSnd3.mp3"},
    };
}

}  // namespace

EveningIn::EveningIn(SceneFrame& scene)
    : SceneLeg(scene),
      room_(scene, {.skin = Skin::Pimple}),
      call_(scene, room_, forTomorrow()),
      video_(scene.add<FashionVideo>()) {
    call_.begin([this] { getBored(); });
}

void EveningIn::getBored() {
    room_.fallToThinking();
    const Line line{
        "I get bored so i will watch some videos related to a fashion show on my laptop. ",
        "MainGirlSnd11.mp3"};
    room_.bubble.say(4, line, [this] { awaitLaptop(); });
}

void EveningIn::awaitLaptop() {
    room_.stopThinking();
    scene_.awaitTap(2, {.area = room_.laptop.boundingBox()}, [this] { openLaptop(); });
}

void EveningIn::openLaptop() {
    // The call's own veil is used again to darken the room behind the video.
    call_.veil().run(fadeIn(0.5));
    video_.run(zoomIn(0.5));
    scene_.awaitTap(0.5, {.area = {15, 300, 100, 100}}, [this] { watchVideo(); });
}

void EveningIn::watchVideo() {
    video_.play();
    // One full round of the video lasts 3 + 7 + 3 + 2 = 15 seconds, so the celebration comes as
    // the first round ends.
    video_.run(sequence(wait(15), call([this] { celebrateThenShowNext(scene_); })));
}

}  // namespace brambleden
