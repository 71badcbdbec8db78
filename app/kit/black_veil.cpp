/*
 * Dims the screen with one black picture, whose opacity is also the state that others read.
 * Scripts run on the veil itself and a photo's fade on a child node, so a script can stop that
 * fade without stopping itself.
 */
#include "app/kit/black_veil.h"

#include "app/layout.h"

namespace brambleden {

BlackVeil::BlackVeil(int z) : Sprite("BlackBg.png"), photoFade_(add()) {
    setPosition(designCentre());
    setOpacity(0);
    setZ(z);
}

void BlackVeil::cover(double delay, const Action& term, Callback then) {
    const Callback takeOver = [this] {
        covering_ = true;
        photoFade_.stopActions();
    };
    // The takeover follows the delay, so a photo may still dim the screen until then.
    run(sequence(wait(delay), call(takeOver), fadeIn(kFadeTime), term, fadeOut(kFadeTime),
                 call([this] { covering_ = false; }), call(std::move(then))));
}

void BlackVeil::raiseForGood(double delay, Callback then) {
    upForGood_ = true;
    photoFade_.stopActions();
    run(sequence(wait(delay), fadeIn(kFadeTime), call(std::move(then))));
}

void BlackVeil::dimForPhoto(double hold) {
    if (upForGood_ || covering_) return;
    setOpacity(255);
    // Half way, int(127.5) is 127 and the opacity 128.
    const Action lower =
        tween(kFadeTime, [this](double progress) { setOpacity(255 - int(255 * progress)); });
    photoFade_.stopActions();
    photoFade_.run(sequence(wait(hold), lower));
}

}  // namespace brambleden
