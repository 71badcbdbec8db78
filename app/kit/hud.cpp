/*
 * Works out the buttons' places at each call from the orientation, the tall-screen shift and
 * IS_MORE, so a caller must ask again after one of them changes.
 */
#include "app/kit/hud.h"

#include "app/layout.h"
#include "engine/actions/actions.h"

namespace brambleden {
namespace {

Vec2 topLeft(double x) {
    return isLandscape() ? Vec2{x - BtnPosI5, 700} : nearTop(x, 960);
}

}  // namespace

Vec2 levelButtonPlace() {
    return topLeft(60);
}

Vec2 moreGamesButtonPlace() {
    return IS_MORE ? topLeft(170) : OffscreenPos;
}

Vec2 nextButtonPlace() {
    return isLandscape() ? Vec2{960 + BtnPosI5, 700} : nearTop(700, 960);
}

Action moreGamesHop() {
    const Action squash = sequence(scaleTo(0.3, 0.9, 1), scaleTo(0.3, 1, 0.9), scaleTo(0.3, 1));
    // The squash takes 0.9 s and fits inside the 1 s jump, so with the rest a round lasts 2.5 s.
    return forever(together(jumpBy(1, {0, 0}, 5, 2), squash), wait(1.5));
}

}  // namespace brambleden
