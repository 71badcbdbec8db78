// Plays the stage shows: catches coins and one camera, picks dances, and repeats the beat board's
// lights. The hand leads through everything else.
#include "engine/text.h"
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

struct ShowMemory {
    bool tookPhoto = false;
    int poses = 0;
    double nextPoseAt = 0;
};

// Between the controls at the bottom and the HUD, where a tap can hit nothing else that matters.
constexpr Rect kCatchingZone{0, 800, 768, 100};

bool catchIcon(Autoplayer& player) {
    ShowMemory& memory = player.sceneMemory<ShowMemory>();
    for (const Seen& icon : player.look().sprites("HTPTap1*.png")) {
        const bool isCamera = icon.name == "HTPTap14.png";
        if (!kCatchingZone.contains(icon.position) || (isCamera && memory.tookPhoto)) continue;
        memory.tookPhoto |= isCamera;
        player.tap(icon);
        return true;
    }
    return false;
}

bool pickDance(Autoplayer& player) {
    constexpr double kSecondsPerDance = 5;
    ShowMemory& memory = player.sceneMemory<ShowMemory>();
    if (player.clock() < memory.nextPoseAt) return false;
    if (!player.tapIfSeen(format("DancePoseBtn%i.png", 1 + memory.poses % 4))) return false;
    ++memory.poses;
    memory.nextPoseAt = player.clock() + kSecondsPerDance;
    return true;
}

// The lights come a second apart, so the first dark second ends the sequence.
bool repeatLights(Autoplayer& player) {
    std::vector<Vec2> lights;
    while (const auto lit = player.look().sprite("Dance2BeatTap2*.png")) {
        lights.push_back(lit->position);
        player.wait(1);
    }
    for (const Vec2 pad : lights) {
        player.tap(pad);
        player.wait(0.25);
    }
    return !lights.empty();
}

const Skill kBeatBoard{"beat board", Skill::Rank::Scene, repeatLights};
const Skill kDances{"dances", Skill::Rank::Unhinted, pickDance};
const Skill kIcons{"bonus icons", Skill::Rank::Unhinted, catchIcon};

}  // namespace
}  // namespace brambleden
