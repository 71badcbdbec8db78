// The two legs that look down the pool from its starting blocks: before the race and after it.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/scene_frame.h"
#include "scenes/events/swimmer.h"

namespace brambleden {

class Poolside : public SceneLeg {
protected:
    explicit Poolside(SceneFrame& scene);

    BlackVeil& veil_ = scene_.add<BlackVeil>();
};

// A countdown from three, and both swimmers dive.
class SwimStart : public Poolside {
public:
    explicit SwimStart(SceneFrame& scene);

private:
    void countDown();
    void dive();

    Swimmer& heroine_ = scene_.add<Swimmer>(Swimmer::Who::Heroine, Vec2{225, 35});
    Swimmer& rival_ = scene_.add<Swimmer>(Swimmer::Who::Rival, Vec2{540, 35});
};

// The heroine stands at the far end and is cheered.
class SwimResult : public Poolside {
public:
    explicit SwimResult(SceneFrame& scene);

private:
    void leaveByNext() override { FadeReplaceToLeg(SceneId::DressUpR22, 1, kNextFade); }
};

}  // namespace brambleden
