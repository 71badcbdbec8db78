// How a drawing hangs on the bones: a grid over the set-up pose with a bone at each crossing.
// A point between crossings follows the bones around it; a point outside, those of the edge.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"

namespace brambleden {

struct Lattice {
    std::vector<double> columns;  // Ascending.
    std::vector<double> rows;     // Ascending.
    std::vector<int> bones;       // Row by row.

    // A mesh over the box between two corners, fine enough to bend smoothly. Texels are left out.
    BoundMesh mesh(Vec2 topLeft, Vec2 bottomRight) const;
};

}  // namespace brambleden
