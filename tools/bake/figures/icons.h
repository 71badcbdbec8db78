// Icon sheets: tiles onto which a figure's own garments are fitted, so that shop and wardrobe
// always show what she will wear.
#pragma once

#include "tools/bake/core/oven.h"

namespace brambleden {

std::vector<Job> readIconSheet(const std::filesystem::path& file);

}  // namespace brambleden
