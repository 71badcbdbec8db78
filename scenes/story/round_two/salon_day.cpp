/*
 * Walks the heroine off to the salon and, in the second leg, home to bed, where the calendar turns
 * to Day 04 before the story moves on.
 */
#include "scenes/story/round_two/salon_day.h"

namespace brambleden {

OffToSalon::OffToSalon(SceneFrame& scene) : SceneLeg(scene) {
    home_.play(1, after(2, [this] { goToNextLeg(); }));
}

BackFromSalon::BackFromSalon(SceneFrame& scene) : SceneLeg(scene) {
    home_.play([this] { sleep(); });
}

void BackFromSalon::sleep() {
    night_.fall();
    veil_.cover(Night::kLength, calendar_.turnTo({"Day 04", "R2DaySnd4.mp3"}),
                after(3, [this] { goToNextLeg(); }));
}

}  // namespace brambleden
