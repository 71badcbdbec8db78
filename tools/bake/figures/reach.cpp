/*
 * Poses the two bones of a limb so that its end meets a target. One function works out where the
 * middle joint belongs and hands it to the other, which turns and scales the bones through given
 * points. Both start from the pose passed in and change only the limb's upper and lower bones, so
 * whatever carries the limb must be posed before.
 */
#include "tools/bake/figures/reach.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

// A limb may grow by 4 percent; a target beyond that is approached but not met.
constexpr double kMostStretch = 1.04;

// Turns and scales a bone so that its set-up span becomes the wanted one. Returns its new angle.
double span(BonePose& bone, Vec2 setUp, Vec2 wanted, double parentAngle, double usualTurn) {
    // A set-up span of 100 that has to cover 80 gets a scale of 0.8.
    bone[kScaleY] = wanted.length() / setUp.length();
    const double turn = degreesOf(wanted) - degreesOf(setUp) - parentAngle;
    // Of the equal angles a full turn apart, this takes the one nearest the usual turn. With a
    // usual turn of 60, a turn of -200 becomes 160.
    bone[kTurn] = usualTurn + std::remainder(turn - usualTurn, 360.0);
    return parentAngle + bone[kTurn];
}

Vec2 rootOf(const Rig& rig, const Limb& limb, const std::vector<BonePlace>& places) {
    return places[limb.upper].carry(rig.bones[limb.upper].pivot);
}

Vec2 between(const Rig& rig, int from, int to) {
    return rig.bones[to].pivot - rig.bones[from].pivot;
}

}  // namespace

void reachThrough(const Rig& rig, const Limb& limb, Vec2 joint, Vec2 target, Fold fold,
                  std::vector<BonePose>& bones) {
    const auto places = placeBones(rig.bones, bones);
    // The placed angle includes the bone's own turn, which is about to be replaced.
    const double parentAngle = places[limb.upper].angle - bones[limb.upper][kTurn];
    // A limb is raised by way of its own side.
    const double outwards = -60.0 * sideOf(limb.name);
    const double angle = span(bones[limb.upper], between(rig, limb.upper, limb.lower),
                              joint - rootOf(rig, limb, places), parentAngle, outwards);
    // The upper bone's new angle serves as the parent's. Fold is -1, 0 or 1, so Shortest looks for
    // the turn nearest to 0.
    span(bones[limb.lower], between(rig, limb.lower, limb.end), target - joint, angle,
         outwards * static_cast<int>(fold));
}

void reach(const Rig& rig, const Limb& limb, Vec2 target, double bend,
           std::vector<BonePose>& bones) {
    const Vec2 root = rootOf(rig, limb, placeBones(rig.bones, bones));
    const double upper = between(rig, limb.upper, limb.lower).length();
    const double lower = between(rig, limb.lower, limb.end).length();
    // Keeps the division below from failing when the target lies on the root.
    const double wanted = std::max((target - root).length(), 1.0);
    const Vec2 along = (target - root) * (1 / wanted);
    const double distance = std::min(wanted, (upper + lower) * kMostStretch);

    // How far along the line to the target the joint lies. With bones of 50 and 50 and a distance
    // of 60 it is 3600 / 120 = 30, and the joint stands out by 40. A stretched limb is straight,
    // with its length shared in proportion.
    const double toJoint =
        distance >= upper + lower
            ? distance * upper / (upper + lower)
            : std::clamp((upper * upper - lower * lower + distance * distance) / (2 * distance),
                         -upper, upper);
    const double out = std::sqrt(std::max(upper * upper - toJoint * toJoint, 0.0));
    const Vec2 outwards = Vec2{along.y, -along.x} * (sideOf(limb.name) < 0 ? -1.0 : 1.0);
    reachThrough(rig, limb, root + along * toJoint + outwards * (out * bend),
                 root + along * distance, Fold::Shortest, bones);
}

}  // namespace brambleden
