// Replaces a file so that a kill or a power cut at any instant leaves the old one or the new one.
#pragma once

#include <string>
#include <string_view>

namespace brambleden {

// On failure the old file is untouched.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace brambleden
