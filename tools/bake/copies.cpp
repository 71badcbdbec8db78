/*
 * Turns source files into jobs that write their bytes out unchanged, either one for each line of a
 * list or one for the file itself.
 */
#include "tools/bake/copies.h"

#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {
namespace {

Job copyJob(const std::string& name, const std::filesystem::path& from) {
    const std::string content = readWhole(from);
    // The content doubles as the ingredients, so a changed byte makes the job run again, and make
    // needs no second read.
    return {name, content, [content](const auto& to) { writeWhole(to, content); }};
}

}  // namespace

std::vector<Job> readPackagedList(const std::filesystem::path& file) {
    std::vector<Job> jobs;
    for (const auto& line : linesOf(readWhole(file))) {
        const auto words = wordsOf(line);
        if (words.size() != 2) throw std::runtime_error("expected a name and a path: " + line);
        jobs.push_back(copyJob(words[0], words[1]));
    }
    return jobs;
}

std::vector<Job> readParticleEffect(const std::filesystem::path& file) {
    return {copyJob(file.filename(), file)};
}

}  // namespace brambleden
