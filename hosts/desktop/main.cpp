// Brambleden on a desktop.
#include <cstdlib>
#include <stdexcept>

#include "hosts/desktop/desktop_game.h"

int main() {
    using namespace brambleden;
    // This comes before the game is built, because the settings steer only the allocations made
    // after them.
    keepMemoryCompact();
    try {
        DesktopGame().loop().run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        DesktopHost().trouble(error.what());
        return EXIT_FAILURE;
    }
}
