// Works with the salon's tools. The hand shows where a tool's working end belongs, which is seldom
// under the finger.
#include <cmath>

#include "tools/playtest/autoplayer.h"
#include "tools/playtest/hint_gesture.h"

namespace brambleden {
namespace {

constexpr double kLongestUse = 20;

struct HandTool {
    const char* picture;
    Vec2 tip;                     // from the finger
    const char* spots = nullptr;  // small things that it deals with one by one
};

constexpr HandTool kHandTools[] = {
    {"SpaTwizar*U.png", {0, 225}, "SpaEyeBrowF*"},
    {"SpaPimpleRmvU.png", {0, 100}, "SpaPimple1.png"},
    {"SpaMaskBrushP.png", {0, 175}},
    {"SpaShowerU.png", {-75, 225}},
    {"SpaSteamU.png", {0, 120}},
    {"SpaSpray*U.png", {-70, 120}},
    {"BodyToolU4.png", {-135, 190}},
    {"BodyToolU5*", {-135, -170}, "Body1NailD*"},
    {"BodyToolU6*", {25, 60}},
    {"SpaTowelU.png"},
    {"BodyToolU1.png"},
    {"SpaEyemask*U.png"},
    {"SpaCacumberU.png"},
};

// Rubs to and fro for as long as the tool stays in the hand.
void use(Autoplayer& player, const HandTool& tool, Vec2 target) {
    // On the body table a wide stroke takes in both limbs.
    const bool wide = player.sees("BodyPop.png") && !tool.spots && !player.sees("BodyToolU6*");
    if (wide) target = player.look().sprite("BodyPop.png")->position;
    const double reach = wide ? 90 : 8;

    std::optional<Vec2> grip;
    for (const double start = player.clock(); player.clock() < start + kLongestUse;) {
        if (tool.spots && player.sees(tool.spots)) {
            target = player.look().sprites(tool.spots).front().position;
        }
        const Vec2 finger = target - tool.tip + Vec2{reach * std::sin(12 * player.clock()), 0};
        player.move(finger);
        const std::optional<Seen> held = player.look().sprite(tool.picture);
        if (!held || (grip && (held->position - finger - *grip).length() > 2)) return;
        if (!grip) grip = held->position - finger;
    }
}

bool giveTreatment(Autoplayer& player) {
    if (!player.sees(kHintHand)) return false;
    if (!player.sees("SpaChar.png") && !player.sees("BodyPop.png")) return false;
    const std::optional<Gesture> gesture = watchHand(player);
    if (!gesture) return true;

    player.down(gesture->from);
    for (const HandTool& tool : kHandTools) {
        if (!gesture->to || !player.sees(tool.picture)) continue;
        player.slideTo(*gesture->to - tool.tip, 0.3);
        use(player, tool, *gesture->to);
        break;
    }
    player.up();
    return true;
}

const Skill kSalonCare{"salon care", Skill::Rank::Scene, giveTreatment};

}  // namespace
}  // namespace brambleden
