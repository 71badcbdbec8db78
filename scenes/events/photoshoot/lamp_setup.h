// The studio's lamps, which the player switches on one by one before a shoot.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class LampSetup {
public:
    enum class RingLight : bool { Without, With };

    // The lamps stand in the studio, all off.
    LampSetup(SceneFrame& scene, RingLight ringLight);

    // After the delay the hand points at the first switch. `allOn` is called at the last one's tap.
    void begin(double delay, Callback allOn);
    void tintSpotlight(Color tint) { spotBeam_.setTint(tint); }

private:
    void awaitRingLight(double delay);
    void awaitSoftbox(double delay);
    void awaitFloodlight(double delay);
    void awaitSpotlight(double delay);
    void switchOnRingLight();
    void switchOnSoftbox();
    void switchOnFloodlight();
    void switchOnSpotlight();

    SceneFrame& scene_;
    Sprite* ringBeam_;  // none without a ring light
    Sprite& softbox_;
    Sprite& floodlight_;
    Sprite& floodBeam_;
    Sprite& floodHead_;
    Sprite& spotlight_;
    Sprite& spotBeam_;
    Callback allOn_;
};

}  // namespace brambleden
