// The journey to round two's contest, which the player only watches: the drive and the welcome.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class BeachEntry : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<BeachEntry>("BeachEntry"); }
    BeachEntry();
};

}  // namespace brambleden
