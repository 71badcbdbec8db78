// The heroine's walks along the garden path, up to the fountain and back from it.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class YogaWalkIn : public SceneLeg {
public:
    explicit YogaWalkIn(SceneFrame& scene);
};

class YogaWalkOut : public SceneLeg {
public:
    explicit YogaWalkOut(SceneFrame& scene);
};

}  // namespace brambleden
