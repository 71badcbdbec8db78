/*
 * Dresses two studio scenes and starts the same MakeupStudio in both, with a StudioVisit that
 * carries the texts and the room to go to next. MakeUpRedir is read once, in the constructor, so
 * it must be set before the scene is created.
 */
#include "scenes/makeover/makeup.h"

#include "scenes/makeover/makeup_studio.h"

namespace brambleden {

Makeup::Makeup() : SceneFrame(SceneId::Makeup, "MakeupBG.png") {
    playLeg<MakeupStudio>(StudioVisit{
        .rules = "You have only one minute to complete your makeup. ",
        .timeUpLine = "Your makeup is complete please be ready for dress-up. ",
        .showsNextAgain = true,
        .dressUpRoom = MakeUpRedir == 1 ? SceneId::DressUpD : SceneId::DressUpR,
    });
}

Makeup2::Makeup2() : SceneFrame(SceneId::Makeup2, "Makeup2BGB.png") {
    Sprite& sea = Gen.GetSprite(*this, 1, "Makeup2BGWater1.png", {384, 550});
    sea.run(forever(animate(frames("Makeup2BGWater%i.png", 1, 2), 0.1)));
    addBackdrop("Makeup2BG.png");

    StudioVisit visit{
        .rules = "You have only one minute to complete your Makeup. ",
        .timeUpLine = "Your Makeup is complete please be ready for dress-up. ",
        .showsNextAgain = false,
        .dressUpRoom = SceneId::DressUpR2,
    };
    // The defaults above serve the value 1, which leads to DressUpR2. Any other value adds the
    // news and leads to DressUpD2.
    if (MakeUpRedir != 1) {
        visit.news = {"Rampwalk round is over. Now, get ready for the dance. ", "R2BoardSnd23.mp3"};
        visit.dressUpRoom = SceneId::DressUpD2;
    }
    playLeg<MakeupStudio>(visit);
}

}  // namespace brambleden
