// The heroine comes home. Closing the door behind her completes a stage of round one.
#pragma once

#include "scenes/story/door_walk.h"

namespace brambleden {

class HomeForTheDay : public SceneLeg {
public:
    HomeForTheDay(SceneFrame& scene, int nextStage, const WayIn& way);

    void leaveByNext() override { FadeReplace(SceneId::LoadingScreen, kNextFade); }

private:
    ComingHome home_;
};

}  // namespace brambleden
