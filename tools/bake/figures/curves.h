// From a few keys to a smooth curve, and from a value for every frame back to a few keys.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"

namespace brambleden {

// Flows through the keys, comes to rest at each turning point and never overshoots. With a period
// the keys repeat; with 0 the curve starts and ends at rest.
double smoothValue(const std::vector<Keyframe>& keys, double time, double period);

// The keys between which straight lines pass within the tolerance of every sample.
std::vector<Keyframe> thinned(const std::vector<Keyframe>& samples, double tolerance);

}  // namespace brambleden
