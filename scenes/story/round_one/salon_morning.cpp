/*
 * Hands the calendar's page turn to the veil along with the length of the night, and starts the
 * door walk's own delay alongside.
 */
#include "scenes/story/round_one/salon_morning.h"

namespace brambleden {

SalonMorning::SalonMorning(SceneFrame& scene) : SceneLeg(scene) {
    const NewDay day{"Day 02", "BoradSnd1.mp3", NewDay::Cue::WhenThePageRests};
    veil_.cover(Night::kLength, calendar_.turnTo(day));
    home_.play(10, [this] { scene_.ShowNextButton(); });
}

}  // namespace brambleden
