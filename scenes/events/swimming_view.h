// The swimming competition: changing, the start, the race against the clock and the result.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class SwimmingView : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::holding<SwimmingView>("SwimmingView");
    }
    SwimmingView();
};

}  // namespace brambleden
