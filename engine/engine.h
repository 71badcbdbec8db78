// The engine as a host sees it: plug in the ports, launch the application, feed it time and input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ports/view.h"

namespace brambleden {

class AudioDevice;
class Fonts;
class Graphics;
class Host;
class Monitor;
struct DrawList;

// They must outlive the engine.
struct Ports {
    View& view;
    Graphics& graphics;
    Fonts& fonts;
    AudioDevice& audio;
    Host& host;
    Monitor& monitor;
};

struct Platform {
    std::string resourceFolder;
    std::string writableFolder;
    bool isPhone = true;
    std::optional<std::uint32_t> seed;  // none: a different game every time
};

// What the engine tells the program that runs on it.
class Application {
public:
    virtual ~Application() = default;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual SurfaceFormat surfaceFormat() const = 0;
};

// One engine exists at a time. While it does, the game reaches its services through director(),
// audio(), store(), files(), assets(), randomInt() and ports().
class Engine {
public:
    Engine(const Ports& ports, const Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame's worth of the game. A long stall counts as a short one.
    void tick(double seconds);
    // The screen as it stands, at the view's size. Valid until the next tick, input or render.
    const DrawList& render();
    // False once the game has asked to end.
    bool isRunning() const;

    // Points are in pixels from the view's top left. Of several moves in a frame the last counts.
    void touchDown(Vec2 pixel);
    void touchMove(Vec2 pixel);
    void touchUp();
    void keyReleased(Key key);
    void typeText(std::string_view utf8);

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

bool engineExists();
const Ports& ports();
const Platform& platform();

}  // namespace brambleden
