/*
 * Makes scenes from the table given to useSceneTable, which must be called first and must hold
 * LevelScreen, since the fallback is looked up there too.
 */
#include "app/scene_id.h"

#include <algorithm>

#include "app/globals.h"
#include "engine/director.h"

namespace brambleden {
namespace {

// A view that owns nothing: the array behind it must outlive every lookup.
SceneTable scenes;

}  // namespace

void useSceneTable(SceneTable table) {
    scenes = table;
}

std::unique_ptr<Scene> createScene(SceneId id) {
    auto entry = std::ranges::find(scenes, id, &SceneEntry::id);
    if (entry == scenes.end())
        entry = std::ranges::find(scenes, SceneId::LevelScreen, &SceneEntry::id);
    return entry->createScene();
}

void FadeReplace(SceneId id, double seconds) {
    director().replaceScene([id] { return createScene(id); }, seconds);
}

void FadeReplaceToLeg(SceneId id, int leg, double seconds) {
    // Written only when the director takes the change, so a refused call leaves the current leg
    // alone.
    if (director().acceptsChange()) RSCENENO = leg;
    FadeReplace(id, seconds);
}

}  // namespace brambleden
