// Solves a limb so that its end comes to a point. Bones are foreshortened as needed, which is how a
// flat figure bends a knee or an elbow towards the viewer.
#pragma once

#include <vector>

#include "engine/skeleton/pose.h"
#include "tools/bake/figures/rig.h"

namespace brambleden {

// The way round by which a joint that is bent nearly double gets there.
enum class Fold { Inwards = -1, Shortest, Outwards };

// With the middle joint at `joint`.
void reachThrough(const Rig& rig, const Limb& limb, Vec2 joint, Vec2 target, Fold fold,
                  std::vector<BonePose>& bones);

// With the joint of a hanging limb pointing outwards (bend 1), at the viewer (0) or inwards (-1).
void reach(const Rig& rig, const Limb& limb, Vec2 target, double bend,
           std::vector<BonePose>& bones);

}  // namespace brambleden
