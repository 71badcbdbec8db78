// Round one after the salon: home again, shopping for the contest, and off to the activity hall.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

class R1Story2 : public StoryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<R1Story2>("R1Story2"); }
    R1Story2();
};

}  // namespace brambleden
