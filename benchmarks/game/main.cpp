// Measures the whole game. It needs a display; benchmarks/run provides one.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "benchmarks/game/measurements.h"
#include "hosts/desktop/desktop_game.h"

namespace brambleden {
namespace {

struct Measurement {
    std::string_view name;
    void (*take)();
};

// Memory comes before the others have added to its peak.
constexpr Measurement kMeasurements[] = {
    {"launch", measureLaunch},
    {"scenes", measureScenesAndMemory},
    {"frames", measureFrames},
    {"headless", measureHeadlessSpeed},
};

void run(const std::vector<std::string_view>& wanted) {
    if (std::ranges::count(wanted, kFirstFrameOnly) > 0) return showFirstFrame();
    for (const auto& [name, take] : kMeasurements) {
        if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
        take();
        std::puts("");
    }
}

}  // namespace
}  // namespace brambleden

int main(int count, char** words) {
    brambleden::keepMemoryCompact();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        brambleden::run({words + 1, words + count});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "game_benchmarks: %s\n", error.what());
        return 1;
    }
}
