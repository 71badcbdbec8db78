// The little movements that are the same all over the game.
#pragma once

#include "engine/actions/actions.h"

namespace brambleden {

// A button's press, 0.7 s long. Repeated for ever it says "tap me".
Action PressBounce();

// Growing out of nothing, and shrinking back into it.
Action popIn(double seconds, double scale = 1);
Action popOut(double seconds);
// The same after their usual sounds.
Action zoomIn(double seconds, double scale = 1);
Action zoomOut(double seconds);

// A panel's slide with its usual sound.
Action slideIn(double seconds, Vec2 offset);
Action slideOut(double seconds, Vec2 offset);

// Rocks for ever: this far to one side in `seconds`, as far to the other, and back.
Action swing(double seconds, double degrees);

}  // namespace brambleden
