/*
 * Makes a uniquely named folder and later deletes it.
 */
#include "tools/playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace brambleden {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "brambleden-XXXXXX") {
    // mkdtemp fills in the X's in place, so path_ becomes the real name.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace brambleden
