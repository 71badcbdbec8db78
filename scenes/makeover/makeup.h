// The makeup studios of the two rounds. MakeUpRedir says which dress-up room follows.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

// Backstage, before the dance and again before the ramp walk.
class Makeup : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Makeup>("Makeup"); }
    Makeup();
};

// On the beach, before the quiz show and again before the dance.
class Makeup2 : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Makeup2>("Makeup2"); }
    Makeup2();
};

}  // namespace brambleden
