// The two folders that the game may touch. No name, whatever went into it, leads outside them.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

namespace brambleden {

class Files {
public:
    Files(std::string resourceFolder, std::string writableFolder);

    // The path of a name in its folder, or nothing for a name that would lead outside.
    std::optional<std::string> resourcePath(const std::string& name) const;
    std::optional<std::string> writablePath(const std::string& name) const;

    std::optional<std::string> readResource(const std::string& name) const;

    // The path of a file in the writable folder, if it is there and its last write did not fail.
    // A write that is still going on is waited for.
    std::optional<std::string> writtenFile(const std::string& name) const;
    // If the write fails, an older file of that name counts as absent.
    void noteWrite(const std::string& name, std::shared_future<bool> succeeded);

private:
    std::string resourceFolder_;
    std::string writableFolder_;
    // Only the writes that are going on or have failed: every photo has a name of its own.
    std::map<std::string, std::shared_future<bool>> writes_;
};

Files& files();

std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace brambleden
