/*
 * Runs sox and lame as child processes that exchange sound with this program through files in a
 * private folder. The folder lives as long as the Studio. File names in it are fixed, so each call
 * overwrites what the one before left, and a Studio can do only one thing at a time.
 */
#include "tools/bake/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {

namespace fs = std::filesystem;

Studio::Studio() {
    std::string pattern = fs::temp_directory_path() / "brambleden-sound-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards pattern is the name of the new folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    folder_ = pattern;
}

Studio::~Studio() {
    // With an error code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Studio::run(Arguments command) const {
    std::vector<char*> argv;
    // The pointers lead into the strings of command, which is a copy and outlives the child's
    // start.
    for (auto& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the opening of the log, so that errors and output both end up there.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error instead of setting errno.
    if (error) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + readWhole(log));
    }
    return readWhole(log);
}

Track Studio::sox(const Arguments& input, const std::string& effects, int channels) const {
    // -R makes the same noise every time.
    Arguments command{"sox", "-R"};
    const auto add = [&](const Arguments& more) {
        command.insert(command.end(), more.begin(), more.end());
    };
    add(input);
    add({"-r", std::to_string(Track::kRate), "-c", std::to_string(channels), file("sox.f32")});
    add(wordsOf(effects));
    // sox only warns about clipping and still succeeds, so its output is searched.
    if (const auto said = run(command); said.find("clipped") != said.npos) {
        throw std::runtime_error(said);
    }

    const std::string bytes = readWhole(file("sox.f32"));
    // The file is bare 32-bit floats without a header, so its size gives the number of samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Track(std::move(samples), channels);
}

void Studio::writeMp3(const Track& track, const fs::path& to) const {
    std::string bytes;
    for (const float sample : track.samples()) {
        // Samples have to lie within -1 and 1, or they would wrap around. The low byte goes first:
        // -1 becomes -32767, written as 01 80.
        const auto word = static_cast<std::uint16_t>(std::lround(sample * INT16_MAX));
        bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    }
    writeWhole(file("final.raw"), bytes);
    // The header that lame writes tells a player how much padding to drop, so loops have no gap.
    const std::string kilohertz = std::to_string(Track::kRate / 1000.0);
    run({"lame", "--quiet", "--noreplaygain", "-r", "-s", kilohertz, "--resample", kilohertz, "-m",
         track.channels() == 1 ? "m" : "j", "-V", "3", file("final.raw"), to});
}

}  // namespace brambleden
