// Places are built of large pictures that are mostly clear or mostly behind the next one. Without
// a GPU, painting those parts would be about a third of a frame's cost.
#pragma once

#include "engine/ports/graphics.h"

namespace brambleden {

// A list that paints the same, but whose large upright pictures lack their clear and hidden parts.
DrawList withoutOverdraw(const DrawList& list);

}  // namespace brambleden
