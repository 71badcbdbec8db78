/*
 * Waits for the homecoming to finish playing before it saves the caller's stage for round one, so
 * a player who leaves midway has not completed it.
 */
#include "scenes/story/round_one/home_for_the_day.h"

#include "app/saved.h"

namespace brambleden {

HomeForTheDay::HomeForTheDay(SceneFrame& scene, int nextStage, const WayIn& way)
    : SceneLeg(scene), home_(scene, way) {
    home_.play([this, nextStage] {
        saveStage(1, nextStage);
        scene_.ShowNextButton();
    });
}

}  // namespace brambleden
