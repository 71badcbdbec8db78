/*
 * Makes a job from each listed pair of name and path that writes the file's content out unchanged.
 */
#include "tools/bake/packaged.h"

#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {

std::vector<Job> readPackagedList(const std::filesystem::path& file) {
    std::vector<Job> jobs;
    for (const auto& line : linesOf(readWhole(file))) {
        const auto words = wordsOf(line);
        if (words.size() != 2) throw std::runtime_error("expected a name and a path: " + line);
        // The path is used as written, not resolved against the list's folder.
        const std::string content = readWhole(words[1]);
        jobs.push_back({words[0], content, [content](const auto& to) { writeWhole(to, content); }});
    }
    return jobs;
}

}  // namespace brambleden
