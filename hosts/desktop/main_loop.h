// Feeds the engine the window's events and the passing time, and shows each frame.
#pragma once

#include <SDL_events.h>

#include "engine/engine.h"

namespace brambleden {

class Window;

class MainLoop {
public:
    MainLoop(Window& window, Engine& engine, Application& application)
        : window_(window), engine_(engine), application_(application) {}

    // Until the game ends or the window is closed.
    void run();
    void frame(double seconds);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);

    Window& window_;
    Engine& engine_;
    Application& application_;
    bool closed_ = false;
    bool minimised_ = false;
};

}  // namespace brambleden
