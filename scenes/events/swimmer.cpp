/*
 * Builds a swimmer whose number, 1 or 2, completes both animation names, and starts her at rest.
 */
#include "scenes/events/swimmer.h"

namespace brambleden {

Swimmer::Swimmer(Who who, Vec2 position)
    : Figure("QRT0810_swi_g_b"),
      idle_(format("Idle_g_%i", static_cast<int>(who))),
      stroke_(format("Swimming_g_%i", static_cast<int>(who))) {
    setScale(0.5);
    setPosition(position);
    rest();
}

}  // namespace brambleden
