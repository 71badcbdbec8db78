// Morning yoga in the fountain garden: the walk there, six poses, and the walk back.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class YogaView : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<YogaView>("YogaView"); }
    YogaView();
};

}  // namespace brambleden
