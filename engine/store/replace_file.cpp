/*
 * Writes the bytes to a draft, forces them to the disk and only then renames it over the target,
 * which swaps old for new in one step.
 */
#include "engine/store/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace brambleden {
namespace {

bool writeAndSync(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    // fflush must precede fsync, which can't see what is still in stdio's buffer.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose stands first so that it runs even after a failed write.
    return std::fclose(file) == 0 && written;
}

// Makes the rename itself last. Not every file system can, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes) {
    // The draft shares the target's folder because a rename can't cross file systems.
    const std::string draft = path + ".new";
    if (!writeAndSync(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace brambleden
