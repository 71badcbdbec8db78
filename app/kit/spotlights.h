// The three spotlights that hang from the ceiling over the title screen and the runway.
#pragma once

#include <vector>

#include "engine/graph/sprite.h"

namespace brambleden {

class Spotlights {
public:
    explicit Spotlights(Node& stage, int z = 0);

    // Each sets off at a moment of its own, and swings for ever.
    void startSwinging() const;

private:
    std::vector<Sprite*> lights_;
};

}  // namespace brambleden
