#include "hosts/desktop/desktop_game.h"

#include <malloc.h>

#include "app/entry_point.h"
#include "hosts/desktop/folders.h"
#include "scenes/scene_table.h"

namespace brambleden {

DesktopGame::DesktopGame()
    : platform_{.resourceFolder = findResourceFolder(), .writableFolder = writableFolder()},
      application_(startApplication(sceneTable())) {
    if (!application_.didFinishLaunching()) throw std::runtime_error("the game did not launch");
}

// Half-size copies of backdrops, decoded sounds and files read whole are mostly under 2 MB. In the
// heaps they would leave holes that no trim gives back whole. And a heap of its own for each thread
// that decodes would keep a part of whichever pictures it happened to take.
void keepMemoryCompact() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace brambleden
