/*
 * Runs as a short chain of callbacks: the walk ends in the spoken line, and the line ends in the
 * Next button. Nothing else moves the leg on.
 */
#include "scenes/story/round_one/leaving_college.h"

#include "app/kit/walk.h"
#include "app/look/slots.h"

namespace brambleden {

LeavingCollege::LeavingCollege(SceneFrame& scene)
    : SceneLeg(scene),
      forecourt_(scene.addBackdrop("S1Clg1BGZm.png")),
      heroine_(addGirl(scene, kMainGirl, {{390, 495}, 0.3}, "Walk")),
      bubble_(scene.add<SpeechBubble>(Tail::Left, Vec2{428, 447})) {
    bubble_.setLips({&heroine_, "Lipsing_d_lips", "Idle"});
    // She sinks from y 495 to 0 while growing from scale 0.3 to 0.6 over six seconds, which reads
    // as coming nearer.
    walk(heroine_, goTo(6, {{390, 0}, 0.6}), {}, [this] { sayWhereSheIsGoing(); });
}

void LeavingCollege::sayWhereSheIsGoing() {
    const Line line = musing("I have to go home now to prepare for the contest. I am going home. ",
                             "MainGirlSnd5.mp3");
    bubble_.say(0.5, line, [this] { scene_.ShowNextButton(); });
}

}  // namespace brambleden
