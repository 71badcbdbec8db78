// Round one up to the salon: the contest notice, the entry form, and the call for an appointment.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

class R1Story1 : public StoryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<R1Story1>("R1Story1"); }
    R1Story1();
};

}  // namespace brambleden
