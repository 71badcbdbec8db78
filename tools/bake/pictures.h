// Picture sheets: SVG files in which each nested svg with a data-picture is one PNG.
#pragma once

#include "tools/bake/core/oven.h"

namespace brambleden {

std::vector<Job> readPictureSheet(const std::filesystem::path& file);

}  // namespace brambleden
