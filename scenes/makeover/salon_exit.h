// She comes out of the salon and walks towards us, back into the story of round two.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class SalonExit : public SceneLeg {
public:
    explicit SalonExit(SceneFrame& scene);

private:
    void setOff();
    void returnToStory();

    Figure& heroine_;
    SoundLoop footsteps_;
};

}  // namespace brambleden
