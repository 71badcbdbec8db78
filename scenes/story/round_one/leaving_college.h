// The heroine comes down the college steps and sets off for home.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

class LeavingCollege : public SceneLeg {
public:
    explicit LeavingCollege(SceneFrame& scene);

private:
    void sayWhereSheIsGoing();

    Sprite& forecourt_;
    Figure& heroine_;
    SpeechBubble& bubble_;
};

}  // namespace brambleden
