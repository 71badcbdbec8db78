// The real game on its real resources, on a phone of 768 x 1280 that has no screen and whose clock
// only moves when it is told to. Points are in the coordinates of the shown scene's layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/scene_id.h"
#include "engine/engine.h"
#include "tools/playtest/trace_log.h"

namespace brambleden {

class SdlView;

std::string bakedResourceFolder();

struct PlaytestOptions {
    std::uint32_t seed = 1;
    std::string saveFolder;  // none: a temporary one
    std::string resourceFolder = bakedResourceFolder();
    int bannerHeight = 0;
    std::ostream* echo = nullptr;  // where the trace is printed
    SceneTable scenes;             // none: the game's own
    // For the benchmark, which shows the game as the desktop does.
    SdlView* window = nullptr;
    // For the benchmark, and for tests that watch while somebody else plays.
    std::function<void(Engine&)> afterFrame;
};

class HeadlessGame {
public:
    static constexpr int kFramesPerSecond = 60;
    static int framesIn(double seconds);

    // Launches the game.
    explicit HeadlessGame(const PlaytestOptions& options);
    ~HeadlessGame();

    bool isRunning() const { return engine_->isRunning(); }
    // Starts the game anew on the same save.
    void relaunch();
    // Makes a new scene of this class the only one, with the clock at 0. False for an unknown
    // class.
    bool open(std::string_view className);

    void frame();
    void wait(double seconds);
    double clock() const { return static_cast<double>(frames_) / kFramesPerSecond; }

    // These take no time.
    void touchDown(Vec2 point) { engine_->touchDown(toPixel(point)); }
    void touchMove(Vec2 point) { engine_->touchMove(toPixel(point)); }
    void touchUp() { engine_->touchUp(); }
    void press(Key key) { engine_->keyReleased(key); }
    void type(std::string_view text) { engine_->typeText(text); }

    // Writes what is drawn now to the trace.
    void dump();
    // All of drawing but the painting: it is how the game comes to ask for a figure's pages.
    void render() { engine_->render(); }
    bool shot(const std::string& path);

    TraceLog& trace() { return trace_; }
    const PlaytestOptions& options() const { return options_; }

private:
    struct Devices;

    Vec2 toPixel(Vec2 point) const;
    void setFrames(long frames);

    PlaytestOptions options_;
    TraceLog trace_;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Engine> engine_;
    long frames_ = 0;
    std::uint32_t launches_ = 0;
};

}  // namespace brambleden
