// Round two's story: sixteen legs that lead from one event to the next, up to the drive to the
// beach.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

class R2Story1 : public StoryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<R2Story1>("R2Story1"); }
    R2Story1();
};

}  // namespace brambleden
