// bake ART RESOURCES: brings the resource folder up to date with the sources in the art folder.

#include <cstdio>
#include <exception>

#include "tools/bake/copies.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/oven.h"
#include "tools/bake/pictures.h"
#include "tools/bake/sound/sounds.h"

// Pairs each group of source files with the function that reads its jobs, then lets the oven bake
// them all. The exit status is 0 for success, 1 for a failed bake or an exception, and 2 for wrong
// arguments.
int main(int argc, char** argv) try {
    using namespace brambleden;
    // The count is tested first, so argv[1] exists when it is looked at.
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        std::fputs("usage: bake ART_FOLDER RESOURCE_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path art = argv[1];
    Oven oven("art", argv[2]);
    oven.add({art / "fonts/packaged.txt"}, readPackagedList);
    oven.add(filesIn(art / "particles", ".plist"), readParticleEffect);
    oven.add(filesIn(art / "sounds", ".abc"), readTunes);
    oven.add({art / "sounds/effects.txt"}, readEffects);
    oven.add({art / "sounds/voices.txt"}, readVoices);
    oven.add(filesIn(art / "pictures", ".svg"), readPictureSheet);
    return oven.bake() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
}
