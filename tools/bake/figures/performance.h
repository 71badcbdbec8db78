// Acts a take out frame by frame, with feet that stay planted and hair and skirts that trail, and
// records the result as plain curves for the game.
#pragma once

#include "tools/bake/figures/choreography.h"

namespace brambleden {

SkeletonMotion perform(const Take& take, const Rig& rig, const Poser& poser);

}  // namespace brambleden
