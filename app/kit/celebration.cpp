/*
 * Plays a cheer drawn from two and a fixed sound, sets off three particle effects, and on request
 * has the scene bring its Next button.
 */
#include "app/kit/celebration.h"

#include "app/kit/scene_frame.h"
#include "engine/random.h"

namespace brambleden {

void CelebrationBurst(SceneFrame& scene) {
    playSound(randomInt(1, 2) == 1 ? "vac_snd_8.mp3" : "vac_snd_9.mp3");
    playSound("Level Complete particle.mp3");

    const Vec2 top = isLandscape() ? Vec2{512, 768} : nearTop(384, 1024);
    int number = 0;
    // The effects are numbered from 1 in this order: two share the top and the third is in the
    // centre.
    for (const Vec2 place : {top, top, WinSize.centre()}) {
        Particles& burst = scene.add<Particles>(format("PhaseCompPar%i.plist", ++number));
        burst.setPosition(place);
        burst.setZ(500);
    }
}

void celebrateThenShowNext(SceneFrame& scene) {
    CelebrationBurst(scene);
    scene.ShowNextButton(4 + 1);
}

}  // namespace brambleden
