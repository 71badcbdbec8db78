// The floodlights that stand beside a stage. There are six designs: odd ones for the left and even
// ones for the right, 1 and 2 far away, 5 and 6 close by.
#pragma once

#include <array>

#include "app/toolkit.h"

namespace brambleden {

// Its beam starts tilted away from the stage.
class Floodlight : public Sprite {
public:
    Floodlight(int design, Vec2 position, int z);

    // The beam turns towards the stage, and then rocks by `sway` degrees for ever.
    void switchOn(double turn, double sway, double swaySeconds);

private:
    Sprite& beam_;
    int inwards_;  // the sign of a turn towards the stage
};

// All six, along a runway.
class StageLamps {
public:
    using Places = std::array<Vec2, 6>;

    StageLamps(Node& stage, const Places& places);

    void sway() const;

private:
    std::vector<Floodlight*> lamps_;
};

}  // namespace brambleden
