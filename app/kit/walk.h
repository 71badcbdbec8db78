// Walking about a place: a figure grows as it comes nearer, and its footsteps are heard.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

// Where a figure's feet are, and how large it is there.
struct Spot {
    Vec2 position;
    double scale = 1;
};

// The animations on the way and on arrival. Without the second, the figure walks on.
struct Gait {
    const char* walking = "Walk";
    const char* resting = "Idle";
};

// A girl in her own clothes.
Figure& addGirl(Node& parent, const std::string& name, Spot spot, const std::string& animation);

Action goTo(double seconds, Spot spot);

// Sets off at once, with looped footsteps for as long as the way takes.
void walk(Figure& walker, const Action& way, Gait gait = {}, Callback then = {});
// The same after a second of standing still.
void pauseThenWalk(Figure& walker, const Action& way, Gait gait = {}, Callback then = {});

}  // namespace brambleden
