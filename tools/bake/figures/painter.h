// Paints a posed figure into an image without the game, for contact sheets and icons.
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

    // The set-up alphas, changed by patterns of slots to show or, with a leading -, to hide.
    std::vector<double> wearing(const std::string& patterns) const;
    // A shot is "rest", or an animation and a time as in "Walk@0.4".
    SkeletonPose poseOf(const std::string& shot) const;

    // The view is in the figure's own units, with y down from its origin.
    Image paint(const SkeletonPose& pose, const std::vector<double>& alphas, const ViewBox& view,
                double zoom);

private:
    const std::vector<Page>& pages_;
    Skeleton skeleton_;
    std::map<int, Image> rendered_;
};

}  // namespace brambleden
