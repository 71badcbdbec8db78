// A skeleton at one instant: how each bone is held, and where that puts the drawings.
#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace brambleden {

// One bone's channels: degrees clockwise, a move along its parent's axes, and a scale.
using BonePose = std::array<float, kChannelCount>;
inline constexpr BonePose kAtRest{0, 0, 0, 1, 1};

struct Pose {
    std::vector<BonePose> bones;
    std::vector<int> switches;

    static Pose atRest(const Skeleton& skeleton);
    static Pose during(const Skeleton& skeleton, const Motion& motion, float time);

    // Moves the bones, but not the switches, a share of the way to another pose.
    void leanTowards(const Pose& other, float share);

    bool shows(const SlotLayer& layer) const {
        return layer.switchIndex < 0 || (layer.values >> switches[layer.switchIndex] & 1U) != 0;
    }
};

// Where a posed bone lies. Its turn passes to its children; its scale only moves their pivots, so
// that a foreshortened thigh does not squash the shin.
struct BonePlace {
    float angle = 0;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 shift;

    // Takes a point of the set-up pose along.
    Vec2 carry(Vec2 point) const { return shift + xAxis * point.x + yAxis * point.y; }
};

std::vector<BonePlace> placeBones(const std::vector<Bone>& bones, const std::vector<BonePose>& pose);

// Where a point of a mesh is, in the space of the figure's node (y up).
Vec2 placePoint(const MeshPoint& point, const std::vector<BonePlace>& places,
                const Skeleton& skeleton);

// Turns clockwise in the drawings' coordinates.
Vec2 turned(Vec2 vector, float degrees);

}  // namespace brambleden
