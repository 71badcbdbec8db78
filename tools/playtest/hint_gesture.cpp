/*
 * Tells a tap from a drag by watching, frame by frame, how long the hint hand rests before it
 * moves.
 */
#include "tools/playtest/hint_gesture.h"

#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

// A travelling hand rests for 0.3 s at the end of its way; one that stays longer is pulsing.
constexpr double kLongestRest = 0.35;
constexpr double kShortestRest = 0.2;
constexpr double kLongestWatch = 3;

}  // namespace

std::optional<Vec2> fingertip(Autoplayer& player) {
    const std::vector<Seen> hands = player.look().sprites(kHintHand);
    if (hands.empty()) return std::nullopt;
    return hands.front().position;
}

std::optional<Gesture> watchHand(Autoplayer& player) {
    const double start = player.clock();
    double stillSince = start;
    std::optional<Vec2> before = fingertip(player);
    while (before && player.clock() < start + kLongestWatch) {
        const double rested = player.clock() - stillSince;
        if (rested > kLongestRest) return Gesture{*before};
        player.frame();
        const std::optional<Vec2> now = fingertip(player);
        // Less than a hundredth of a unit counts as standing still.
        if (now && (*now - *before).length() >= 0.01) {
            // A move after a rest of 0.2 to 0.35 s is the jump back to the start: the hand is now
            // where the drag begins, and was just where it ends.
            if (rested > kShortestRest) return Gesture{*now, *before};
            stillSince = player.clock();
        }
        before = now;
    }
    return std::nullopt;
}

}  // namespace brambleden
