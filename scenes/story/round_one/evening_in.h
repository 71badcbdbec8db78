// An evening at home: the heroine books the salon, gets bored, and watches a fashion video.
#pragma once

#include "scenes/story/round_one/fashion_video.h"
#include "scenes/story/salon_call.h"

namespace brambleden {

class EveningIn : public SceneLeg {
public:
    explicit EveningIn(SceneFrame& scene);

    void StepHint() override { call_.StepHint(); }
    void stepTouched(Vec2 point) override { call_.stepTouched(point); }

private:
    void getBored();
    void awaitLaptop();
    void openLaptop();
    void watchVideo();

    LivingRoom room_;
    SalonCall call_;
    FashionVideo& video_;
};

}  // namespace brambleden
