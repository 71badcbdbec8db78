/*
 * Turns names into paths in the two folders and reads whole files. A name passes pathInside before
 * a path is made of it. noteWrite keeps the outcomes of writes done elsewhere, and writtenFile
 * consults them before it looks at the disk.
 */
#include "engine/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace brambleden {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> pathInside(const std::string& folder, const std::string& name) {
    const fs::path relative(name);
    // Whole components are compared, so "a..b" passes, while "a/../b" is refused although it would
    // end up inside.
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    const bool cutShort = name.find('\0') != std::string::npos;
    // Joined to the folder, an absolute path would replace it and an empty name would give the
    // folder itself. A null character would end the path early for the system.
    if (name.empty() || relative.is_absolute() || climbs || cutShort) return std::nullopt;
    return (folder / relative).string();
}

}  // namespace

Files::Files(std::string resourceFolder, std::string writableFolder)
    : resourceFolder_(std::move(resourceFolder)), writableFolder_(std::move(writableFolder)) {
    // If the folder can't be made, the first write into it fails and says so.
    std::error_code ignored;
    fs::create_directories(writableFolder_, ignored);
}

std::optional<std::string> Files::resourcePath(const std::string& name) const {
    return pathInside(resourceFolder_, name);
}

std::optional<std::string> Files::writablePath(const std::string& name) const {
    return pathInside(writableFolder_, name);
}

std::optional<std::string> Files::readResource(const std::string& name) const {
    const auto path = resourcePath(name);
    return path ? readWholeFile(*path) : std::nullopt;
}

std::optional<std::string> Files::writtenFile(const std::string& name) const {
    const auto write = writes_.find(name);
    // get() blocks until the write has finished. The future is shared, so it can be asked again on
    // the next call.
    if (write != writes_.end() && !write->second.get()) return std::nullopt;
    const auto path = writablePath(name);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
    return path;
}

void Files::noteWrite(const std::string& name, std::shared_future<bool> succeeded) {
    // The zero wait only polls, so get() is not reached for a write that is still going on. Failed
    // writes stay, or writtenFile would hand out an older file.
    std::erase_if(writes_, [](const auto& write) {
        return write.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               write.second.get();
    });
    writes_[name] = std::move(succeeded);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string. One that can't be opened, or has shrunk since it was
    // measured, gives nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace brambleden
