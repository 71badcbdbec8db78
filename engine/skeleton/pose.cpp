#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brambleden {
namespace {

auto keyAfter(const std::vector<Keyframe>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
}

float valueAt(const Curve& curve, float time) {
    const auto next = keyAfter(curve.keys, time);
    if (next == curve.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == curve.keys.end()) return last->value;
    return std::lerp(last->value, next->value, (time - last->time) / (next->time - last->time));
}

int valueAt(const SwitchCurve& curve, float time) {
    const auto next = keyAfter(curve.keys, time);
    return next == curve.keys.begin() ? 0 : static_cast<int>((next - 1)->value);
}

}  // namespace

Pose Pose::atRest(const Skeleton& skeleton) {
    return {std::vector(skeleton.bones.size(), kAtRest), std::vector(skeleton.switchCount, 0)};
}

Pose Pose::during(const Skeleton& skeleton, const Motion& motion, float time) {
    Pose pose = atRest(skeleton);
    for (const Curve& curve : motion.curves) {
        pose.bones[curve.bone][curve.channel] = valueAt(curve, time);
    }
    for (const SwitchCurve& curve : motion.switchCurves) {
        pose.switches[curve.switchIndex] = valueAt(curve, time);
    }
    return pose;
}

void Pose::leanTowards(const Pose& other, float share) {
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            float& value = bones[bone][channel];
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
        const BonePlace parent = bone.parent < 0 ? BonePlace{} : places[bone.parent];

        BonePlace& place = places[index];
        place.angle = parent.angle + held[kTurn];
        const Vec2 along = turned({1, 0}, place.angle);
        place.xAxis = along * held[kScaleX];
        place.yAxis = Vec2{-along.y, along.x} * held[kScaleY];
        const Vec2 pivot =
            parent.carry(bone.pivot) + turned({held[kMoveX], held[kMoveY]}, parent.angle);
        place.shift = pivot - place.carry(bone.pivot);
    }
    return places;
}

Vec2 placePoint(const MeshPoint& point, const std::vector<BonePlace>& places,
                const Skeleton& skeleton) {
    Vec2 sum;
    for (const auto& [bone, weight] : point.influences) {
        if (weight > 0) sum = sum + places[bone].carry(point.place) * weight;
    }
    return Vec2{sum.x - skeleton.origin.x, skeleton.origin.y - sum.y} * skeleton.scale;
}

Vec2 turned(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace brambleden
