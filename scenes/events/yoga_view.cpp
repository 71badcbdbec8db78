/*
 * Plays the yoga leg that RSCENENO picks: 1 walks in, 2 poses, 3 walks out; other values start
 * none.
 */
#include "scenes/events/yoga_view.h"

#include "scenes/events/yoga_poses.h"
#include "scenes/events/yoga_walks.h"

namespace brambleden {

YogaView::YogaView() : SceneFrame(SceneId::YogaView, "YogaBG.png", HudTouchGuard::NextOnly) {
    switch (RSCENENO) {
        case 1: playLeg<YogaWalkIn>(); break;
        case 2: playLeg<YogaPoses>(); break;
        case 3: playLeg<YogaWalkOut>(); break;
    }
}

}  // namespace brambleden
