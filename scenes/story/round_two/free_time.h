// The heroine settles down with her magazine, until the door bell rings.
#pragma once

#include "scenes/story/round_two/prop_drag.h"
#include "scenes/story/round_two/reading_room.h"

namespace brambleden {

class FreeTime : public PropDragLeg {
public:
    explicit FreeTime(SceneFrame& scene);

private:
    void thinkOfMagazine();
    void awaitMagazine();
    void read();

    ReadingRoom room_{scene_, "Idle_eb_normal", /*boardFontSize=*/60};
};

}  // namespace brambleden
