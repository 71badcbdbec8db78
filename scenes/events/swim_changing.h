// In the beach cabin: the player closes the curtains and puts on the cap and the swimsuit.
#pragma once

#include "scenes/dressup/cabin_scenery.h"

namespace brambleden {

class SwimChanging : public SceneLeg {
public:
    explicit SwimChanging(SceneFrame& scene);

private:
    void askHerToChange();
    void offerSwimwear();
    void stepTouched(Vec2 point) override;
    void putOn(Sprite& button, Vec2 burst);
    void sendHerToThePool();

    CabinScenery cabin_{scene_};
    Figure& heroine_;
    Sprite& cap_;
    Sprite& swimsuit_;
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>();
};

}  // namespace brambleden
