// Finds the way onwards: Play on the title, the highest open round on the map, and Next.
#include <algorithm>

#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

// Where the rounds are painted, from the middle of the map.
constexpr Vec2 kRound1{131, -800};
constexpr Vec2 kRound2{-39, 20};
// Clear of the banner and of the buttons at the top.
constexpr Rect kWithinReach{0, 150, 768, 750};

bool pickRound(Autoplayer& player) {
    const std::optional<Seen> map = player.look().sprite("LSBG.png");
    if (!map) return false;
    const Vec2 round = map->centre() + (player.sees("LSLock2.png") ? kRound2 : kRound1);

    player.wait(0.2);
    const std::optional<Seen> mapNow = player.look().sprite("LSBG.png");
    if (!mapNow || (mapNow->centre() - map->centre()).length() > 1) return true;

    if (kWithinReach.contains(round)) {
        player.tap(round);
    } else {
        const Vec2 middle = kWithinReach.centre();
        const Vec2 half{0, std::clamp((middle.y - round.y) / 2, -300.0, 300.0)};
        player.drag(middle - half, middle + half);
    }
    return true;
}

// It waits for the button to come to rest, so as not to hit what the button flies over.
bool pressPlay(Autoplayer& player) {
    if (!player.sees("MSPlayBtn.png")) return false;
    player.wait(0.7);
    return player.tapIfSeen("MSPlayBtn.png");
}

bool pressNext(Autoplayer& player) {
    if (!player.tapIfSeen(kNextButton)) return false;
    player.wait(0.1);
    return true;
}

const Skill kMap{"round map", Skill::Rank::Onward, pickRound};
const Skill kTitle{"title", Skill::Rank::Onward, pressPlay};
const Skill kNext{"next", Skill::Rank::Onward, pressNext};

}  // namespace
}  // namespace brambleden
