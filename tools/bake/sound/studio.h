// A temporary folder in which the sound tools work on one sound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/sound/track.h"

namespace brambleden {

using Arguments = std::vector<std::string>;

// Every failure is thrown as a std::runtime_error, with what the tool said.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    std::string file(const std::string& name) const { return folder_ / name; }

    // Runs a program, without a shell, and returns what it printed.
    std::string run(Arguments command) const;

    // Passes an input through a chain of sox effects. Clipping on the way is a failure.
    Track sox(const Arguments& input, const std::string& effects, int channels = 1) const;

    void writeMp3(const Track& track, const std::filesystem::path& to) const;

private:
    std::filesystem::path folder_;
};

}  // namespace brambleden
