// The story opens: the camera closes in on the college.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class CollegeGate : public SceneLeg {
public:
    explicit CollegeGate(SceneFrame& scene) : SceneLeg(scene) {
        Sprite& college = scene.addBackdrop("S1Clg1BGF.png");
        college.run(sequence(wait(1), scaleTo(3, 1.5), call([this] { goToNextLeg(); })));
    }
};

}  // namespace brambleden
