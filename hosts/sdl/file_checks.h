// Tells whole files from broken ones without decoding them, so that asking costs next to nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace brambleden {

// The size of a PNG whose chunks are all there and undamaged.
std::optional<Size> measurePng(std::string_view bytes);
// False when the file is absent, cut short or no MP3.
bool isWholeMp3(const std::string& path);

}  // namespace brambleden
