// The autoplayer's game in the desktop's own window, with the cost of each frame noted.
#pragma once

#include <optional>

#include "benchmarks/game/measuring.h"
#include "hosts/sdl/sound_output.h"
#include "hosts/sdl/window.h"
#include "tools/playtest/playtest.h"

namespace brambleden {

class WatchedGame {
public:
    // It is called after each frame's update, and may show() the frame. The update is input
    // and actions, and with them the autoplayer's own looking.
    using Watcher = std::function<void(double updateMilliseconds)>;

    WatchedGame();

    // Throws std::runtime_error when the autoplayer misses a goal.
    void run(const std::string& script, Watcher watcher = {});
    void autoplay(double seconds, Watcher watcher);
    // Draws the screen, no more often than a player would see it, and says how long that took.
    double show();
    // Draws the last list again, as often, and says how long that took.
    double replay();
    // Lets go of what the benchmark itself holds: the sounds it has started and the trace so far.
    void forget();

    TraceLog& trace() { return game_.trace(); }

private:
    void afterFrame(Engine& engine);
    void startNewSounds();
    void restSinceLastDraw();

    Window window_;
    std::optional<SoundOutput> sound_{std::in_place};
    Playtest game_;
    Watcher watcher_;
    Engine* engine_ = nullptr;
    const DrawList* shown_ = nullptr;
    Stopwatch sinceFrame_;
    Stopwatch sinceDrawn_;
    std::size_t linesRead_ = 0;
};

}  // namespace brambleden
