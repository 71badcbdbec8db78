/*
 * Plays the leg of the swimming competition that RSCENENO picks, from 1 for changing to 4 for the
 * result; other values start no leg.
 */
#include "scenes/events/swimming_view.h"

#include "scenes/events/swim_changing.h"
#include "scenes/events/swim_poolside.h"
#include "scenes/events/swim_race.h"

namespace brambleden {

SwimmingView::SwimmingView()
    : SceneFrame(SceneId::SwimmingView, CabinScenery::kSky, HudTouchGuard::Full) {
    switch (RSCENENO) {
        case 1: playLeg<SwimChanging>(); break;
        case 2: playLeg<SwimStart>(); break;
        case 3: playLeg<SwimRace>(); break;
        case 4: playLeg<SwimResult>(); break;
    }
}

}  // namespace brambleden
