#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

#include "benchmarks/game/measurements.h"
#include "benchmarks/game/watched_game.h"
#include "engine/director.h"

namespace brambleden {
namespace {

// Winning either round saves that round 2 is at its start.
constexpr char kBothRounds[] = "auto 5000 saved Round2 1\n auto 9000 saved Round2 1\n";
// The round map, unlike the title, draws nothing at random: each reading is of the same screen.
constexpr char kBackToTheStart[] = "set Round1 1\n set Round2 -1\n open LevelScreen\n wait 3\n";

constexpr double kLongestBuild = 150;
constexpr double kMostMemory = 300;
// Where the allocator happens to put the same blocks moves the second reading by a page or so a
// hundred; growth that goes on from one playthrough to the next would show as more.
constexpr double kMostGrowth = 0.005;
constexpr double kLeastSpeed = 200;

// Draws each fade as a player would see it, and a frame now and then in between.
class SceneLog {
public:
    explicit SceneLog(WatchedGame& game) : game_(game) {}

    void watch(double update) {
        if (std::exchange(scenesBuilt_, game_.trace().scenesBuilt()) != scenesBuilt_)
            noteBuild(update);
        const bool hasAppeared = std::exchange(shown_, director().shownScene()) != shown_;
        if (hasAppeared) {
            awaited_ = false;
            scene_->firstDraw = std::max(scene_->firstDraw, game_.show());
        } else if (awaited_) {
            game_.show();
        } else if (++frames_ % kFramesBetweenLooks == 0) {
            game_.show();
            scene_->heaviestDraw = std::max(scene_->heaviestDraw, game_.replay());
        }
    }

    void print() const {
        std::printf("%-18s %9s %14s %17s\n", "scene and leg", "build ms", "first draw ms",
                    "heaviest draw ms");
        double longestBuild = 0;
        for (const auto& [name, cost] : costs_) {
            std::printf("%-18s %9.1f %14.1f %17.1f\n", name.c_str(), cost.build, cost.firstDraw,
                        cost.heaviestDraw);
            longestBuild = std::max(longestBuild, cost.build);
        }
        reportAtMost("longest build of a scene", longestBuild, kLongestBuild, "ms");
    }

private:
    static constexpr int kFramesBetweenLooks = 120;

    struct Cost {
        double build = 0;
        double firstDraw = 0;
        double heaviestDraw = 0;
    };

    void noteBuild(double update) {
        const auto& lines = game_.trace().lines();
        std::string name = *std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
            return line.starts_with("scene\t");
        });
        std::ranges::replace(name, '\t', ' ');
        scene_ = &costs_[name.substr(name.find(' ') + 1)];
        scene_->build = std::max(scene_->build, update);
        awaited_ = true;
    }

    WatchedGame& game_;
    std::map<std::string, Cost> costs_;
    Cost* scene_ = nullptr;
    const Scene* shown_ = nullptr;
    bool awaited_ = false;
    int scenesBuilt_ = 0;
    int frames_ = 0;
};

double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

// The driver lets go of the textures of scenes that have gone once it draws again. Sounds pile up
// here as nowhere else, since the game runs faster than they play; and the trace is not the game's.
void settle(WatchedGame& game) {
    for (int frame = 0; frame < 5; ++frame) game.show();
    game.forget();
}

}  // namespace

void measureScenesAndMemory() {
    WatchedGame game;
    SceneLog log(game);
    double resident[2];
    for (double& megabytes : resident) {
        game.run(std::string(kBothRounds) + kBackToTheStart,
                 [&](double update) { log.watch(update); });
        settle(game);
        // What the game holds, not what the allocator keeps of what it has freed.
        malloc_trim(0);
        megabytes = megabytesOf("VmRSS:");
    }
    log.print();
    reportAtMost("peak memory", megabytesOf("VmHWM:"), kMostMemory, "MB");
    reportAtMost("memory after one playthrough", resident[0], kMostMemory, "MB");
    reportAtMost("memory after a second", resident[1], resident[0] * (1 + kMostGrowth), "MB");
}

void measureHeadlessSpeed() {
    const Stopwatch watch;
    Playtest game;
    if (!game.run(kBothRounds)) throw std::runtime_error("the autoplayer did not get through");
    reportAtLeast("headless playthrough against real time",
                  game.clock() * 1000 / watch.milliseconds(), kLeastSpeed, "times");
}

}  // namespace brambleden
