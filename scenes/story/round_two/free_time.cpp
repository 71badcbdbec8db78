/*
 * Opens on a notice under the veil, then lets her wish lead to dragging the magazine into her
 * hands. The door bell at the end is only a timed sequence, and it takes the story to the next
 * leg.
 */
#include "scenes/story/round_two/free_time.h"

namespace brambleden {

FreeTime::FreeTime(SceneFrame& scene) : PropDragLeg(scene) {
    const Notice notice{"After some hours. ", "R2BoardSnd2.mp3"};
    room_.veil.cover(2, room_.board.announce(notice, 3), [this] { thinkOfMagazine(); });
}

void FreeTime::thinkOfMagazine() {
    const Line wish = musing("It's my free time, let's read the magazine. ", "R2V3MainGirl.mp3", 3);
    room_.think(1, {wish}, [this] { awaitMagazine(); });
}

void FreeTime::awaitMagazine() {
    PropDrag drag = PropDrag::fromTable(room_.magazine, [this] { read(); });
    // The drag made for a prop on the table is kept as it is, apart from the two ends of its hint.
    drag.hintFrom = {393, 231};
    drag.hintTo = {255, 406};
    awaitDrag(1, room_.magazine, drag);
}

void FreeTime::read() {
    room_.startReading();
    Gen.PlayCompPar(scene_, {255, 485});
    const Action doorBell = sequence(sound("R2DoorBell1.mp3"), wait(1.5));
    // Five seconds of reading and two rings of 1.5 seconds each make 8 before the next leg.
    scene_.run(sequence(wait(5), repeat(2, doorBell), call([this] { goToNextLeg(); })));
}

}  // namespace brambleden
