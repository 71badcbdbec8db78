// What the player's input looks like to a node that listens.
#pragma once

#include "engine/geometry.h"

namespace brambleden {

enum class Key { Back, Backspace, Enter };

struct Touch {
    Vec2 location;  // in world coordinates
};

enum class TouchReply {
    Ignore,   // the listeners underneath are asked
    Follow,   // this one gets the rest of the touch, and those underneath are still asked
    Swallow,  // this one gets the rest of the touch, and nobody underneath
};

}  // namespace brambleden
