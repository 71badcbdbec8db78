// One of two magazine covers, drawn by lot, with the player's photo in its window.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

// It starts at scale 0 in the middle of the screen.
class MagazineCover : public Sprite {
public:
    explicit MagazineCover(const std::string& photoName);
};

}  // namespace brambleden
