/*
 * Turns a motion and a time into points that can be drawn. Curves are sampled into a pose of
 * channels for each bone and a value for each switch, and two poses can be blended. Bones are then
 * placed from parent to child, and mesh points follow them by weight into the figure's own space.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

// With y running down, the engine's turns go the other way.
Transform turning(double degrees) {
    return Transform::rotation(-degrees);
}

// Finds the first key strictly later than the time, so a time right on a key counts as past it.
// Keys must be in ascending order of time.
auto keyAfter(const std::vector<Keyframe>& keys, double time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
}

double valueAt(const BoneCurve& curve, double time) {
    const auto next = keyAfter(curve.keys, time);
    if (next == curve.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == curve.keys.end()) return last->value;
    // With keys of 10 at 1 second and 30 at 3, a time of 1.5 gives 15. The divisor can't be 0, as
    // the next key is later than the time and the last is not.
    return std::lerp(last->value, next->value, (time - last->time) / (next->time - last->time));
}

int valueAt(const SwitchCurve& curve, double time) {
    const auto next = keyAfter(curve.keys, time);
    return next == curve.keys.begin() ? 0 : static_cast<int>((next - 1)->value);
}

}  // namespace

SkeletonPose SkeletonPose::atRest(const Skeleton& skeleton) {
    return {std::vector(skeleton.bones.size(), kAtRest), std::vector(skeleton.switchCount, 0)};
}

SkeletonPose SkeletonPose::during(const Skeleton& skeleton, const SkeletonMotion& motion,
                                  double time) {
    // Channels and switches that the motion has no curve for stay at rest.
    SkeletonPose pose = atRest(skeleton);
    for (const BoneCurve& curve : motion.curves) {
        pose.bones[curve.bone][curve.channel] = valueAt(curve, time);
    }
    for (const SwitchCurve& curve : motion.switchCurves) {
        pose.switches[curve.switchIndex] = valueAt(curve, time);
    }
    return pose;
}

void SkeletonPose::leanTowards(const SkeletonPose& other, double share) {
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            double& value = bones[bone][channel];
            // Angles blend as plain numbers: halfway from 350 to 10 is 180. Switches are not
            // blended, so they change at once.
            value = std::lerp(value, other.bones[bone][channel], share);
        }
    }
}

std::vector<BonePlace> placeBones(const std::vector<Bone>& bones,
                                  const std::vector<BonePose>& pose) {
    std::vector<BonePlace> places(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        const BonePose& held = pose[index];
        // A parent must come before its children in the list, or its place would not be worked out
        // yet.
        const BonePlace parent = bone.parent < 0 ? BonePlace{} : places[bone.parent];

        BonePlace& place = places[index];
        place.angle = parent.angle + held[kTurn];
        // Scales along axes tilted with the bone. Children take on the angle but not the scale,
        // which only shifts their pivots.
        place.carry = turning(place.angle + bone.tilt) *
                      Transform::scaling(held[kScaleX], held[kScaleY]) * turning(-bone.tilt);
        const Vec2 pivot =
            parent.carry(bone.pivot) + turned({held[kMoveX], held[kMoveY]}, parent.angle);
        // Chosen last, so that the bone turns and scales about its pivot.
        place.carry.origin = pivot - place.carry(bone.pivot);
    }
    return places;
}

Vec2 placePoint(const BoundPoint& point, const std::vector<BonePlace>& places,
                const Skeleton& skeleton) {
    Vec2 sum;
    for (const auto& [bone, weight] : point.influences) {
        if (weight > 0) sum += places[bone].carry(point.place) * weight;
    }
    // Flips y to run up from the skeleton's origin: with origin (100, 200) and scale 0.5, (110,
    // 180) becomes (5, 10).
    return Vec2{sum.x - skeleton.origin.x, skeleton.origin.y - sum.y} * skeleton.scale;
}

Rect boundsOf(const Skeleton& skeleton, const SkeletonPose& pose,
              const std::vector<double>& alphas) {
    const auto places = placeBones(skeleton.bones, pose.bones);
    std::vector<Vec2> points;
    for (const SlotLayer& layer : skeleton.layers) {
        if (alphas[layer.slot] <= 0 || !pose.shows(layer)) continue;
        for (const BoundPoint& point : layer.mesh.points) {
            points.push_back(placePoint(point, places, skeleton));
        }
    }
    // minmax needs at least one point.
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Vec2 turned(Vec2 vector, double degrees) {
    return turning(degrees)(vector);
}

}  // namespace brambleden
