/*
 * Puts an owned item on her, and sparkles first if a turn is free, so quick taps lose only the
 * sparkles.
 */
#include "scenes/dressup/own_things.h"

#include "app/kit/coin_bar.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr Vec2 kAtHerWaist{390, 560};
constexpr Vec2 kAtHerFeet{390, 195};

}  // namespace

void tryOnOwned(SceneFrame& scene, Figure& heroine, int category, int item) {
    if (takeRewardTurn(scene)) {
        // Whatever is not a dress counts as sandals.
        Gen.PlayCompPar(scene, category == kRampDresses ? kAtHerWaist : kAtHerFeet);
    }
    manageInterviewSlot(heroine, interviewEntry(category), item);
}

}  // namespace brambleden
