// Runs a script against the game, with no window, and prints what happens.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr char kUsage[] =
    "usage: playtest [--seed N] [--save DIR] [--resources DIR] [--banner PIXELS] [SCRIPT]";

// A script that ran but missed its goal can thus be told from one that could not be run. Bad
// arguments count as the latter.
enum ExitStatus { kDone = 0, kGoalMissed = 1, kBadScript = 2 };

struct Arguments {
    // The trace goes to standard output, while errors go to standard error.
    PlaytestOptions options{.echo = &std::cout};
    std::string script;
};

template <class T>
T numberFrom(const std::string& text) {
    if (const std::optional<T> number = parseNumber<T>(text)) return *number;
    throw ScriptError(kUsage);
}

Arguments readArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // An option that comes last without its value matches no branch above the final one, since
        // the script's name may not begin with a dash, and so ends in the usage message.
        const bool hasValue = word + 1 != words.end();
        if (*word == "--seed" && hasValue) {
            arguments.options.seed = numberFrom<std::uint32_t>(*++word);
        } else if (*word == "--save" && hasValue) {
            arguments.options.saveFolder = *++word;
        } else if (*word == "--resources" && hasValue) {
            arguments.options.resourceFolder = *++word;
        } else if (*word == "--banner" && hasValue) {
            arguments.options.bannerHeight = numberFrom<std::uint16_t>(*++word);
        } else if (!word->starts_with('-') && arguments.script.empty()) {
            // Only one script is taken; a second name is refused.
            arguments.script = *word;
        } else {
            throw ScriptError(kUsage);
        }
    }
    return arguments;
}

ExitStatus runScript(const Arguments& arguments) {
    if (!std::filesystem::is_directory(arguments.options.resourceFolder)) {
        throw ScriptError("there is no resource folder " + arguments.options.resourceFolder);
    }
    std::ifstream file(arguments.script);
    // Without a name the file fails to open as well, but that is no error: the script is then read
    // from standard input.
    if (!arguments.script.empty() && !file) throw ScriptError("can't read " + arguments.script);
    Playtest game(arguments.options);
    return game.run(file.is_open() ? file : std::cin) ? kDone : kGoalMissed;
}

}  // namespace
}  // namespace brambleden

int main(int count, char** words) {
    using namespace brambleden;
    try {
        // The first word is the program's own name and is skipped.
        return runScript(readArguments({words + 1, words + count}));
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return kBadScript;
    }
}
