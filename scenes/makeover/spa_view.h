// The heroine's two visits to the salon. RSCENENO names the leg.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

// Round one: the reception, then face care.
class SpaView : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<SpaView>("SpaView"); }
    SpaView();
};

// Round two: the reception, face care, her feet, her hands, and the walk out.
class SpaView2 : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<SpaView2>("SpaView2"); }
    SpaView2();
};

}  // namespace brambleden
