/*
 * Plays two phone calls one after the other in the same room. The first is answered by dragging
 * the phone and brings the news; when it is over, the phone is put back on the table and the salon
 * call begins. That one ends in a notice, after which the story goes on.
 */
#include "scenes/story/round_two/good_news.h"

#include "scenes/story/round_two/stage_end.h"

namespace brambleden {
namespace {

std::vector<Line> selection() {
    return {
        {"I have good news for you. You have been selected for the glimmerfest. ",
         "R2V11Philipe1.mp3"},
        {"WOW ! That is great news. Please tell me more about show. ", "R2V11MainGirl1.mp3"},
        {"The glimmerfest held after 5 days and includes dance, ramp walk and swimming "
         "competitions. ",
         "R2V11Philipe2.mp3"},
        {"Ok. Thank you for this information. ", "R2V11MainGirl2.mp3"},
    };
}

// The phone's box is read when the leg is constructed, so phoneZone does not follow the phone if
// it moves later.
Booking inAnHour(const Sprite& phone) {
    return {
        .firstThought = {.afterBlank = true},
        .phoneZone = phone.boundingBox(),
        .tail = Tail::Right,
        .bubblePlace = {435, 700},
        .fontSize = 27,
        .offer = {"Yes, please come after exactly an hour. So what's your name? ",
                  "R2SlnGirlSnd2.mp3"},
        .confirmation = {"Ok so i booked your appointment. ", "R2SlnGirlSnd3.mp3"},
    };
}

}  // namespace

GoodNews::GoodNews(SceneFrame& scene)
    : PropDragLeg(scene), salonCall_(scene, room_, inAnHour(room_.phone)) {
    scene.run(sequence(wait(2), call([this] { managersCall_.ring(); })));
    // The drag becomes possible after the same 2 seconds that pass before the ringing starts, and
    // thinkOfSalon comes a second after the talk.
    awaitDrag(2, room_.phone,
              managersCall_.answerTo(selection(), after(1, [this] { thinkOfSalon(); })));
}

void GoodNews::StepHint() {
    // This leg keeps no flag for which call is under way, so hints, like touches, go to both:
    // first to the drag, then to the salon call.
    PropDragLeg::StepHint();
    salonCall_.StepHint();
}

void GoodNews::stepTouched(Vec2 point) {
    PropDragLeg::stepTouched(point);
    salonCall_.stepTouched(point);
}

void GoodNews::thinkOfSalon() {
    // The phone is made visible before it slides to its place on the crowded table, and she
    // returns to her normal pose for the second call.
    room_.phone.run(sequence(show(), moveTo(0.5, kCrowdedTable.phone)));
    room_.heroine.play("Idle_eb_normal");
    salonCall_.begin([this] { waitForAppointment(); });
}

void GoodNews::waitForAppointment() {
    room_.heroine.play("Idle_eb_normal");
    const Notice notice{"After half hour. ", "R2BoardSnd3.mp3", 3};
    // The notice is given over the salon call's own veil, so this leg needs none of its own.
    closeWithNotice(salonCall_.veil(), board_, 5, notice, [this] { goToNextLeg(); });
}

}  // namespace brambleden
