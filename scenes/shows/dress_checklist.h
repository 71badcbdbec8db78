// The check that opens a dance show: the player taps her dress and then her sandals, and each gets
// a tick or a cross.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class DressChecklist : public Sprite {
public:
    struct Outcomes {
        Callback passed;
        Callback failed;  // at the first cross
    };

    DressChecklist(SceneFrame& scene, int z, const Rect& sandals, Outcomes outcomes);

    void start();

private:
    struct Check {
        bool worn;
        Sprite& mark;
    };

    Check addCheck(int item, Vec2 position);
    // Shows the mark, and says whether it is a tick.
    bool mark(const Check& check);
    void checkDress();
    void checkSandals();

    SceneFrame& scene_;
    Rect sandalsZone_;
    Outcomes outcomes_;
    Check dress_;
    Check sandals_;
};

}  // namespace brambleden
