// Keeps a resource folder up to date: runs, in parallel, the jobs whose ingredients have changed,
// and removes the files that no job makes any more.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brambleden {

struct Job {
    // The file that the job makes, relative to the resource folder.
    std::string name;
    // Everything that the result depends on. The job runs again when this text changes.
    std::string ingredients;
    // Writes the result to the given path, or throws. Runs on any thread.
    std::function<void(const std::filesystem::path&)> make;
};

class Oven {
public:
    // Reads one source file and says what is made from it, or throws. Runs on any thread.
    using Reader = std::function<std::vector<Job>(const std::filesystem::path&)>;

    // Ovens that share a folder need different names: each keeps a ledger of its own files there.
    // If BRAMBLEDEN_BAKE_CACHE names a folder, results are shared through it between build trees.
    Oven(std::string name, std::filesystem::path folder);

    void add(const std::vector<std::filesystem::path>& sources, const Reader& reader);

    // Shows its progress, bakes all that it can, and prints every error. True if there was none.
    bool bake();

private:
    struct Source {
        std::filesystem::path file;
        Reader reader;
        std::vector<Job> jobs;
    };

    void produce(const Job& job, const std::string& fingerprint) const;

    std::string name_;
    std::filesystem::path folder_;
    std::filesystem::path cache_;
    std::vector<Source> sources_;
};

}  // namespace brambleden
