/*
 * Plays each moment of a table in a game of its own: the lead-up goes unmeasured, then every frame
 * of the autoplay is timed. A frame is its update plus its draw, and a replay of the drawn list
 * follows for comparison. A missed target is reported and does not stop the run.
 */
#include <cstdio>

#include "benchmarks/game/measurements.h"
#include "benchmarks/game/watched_game.h"

namespace brambleden {
namespace {

constexpr double kLongestFrame = 16.7;
constexpr double kMostOverReplay = 1.25;

struct Moment {
    const char* name;
    const char* leadUp;  // played unseen
    double seconds;
};

constexpr Moment kMoments[] = {
    {"quiz show", "open RampWalk2\n auto 200 sound R2BoardSnd22.mp3", 20},
    {"ramp walk", "open RampWalk\n auto 100 sound Other button.mp3", 25},
    {"celebration", "open RampWalk2\n auto 400 sound Level Complete particle.mp3", 10},
    {"shop", "open DressUpR\n auto 100 sound ZoomIn2.mp3", 10},
    {"dance", "set Round1 4\n auto 300 sound DanceSnd5.mp3", 20},
};

void measure(const Moment& moment) {
    WatchedGame game;
    game.run(moment.leadUp);
    // The first draw of a scene is measured elsewhere.
    game.run("wait 0.1", [&](double) { game.show(); });

    std::vector<double> wholes;
    double allWholes = 0, allReplays = 0;
    game.autoplay(moment.seconds, [&](double update) {
        // emplace_back returns the new element, so one expression stores the time and adds it up.
        // The replay comes after show() and stays out of the frame's own time.
        allWholes += wholes.emplace_back(update + game.show());
        allReplays += game.replay();
    });

    std::printf("%s: %zu frames, median %.1f ms, longest %.1f ms\n", moment.name, wholes.size(),
                percentile(wholes, 50), percentile(wholes, 100));
    reportAtMost("  99 frames in 100", percentile(wholes, 99), kLongestFrame, "ms");
    // The totals are divided, not frame by frame, so long frames weigh more: 1200 ms against 1000
    // ms gives 1.2.
    reportAtMost("  whole frame against the replay of its list", allWholes / allReplays,
                 kMostOverReplay, "times");
}

}  // namespace

void measureFrames() {
    for (const Moment& moment : kMoments) measure(moment);
}

}  // namespace brambleden
