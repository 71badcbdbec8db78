// Places are built of large pictures that are mostly clear or mostly behind the next one. Without
// a GPU, painting those parts would be about a third of a frame's cost.
#pragma once

#include "engine/ports/graphics.h"

namespace brambleden {

#include <vector>

struct LeanList {
    DrawList list;
    std::vector<bool> isSolid;  // for each batch: whether all it paints is solid, so covers wholly
};

// A list that paints the same, but whose large upright pictures lack their clear and hidden parts.
// Their solid parts come in batches of their own: painting without blending costs much less.
LeanList withoutOverdraw(const DrawList& list);

}  // namespace brambleden
