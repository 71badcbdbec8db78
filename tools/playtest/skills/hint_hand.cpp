// Does what the hint hand shows: a hand that pulses in place asks for a tap, one that travels
// asks for a drag.
#include <cmath>

#include "tools/playtest/autoplayer.h"
#include "tools/playtest/hint_gesture.h"

namespace brambleden {
namespace {

struct LastDrag {
    std::optional<Vec2> from;
};

// How long to rub around the end of a drag, and how far out.
struct Rubbing {
    double seconds;
    double radius;
};

constexpr Rubbing kLightRub{0.5, 12};
constexpr Rubbing kThoroughRub{10, 160};

bool isNear(Vec2 a, Vec2 b, double distance = 0.5) {
    return (a - b).length() < distance;
}

// Circles outwards until the game asks for something else.
void rubAround(Autoplayer& player, Vec2 centre, Rubbing rubbing) {
    constexpr double kRadiansASecond = 12;
    const double start = player.clock();
    for (int step = 0; player.clock() < start + rubbing.seconds; ++step) {
        const double time = player.clock() - start;
        const Vec2 direction{std::cos(time * kRadiansASecond), std::sin(time * kRadiansASecond)};
        player.move(centre + direction * (rubbing.radius * time / rubbing.seconds));
        if (step % 6 == 0 && (player.sees(kHintHand) || player.sees(kNextButton))) break;
    }
    player.slideTo(centre, 0.1);
}

// A thing that only wants carrying is put down at once. Asked again for the same tool, rub in
// earnest.
void dragAsShown(Autoplayer& player, Vec2 from, Vec2 to) {
    std::optional<Vec2>& last = player.sceneMemory<LastDrag>().from;
    const bool askedAgain = last && isNear(*last, from, 30);
    last = from;
    player.down(from);
    player.slideTo(to, 0.4);
    rubAround(player, to, askedAgain ? kThoroughRub : kLightRub);
    player.up();
}

bool followHint(Autoplayer& player) {
    if (!player.sees(kHintHand)) return false;
    const std::optional<Gesture> gesture = watchHand(player);
    if (!gesture) return true;
    if (gesture->to) {
        dragAsShown(player, gesture->from, *gesture->to);
        return true;
    }
    player.tap(gesture->from);
    // A hand that a tap does not send away must not keep the other skills from their turn.
    const std::optional<Vec2> after = fingertip(player);
    return !after || !isNear(*after, gesture->from);
}

const Skill kHint{"hint hand", Skill::Rank::Hint, followHint};

}  // namespace
}  // namespace brambleden
