// Resources that need no baking and are copied as they are.
#pragma once

#include "tools/bake/core/oven.h"

namespace brambleden {

// The list of fonts and licences that come from packages.
std::vector<Job> readPackagedList(const std::filesystem::path& file);

std::vector<Job> readParticleEffect(const std::filesystem::path& file);

}  // namespace brambleden
