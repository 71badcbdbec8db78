// How one scene leads to another without knowing it: by id, through the table of all scenes.
#pragma once

#include <memory>
#include <span>

namespace brambleden {

class Scene;

enum class SceneId {
    LoadingScreen,
    MainScreen,
    LevelScreen,
    Ad_Popup,
    Makeup,
    Makeup2,
    SpaView,
    SpaView2,
    DressUpD,
    DressUpR,
    DressUpD2,
    DressUpR2,
    DressUpR22,
    DanceView,
    DanceView2,
    RampWalk,
    RampWalk2,
    RampWalk22,
    Interview,
    JudgeView,
    Photoshoot,
    Photoshoot2,
    SwimmingView,
    YogaView,
    BeachEntry,
    R1Story1,
    R1Story2,
    R2Story1,
};

struct SceneEntry {
    SceneId id;
    const char* className;
    std::unique_ptr<Scene> (*createScene)();
};

using SceneTable = std::span<const SceneEntry>;

void useSceneTable(SceneTable table);
// An id with no scene gives the round map.
std::unique_ptr<Scene> createScene(SceneId id);

// The length of the fade after the Next button, and after everything else.
inline constexpr double kNextFade = 1.0;
inline constexpr double kQuickFade = 0.5;

// Leaves for a new scene. A scene that is already fading out is ignored.
void FadeReplace(SceneId id, double seconds = kQuickFade);
// The same, with RSCENENO set to that leg first.
void FadeReplaceToLeg(SceneId id, int leg, double seconds = kQuickFade);

}  // namespace brambleden
