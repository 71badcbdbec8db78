/*
 * Times a launch by starting this same program again as a child process. The child draws one frame
 * in showFirstFrame and prints a word, and the first byte of it stops the parent's clock.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "benchmarks/game/measurements.h"
#include "benchmarks/game/measuring.h"
#include "hosts/desktop/desktop_game.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

constexpr int kLaunches = 5;
constexpr double kLongestLaunch = 500;

// A first launch, which also has the save to write.
double timeLaunch() {
    // Declared before the child's handle, so it goes after it: pclose waits for the child to end
    // before the folder is removed.
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    // The shell's parent is this process, so the path leads to this very program.
    const std::string command = std::string("exec /proc/$PPID/exe ") + kFirstFrameOnly;
    const Stopwatch watch;
    const Handle<FILE, pclose> game(popen(command.c_str(), "r"));
    if (!game || std::fgetc(game.get()) == EOF) throw std::runtime_error("the game did not start");
    return watch.milliseconds();
}

}  // namespace

void showFirstFrame() {
    DesktopGame game;
    game.loop().frame(0);
    // Must follow the frame, since the parent stops its clock on this output.
    std::puts("shown");
}

void measureLaunch() {
    std::vector<double> times;
    while (times.size() < kLaunches) times.push_back(timeLaunch());
    reportAtMost("launch to first frame, slowest of five", percentile(times, 100), kLongestLaunch,
                 "ms");
}

}  // namespace brambleden
