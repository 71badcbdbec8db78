// What the real window and the offscreen view share: an SDL window with its renderer.
#pragma once

#include <SDL.h>

#include "engine/ports/view.h"
#include "hosts/sdl/handles.h"

namespace brambleden {

// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

// Whatever was drawn with its renderer must be gone before it goes.
class SdlView : public View {
public:
    // Null when there is none to be had.
    virtual SDL_Renderer* renderer() = 0;

protected:
    using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
    using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
};

}  // namespace brambleden
