/*
 * Leads through letter, laptop, form and phone call, each step setting up the next from its
 * callback. The letter and the laptop are close-ups that grow over a darkened room, and the laptop
 * changes pages by swapping its picture. Sending the form brings the room back, and the rest of
 * the leg is played there with the board, the phone and the bubbles.
 */
#include "scenes/story/round_two/application_day.h"

#include "app/kit/celebration.h"

namespace brambleden {
namespace {

Sprite& addCloseUp(SceneFrame& scene, const char* picture) {
    return Gen.GetSprite(scene, 0, picture, designCentre(), 2);
}

// Where a close-up lies once it has grown to its full size.
Rect areaOf(const Sprite& closeUp) {
    // The unscaled size is used because the tap is set up while the close-up may still be at scale
    // 0, when its bounding box would be empty.
    return Rect::around(closeUp.position(), closeUp.size());
}

std::vector<Line> invitation() {
    return {
        {"We have recieved your mail and we have selected you for the interview. Can you come "
         "tomorrow for the interview ? ",
         "R2V5Philipe1.mp3"},
        {"Yes, sure, thank you for the opportunity. ", "R2V5MainGirl3.mp3"},
        {"Most welcome and please bring along a portfolio. ", "R2V5Philipe2.mp3"},
    };
}

}  // namespace

ApplicationDay::ApplicationDay(SceneFrame& scene)
    : PropDragLeg(scene),
      letter_(addCloseUp(scene, "CmnBigLetter.png")),
      laptop_(addCloseUp(scene, "S2Hm2Laptop.png")),
      apply_(Gen.GetSprite(laptop_, 1, "CmnLaptopP2Apply.png", {520, 290})),
      form_(scene.add<EntryForm>(scene, kLaptopForm)) {
    apply_.setVisible(false);
    form_.setVisible(false);
    scene.awaitTap(1, {.area = {200, 415, 100, 150}}, [this] { readLetter(); });
}

void ApplicationDay::stepTouched(Vec2 point) {
    // The form has first claim on a touch; whatever it does not take goes on to the prop being
    // dragged.
    if (!form_.stepTouched(point)) PropDragLeg::stepTouched(point);
}

void ApplicationDay::holdUp(Sprite& closeUp) {
    room_.veil.run(fadeIn(1));
    closeUp.run(sequence(wait(0.5), zoomIn(0.5)));
}

void ApplicationDay::readLetter() {
    holdUp(letter_);
    // The close-up is at full size after 1 second, so the longer wait leaves 4 seconds to read
    // before it can be put away.
    scene_.awaitTap(5, {areaOf(letter_), Vec2{245, 215}}, [this] { putLetterAway(); });
}

void ApplicationDay::putLetterAway() {
    room_.veil.run(fadeOut(1));
    letter_.run(zoomOut(0.5));
    // The tap area is the small laptop in the room, not the close-up, which is still at scale 0.
    scene_.awaitTap(1, {.area = room_.laptop.boundingBox()}, [this] { openLaptop(); });
}

void ApplicationDay::openLaptop() {
    holdUp(laptop_);
    scene_.awaitTap(1, {areaOf(laptop_), Vec2{660, 345}}, [this] { showSearch(); });
}

void ApplicationDay::showSearch() {
    laptop_.setPicture("CmnLaptopP21.png");
    scene_.awaitTap(1, {areaOf(laptop_), Vec2{550, 650}}, [this] { showWebsite(); });
}

void ApplicationDay::showWebsite() {
    laptop_.setPicture("CmnLaptopP22.png");
    apply_.setVisible(true);
    // The Apply button is a child of the close-up, so its box has to be carried through the
    // laptop's transform to get scene coordinates. This needs the laptop at its full size, which
    // it has reached by now: two taps, each with a second's wait, have come since it began to
    // grow.
    const Rect button = laptop_.transform()(apply_.boundingBox());
    scene_.awaitTap(1, {.area = button}, [this] { openForm(); });
}

// The form's page is a picture of the whole laptop, and takes its place.
void ApplicationDay::openForm() {
    laptop_.setVisible(false);
    form_.setVisible(true);
    // The form appears at full size without zooming, so its pickers can be shown straight away.
    form_.showPickers();
    form_.open([this] { send(); });
}

void ApplicationDay::send() {
    // Her pose changes while the form and the veil are still up. Both stay for 2.5 seconds while
    // the plane flies; the form is then gone at 3 and the veil at 3.5.
    room_.startReading();
    Sprite& plane = Gen.GetSprite(scene_, 1, "PlaneAn1.png", {376, 400}, 3);
    plane.run(sequence(animate(frames("PlaneAn%i.png", 1, 7), 0.3), removeSelf()));
    form_.run(sequence(wait(2.5), zoomOut(0.5)));
    room_.veil.run(sequence(wait(2.5), fadeOut(1)));

    // The notice waits until the room is clear again, and the phone rings 5 seconds after the
    // notice reports back.
    room_.cheerUp(9.5, {"After some hours. ", "R2BoardSnd2.mp3"}, after(5, [this] { ring(); }));
}

void ApplicationDay::ring() {
    // The two turns of 5 and -5 degrees cancel out, so the phone can rock for ever without
    // drifting from its angle.
    room_.phone.run(forever(rotateBy(0.5, 5), rotateBy(0.5, -5), wait(1)));
    call_.ring();
    awaitDrag(3, room_.phone,
              call_.answerTo(invitation(), after(0.5, [this] { lookForwardToPhotos(); })));
}

void ApplicationDay::lookForwardToPhotos() {
    playSound(kZoomInSound);
    room_.fallToThinking();
    room_.cheerUp(3, {"Let's ready for photoshoot. ", "R2BoardSnd4.mp3"},
                  [this] { celebrateThenShowNext(scene_); });
}

}  // namespace brambleden
