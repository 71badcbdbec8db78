// A skeleton at one instant: how each bone is held, and where that puts the drawings.
#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace brambleden {

// One bone's channels: degrees clockwise, a move along its parent's axes, and a scale.
using BonePose = std::array<double, kChannelCount>;
inline constexpr BonePose kAtRest{0, 0, 0, 1, 1};

struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<int> switches;

    static SkeletonPose atRest(const Skeleton& skeleton);
    static SkeletonPose during(const Skeleton& skeleton, const SkeletonMotion& motion, double time);

    // Moves the bones, but not the switches, a share of the way to another pose.
    void leanTowards(const SkeletonPose& other, double share);

    bool shows(const SlotLayer& layer) const {
        return layer.switchIndex < 0 || (layer.values >> switches[layer.switchIndex] & 1U) != 0;
    }
};

// Where a posed bone lies. Its turn passes to its children; its scale only moves their pivots, so
// that a foreshortened thigh does not squash the shin.
struct BonePlace {
    double angle = 0;
    Transform carry;  // Takes a point of the set-up pose along.
};

std::vector<BonePlace> placeBones(const std::vector<Bone>& bones,
                                  const std::vector<BonePose>& pose);

// Where a point of a mesh is, in the space of the figure's node (y up).
Vec2 placePoint(const BoundPoint& point, const std::vector<BonePlace>& places,
                const Skeleton& skeleton);

// The box around all that shows, in the same space. There is an alpha for each slot.
Rect boundsOf(const Skeleton& skeleton, const SkeletonPose& pose,
              const std::vector<double>& alphas);

// Turns clockwise in the drawings' coordinates.
Vec2 turned(Vec2 vector, double degrees);

}  // namespace brambleden
