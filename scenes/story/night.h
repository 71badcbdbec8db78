// Night over the heroine's house. It lifts in two stages: first the dark, and then the dawn.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class Night {
public:
    // From the moment the night is there until it has gone.
    static constexpr double kLength = 5;

    enum class Starts {
        AtOnce,  // the scene opens at night
        Later,   // by day, until fall()
    };

    explicit Night(SceneFrame& scene, Starts starts = Starts::AtOnce);

    // Night falls in a second, and lifts again.
    void fall();

private:
    void liftAfter(const Action& first);

    Sprite& dawn_;
    Sprite& dark_;
};

}  // namespace brambleden
