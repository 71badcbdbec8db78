// The game on a desktop, which presents itself to it as a phone.
#pragma once

#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/main_loop.h"
#include "hosts/sdl/sdl_fonts.h"
#include "hosts/sdl/sdl_graphics.h"
#include "hosts/sdl/sound_output.h"
#include "hosts/sdl/window.h"

namespace brambleden {

class DesktopGame {
public:
    // Opens the window and launches the game. Throws std::runtime_error when it can't.
    DesktopGame();

    MainLoop& loop() { return loop_; }

private:
    Platform platform_;
    DesktopHost host_;
    Window window_;
    SdlGraphics graphics_{window_, PngWork::InBackground};
    SdlFonts fonts_;
    SoundOutput sound_;
    Application& application_;
    Engine engine_{{window_, graphics_, fonts_, sound_, host_, host_}, platform_};
    MainLoop loop_{window_, engine_, application_};
};

// Left alone, the allocator keeps the memory of every backdrop that it has once been given back,
// and a heap of its own for each thread that asks.
void keepMemoryCompact();

}  // namespace brambleden
