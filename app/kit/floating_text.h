// A few words that float up from a point and fade away.
#pragma once

#include <string>

#include "engine/graph/node.h"

namespace brambleden {

void floatText(Node& scene, const std::string& text, Vec2 from, double seconds, int z);

}  // namespace brambleden
