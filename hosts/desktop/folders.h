// Where things lie on a desktop. Each throws std::runtime_error when there is no such place.
#pragma once

#include <filesystem>

namespace brambleden {

// Beside the program in a build folder, or in the data folder of the prefix it is installed in.
std::filesystem::path findResourceFolder();
// For the save and the photos: "brambleden" in the XDG data folder.
std::filesystem::path writableFolder();
// The user's own Pictures folder, whatever it is called in their language.
std::filesystem::path picturesFolder();

}  // namespace brambleden
