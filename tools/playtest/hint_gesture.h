// Reads what the hint hand asks for. Of several hands, the one that came first counts.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace brambleden {

class Autoplayer;

struct Gesture {
    Vec2 from;
    std::optional<Vec2> to;  // none for a tap
};

std::optional<Vec2> fingertip(Autoplayer& player);
// Watches until it is plain what the hand means. None if it goes away first.
std::optional<Gesture> watchHand(Autoplayer& player);

}  // namespace brambleden
