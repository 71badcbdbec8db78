/*
 * Lays two night pictures over the house and fades them out in turn. Counted from the end of the
 * first action, the dark goes at 2 to 3 seconds and the dawn at 4 to 5, which is where kLength
 * comes from; fall() adds its 1-second fade-in before that.
 */
#include "scenes/story/night.h"

namespace brambleden {

Night::Night(SceneFrame& scene, Starts starts)
    : dawn_(scene.addBackdrop("S2Hm1Night2.png")), dark_(scene.addBackdrop("S2Hm1Night1.png")) {
    if (starts == Starts::AtOnce) {
        liftAfter(wait(0));
        return;
    }
    for (Sprite* layer : {&dawn_, &dark_}) {
        layer->setOpacity(0);
        layer->setZ(2);
    }
}

void Night::fall() {
    liftAfter(fadeIn(1));
}

void Night::liftAfter(const Action& first) {
    dark_.run(sequence(first, wait(2), fadeOut(1)));
    dawn_.run(sequence(first, wait(4), fadeOut(1)));
}

}  // namespace brambleden
