// Answers what covers a scene: stays in the game, declines a video, reads the rules, goes on after
// a win and tries again after a loss.
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

constexpr const char* kAnswers[] = {"AdPopupNo.png", "WVidAdPopBtnN.png", "HTPOk.png",
                                    "CompPopNxt.png", "FailedPopRep.png"};
constexpr double kPopIn = 0.3;
constexpr double kPopOut = 1;

bool answerPopup(Autoplayer& player) {
    for (const char* button : kAnswers) {
        if (!player.sees(button)) continue;
        player.wait(kPopIn);
        player.tapIfSeen(button);
        player.waitUntil([&] { return !player.sees(button); }, kPopOut);
        return true;
    }
    return false;
}

const Skill kPopups{"popups", Skill::Rank::Popup, answerPopup};

}  // namespace
}  // namespace brambleden
