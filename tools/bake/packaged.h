// The list of files that come from packages as they are: fonts and licences.
#pragma once

#include "tools/bake/core/oven.h"

namespace brambleden {

std::vector<Job> readPackagedList(const std::filesystem::path& file);

}  // namespace brambleden
