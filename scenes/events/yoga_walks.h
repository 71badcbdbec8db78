// The heroine's walks along the garden path, up to the fountain and back from it.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class FountainWalk : public SceneLeg {
protected:
    struct Stop {
        Vec2 position;
        double scale;
    };
    struct Route {
        const char* figure;
        const char* standing;
        const char* walking;
        Stop from;
        Stop to;
    };

    FountainWalk(SceneFrame& scene, const Route& route);
    virtual void leave() = 0;

    Figure& heroine_;

private:
    void setOff();
    void arrive();

    Route route_;
    SoundLoop footsteps_;
};

class YogaWalkIn : public FountainWalk {
public:
    explicit YogaWalkIn(SceneFrame& scene);

private:
    void leave() override { goToNextLeg(); }
};

class YogaWalkOut : public FountainWalk {
public:
    explicit YogaWalkOut(SceneFrame& scene);

private:
    void leave() override;
};

}  // namespace brambleden
