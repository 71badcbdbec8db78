/*
 * Runs the dressing time and then its closing notice. When the badge's clock ends, the wardrobe
 * leaves first, then the room's own callback runs if there is one, and the notice comes last.
 */
#include "scenes/dressup/prep_timer.h"

namespace brambleden {

PrepTimer::PrepTimer(SceneFrame& scene, const TimeUpNotice& timeUp, const BoardStyle& boardStyle)
    : scene_(scene),
      timeUp_(timeUp),
      badge_(scene.add<TimerBadge>(nearTop(680, 880), 120)),
      veil_(scene.add<BlackVeil>()),
      board_(scene.add<ChainBoard>(boardStyle)) {}

void PrepTimer::start(WardrobePanel& wardrobe, Callback atTimeUp) {
    scene_.ShowNextButton();
    scene_.AllTouchSetAfter(1);
    // The wardrobe is held by reference and so must outlive the clock.
    badge_.start([this, &wardrobe, atTimeUp] {
        wardrobe.leave();
        if (atTimeUp) atTimeUp();
        announceTimeUp();
    });
}

void PrepTimer::announceTimeUp() {
    // Swaps the text's time for the other line's. If that line takes 3 and the text 4, the extra
    // is -1, so the holds of 4 and 5 become 3 and 4.
    const auto extraFor = [this](const char* heldAs) {
        return heldAs ? lineTime(heldAs) - lineTime(timeUp_.text) : 0;
    };
    const Notice notice{.text = timeUp_.text,
                        .clip = timeUp_.clip,
                        .hold = 4 + extraFor(timeUp_.boardHeldAs),
                        .typing = {.afterBlank = timeUp_.afterBlank}};
    veil_.cover(0.5, board_.announce(notice, 5 + extraFor(timeUp_.veilHeldAs)));
}

}  // namespace brambleden
