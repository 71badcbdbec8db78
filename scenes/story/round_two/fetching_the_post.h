// The heroine walks out to the postbox, is handed her letter, and carries it indoors.
#pragma once

#include "scenes/story/door_walk.h"
#include "scenes/story/round_two/postbox.h"
#include "scenes/story/round_two/prop_drag.h"

namespace brambleden {

class FetchingThePost : public PropDragLeg {
public:
    explicit FetchingThePost(SceneFrame& scene);

private:
    void walkToPostbox();
    void openPostbox();
    void putChitBack();
    void takeChit();
    void walkHome();

    LeavingHome home_{scene_};
    Figure& backView_;
    Postbox& postbox_;
    Sprite& chit_;
};

}  // namespace brambleden
