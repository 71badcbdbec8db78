// The heroine leaves the salon, her skin clear.
#pragma once

#include "app/kit/salon_street.h"

namespace brambleden {

class LeavingSalon : public SceneLeg {
public:
    explicit LeavingSalon(SceneFrame& scene) : SceneLeg(scene) {
        walkOutOfSalon(scene, [&scene] { scene.ShowNextButton(); });
    }
};

}  // namespace brambleden
