// The drive through the town to the beach, seen from above.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class BeachDrive : public SceneLeg {
public:
    explicit BeachDrive(SceneFrame& scene);
};

}  // namespace brambleden
