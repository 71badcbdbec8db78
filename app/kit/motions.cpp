/*
 * Composes the movements from engine actions and returns them for the caller to run. Sounds come
 * first in their sequences, so that they start with the movement. Scales are absolute, while
 * slides and swings start from wherever the node is.
 */
#include "app/kit/motions.h"

#include "app/sounds.h"

namespace brambleden {

Action PressBounce() {
    return sequence(scaleTo(0.2, 0.7), elasticOut(scaleTo(0.5, 1), 0.3));
}

Action popIn(double seconds, double scale) {
    return backOut(scaleTo(seconds, scale));
}

Action popOut(double seconds) {
    return backIn(scaleTo(seconds, 0));
}

Action zoomIn(double seconds, double scale) {
    return sequence(sound(kZoomInSound), popIn(seconds, scale));
}

Action zoomOut(double seconds) {
    return sequence(sound(kZoomOutSound), popOut(seconds));
}

Action slideIn(double seconds, Vec2 offset) {
    return sequence(gatedSound(kEntrySound), backOut(moveBy(seconds, offset)));
}

Action slideOut(double seconds, Vec2 offset) {
    return sequence(gatedSound(kExitSound), backIn(moveBy(seconds, offset)));
}

Action swing(double seconds, double degrees) {
    // For 10 degrees the turns are +10, -20 and +10, which add up to 0, so the node doesn't drift.
    return forever(rotateBy(seconds, degrees), rotateBy(2 * seconds, -2 * degrees),
                   rotateBy(seconds, degrees));
}

}  // namespace brambleden
