/*
 * Hands the veil the night's length and a script of calendar and notice, with setOff as the
 * callback that starts the walk out of the house; the Next button follows once the door is closed.
 */
#include "scenes/story/round_one/contest_morning.h"

namespace brambleden {

ContestMorning::ContestMorning(SceneFrame& scene) : SceneLeg(scene) {
    const NewDay day{"Day 03", "BoradSnd2.mp3", NewDay::Cue::WhenThePageRests};
    const Notice notice{"Today is competition day be ready. ", "BoradSnd3.mp3"};
    veil_.cover(Night::kLength, sequence(calendar_.turnTo(day), board_.announce(notice, 4)),
                [this] { setOff(); });
}

void ContestMorning::setOff() {
    home_.play(1, [this] { scene_.ShowNextButton(); });
}

}  // namespace brambleden
