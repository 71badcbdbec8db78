#include "benchmarks/game/watched_game.h"

#include <thread>

#include "engine/ports/graphics.h"

namespace brambleden {

WatchedGame::WatchedGame()
    : game_({.window = &window_, .afterFrame = [this](Engine& engine) { afterFrame(engine); }}) {}

void WatchedGame::run(const std::string& script, Watcher watcher) {
    watcher_ = std::move(watcher);
    sinceFrame_.lap();
    if (!game_.run(script)) throw std::runtime_error("the autoplayer did not get through");
}

void WatchedGame::autoplay(double seconds, Watcher watcher) {
    watcher_ = std::move(watcher);
    sinceFrame_.lap();
    game_.autoplayer().playUntil("never", seconds);
}

void WatchedGame::afterFrame(Engine& engine) {
    engine_ = &engine;
    startNewSounds();
    if (watcher_) watcher_(sinceFrame_.milliseconds());
    sinceFrame_.lap();
}

// The trace only notes sounds, but their decoding is part of what the game costs.
void WatchedGame::startNewSounds() {
    constexpr std::string_view kSound = "sound\t";
    for (; linesRead_ < trace().lines().size(); ++linesRead_) {
        const std::string& line = trace().lines()[linesRead_];
        if (!watcher_ || !line.starts_with(kSound)) continue;
        const std::string name = line.substr(kSound.size(), line.rfind('\t') - kSound.size());
        sound_->play(SoundId(linesRead_ + 1), bakedResourceFolder() + "/" + name, false, 1);
    }
}

double WatchedGame::show() {
    restSinceLastDraw();
    // The autoplayer's touches come another way, and what the window is told would pile up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    shown_ = &engine_->render();
    ports().graphics.present(*shown_);
    return sinceDrawn_.milliseconds();
}

// Straight after a frame the driver's threads are awake and every cache is warm, which would
// flatter the replay against a frame that starts after a rest; so the replay rests first too.
double WatchedGame::replay() {
    restSinceLastDraw();
    ports().graphics.present(*shown_);
    return sinceDrawn_.milliseconds();
}

void WatchedGame::forget() {
    sound_.reset();
    sound_.emplace();
    trace().forgetLines();
    linesRead_ = 0;
}

void WatchedGame::restSinceLastDraw() {
    const double early = 1000.0 / HeadlessGame::kFramesPerSecond - sinceDrawn_.milliseconds();
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(early));
    sinceDrawn_.lap();
}

}  // namespace brambleden
