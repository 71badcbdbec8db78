// Paints a posed figure into an image without the game, for contact sheets.
#pragma once

#include <map>
#include <vector>

#include "engine/skeleton/pose.h"
#include "tools/bake/figures/figure_source.h"

namespace brambleden {

class Painter {
public:
    explicit Painter(const FigureSource& source);

    const Skeleton& skeleton() const { return skeleton_; }

    // The view is in the figure's own units, with y down from its origin.
    Image paint(const Pose& pose, const std::vector<bool>& shownSlots, const ViewBox& view,
                float zoom);

private:
    const std::vector<Page>& pages_;
    Skeleton skeleton_;
    std::map<int, Image> rendered_;
};

}  // namespace brambleden
