/*
 * Picks the leg of each salon visit by RSCENENO and plays it in a frame that both rounds set up
 * alike. A number without a leg here leaves just the empty room.
 */
#include "scenes/makeover/spa_view.h"

#include "app/kit/salon_street.h"
#include "scenes/makeover/body_care.h"
#include "scenes/makeover/face_care.h"
#include "scenes/makeover/salon_dialogue.h"

namespace brambleden {
namespace {

constexpr int kStoryAfterSalon = 14;

// The walk out is no leg of its own here: it runs on the frame itself and ends by fading to the
// story.
void SalonExit(SceneFrame& scene) {
    walkOutOfSalon(scene, [] { FadeReplaceToLeg(SceneId::R2Story1, kStoryAfterSalon); });
}

}  // namespace

SpaView::SpaView() : SceneFrame(SceneId::SpaView, "S3Sln2BGB.png") {
    if (RSCENENO == 1) {
        playLeg<SalonDialogue>(
            "My name is %s. Yesterday as per telephonic talk i have a booking for my treatment. ");
    } else if (RSCENENO == 2) {
        // FaceCare needs the meter while it is being built, yet the meter must join the scene
        // after it. Until then the pointer owns it; adopting moves the ownership and leaves the
        // leg's reference valid.
        auto meter = std::make_unique<RubMeter>();
        playLeg<FaceCare>(*meter, FaceCare::Round::One);
        adopt(std::move(meter));  // last, so that it lies over the room
    }
}

SpaView2::SpaView2() : SceneFrame(SceneId::SpaView2, "S3Sln2BGB.png", HudTouchGuard::Full) {
    RubMeter& meter = add<RubMeter>();
    switch (RSCENENO) {
        case 1:
            playLeg<SalonDialogue>(
                "My name is %s. As per telephonic talk i have a booking for my treatment. ");
            break;
        case 2: playLeg<FaceCare>(meter, FaceCare::Round::Two); break;
        case 3: playLeg<BodyCare>(meter, kFeet); break;
        case 4: playLeg<BodyCare>(meter, kHands); break;
        case 5: SalonExit(*this); break;
    }
}

}  // namespace brambleden
