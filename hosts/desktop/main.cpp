// Brambleden on a desktop, which presents itself to the game as a phone.
#include <malloc.h>

#include <cstdlib>

#include "app/entry_point.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/folders.h"
#include "hosts/desktop/main_loop.h"
#include "hosts/sdl/sdl_fonts.h"
#include "hosts/sdl/sdl_graphics.h"
#include "hosts/sdl/sound_output.h"
#include "hosts/sdl/window.h"
#include "scenes/scene_table.h"

namespace brambleden {
namespace {

// Left alone, the allocator keeps the memory of every backdrop that it has once been given back.
void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

void play(DesktopHost& host) {
    const Platform platform{.resourceFolder = findResourceFolder(),
                            .writableFolder = writableFolder()};
    Window window;
    SdlGraphics graphics(window, PngWork::InBackground);
    SdlFonts fonts;
    SoundOutput sound;

    // If that fails, the store says so when it first has something to keep.
    std::error_code ignored;
    std::filesystem::create_directories(platform.writableFolder, ignored);

    Application& application = startApplication(sceneTable());
    Engine engine({window, graphics, fonts, sound, host, host}, platform);
    if (application.didFinishLaunching()) MainLoop(window, engine, application).run();
}

}  // namespace
}  // namespace brambleden

int main() {
    brambleden::returnLargeBlocksToTheSystem();
    brambleden::DesktopHost host;
    try {
        brambleden::play(host);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        host.trouble(error.what());
        return EXIT_FAILURE;
    }
}
