// The small events: decorating the judges' stage, yoga and swimming.

#include "tools/playtest/autoplayer.h"
#include "tools/playtest/skill.h"

namespace brambleden {
namespace {

// Buttons slide in before they answer.
constexpr double kSettleTime = 0.6;
constexpr double kPoseTime = 1.6;

bool chooseDecoration(Autoplayer& player) {
    if (!player.sees("JudgePanelItemB.png")) return false;
    player.wait(kSettleTime);
    // The second button is only tried when the first is not in sight.
    if (!player.tapIfSeen("JudgePenalBtn32.png")) player.tapIfSeen("JudgePenalBtn42.png");
    player.wait(kSettleTime);
    player.tapIfSeen("UI_Done.png");
    player.wait(kSettleTime);
    return true;
}

bool tryEveryPose(Autoplayer& player) {
    // Once Next is there the turn is passed on, or the poses would be gone through again and
    // again.
    if (!player.sees("YogaPose1.png") || player.sees(kNextButton)) return false;
    player.wait(kSettleTime);
    // The buttons are listed once, before the first tap, and each is tapped where it stood then.
    for (const Seen& button : player.look().sprites("YogaPose*.png")) {
        player.tap(button);
        player.wait(kPoseTime);
    }
    return true;
}

bool putOnSwimwear(Autoplayer& player) {
    for (const Seen& button : player.look().sprites("SwimPnlBtn*.png")) {
        // A button that is not fully opaque is passed over.
        if (button.opacity < 255) continue;
        player.wait(kSettleTime);
        // Looked up again by name, since it may have moved during the wait.
        player.tapIfSeen(button.name);
        return true;
    }
    return false;
}

bool swim(Autoplayer& player) {
    const auto button = player.look().sprite("SwimBtn.png");
    if (!button) return false;
    player.down(button->centre());
    // The finger stays down until the button is gone. It is lifted afterwards even if the wait
    // gave up.
    player.waitUntil([&] { return !player.sees("SwimBtn.png"); }, 20);
    player.up();
    return true;
}

const Skill kDecorating{"decorating", Skill::Rank::Scene, chooseDecoration};
const Skill kYoga{"yoga", Skill::Rank::Scene, tryEveryPose};
const Skill kChanging{"changing", Skill::Rank::Scene, putOnSwimwear};
const Skill kSwimming{"swimming", Skill::Rank::Scene, swim};

}  // namespace
}  // namespace brambleden
