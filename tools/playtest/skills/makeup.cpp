// Puts on one of the free items of each makeup tool before it leaves the studio.
#include "engine/text.h"
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

constexpr int kTools = 5;
// Long enough for the panel to slide in, and for a row of items to roll by.
constexpr double kSettle = 0.7;

struct MakeupDone {
    int tools = 0;
};

bool putOnMakeup(Autoplayer& player) {
    int& done = player.sceneMemory<MakeupDone>().tools;
    const int tool = done + 1;
    const std::string button = format("MakeupPnlBtn%i.png", tool);
    if (done == kTools || !player.sees(button)) return false;

    player.wait(kSettle);
    player.tapIfSeen(button);
    player.wait(kSettle);
    player.tapIfSeen(format("MakeupPnlBtn%i%i.png", tool, 1 + tool % 2));
    ++done;
    return true;
}

const Skill kMakeup{"makeup", Skill::Rank::Scene, putOnMakeup};

}  // namespace
}  // namespace brambleden
