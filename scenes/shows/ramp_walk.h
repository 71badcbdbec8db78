// Round one's final, the Miss Velmora ramp walk. The host interviews the heroine first, and a win
// opens round two.
#pragma once

#include "app/kit/spotlights.h"
#include "scenes/shows/ramp_show.h"

namespace brambleden {

class RampWalk : public RampShow {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<RampWalk>("RampWalk"); }

    RampWalk();

private:
    std::vector<Sprite*> addFrontWall();
    void welcomeHeroine();
    void interview();

    void lightUp() override;
    Verdict verdict() const override;
    void saveWin() const override;

    std::vector<Sprite*> wallLights_;
    Spotlights spotlights_;
    SpeechBubble& heroineBubble_;
};

}  // namespace brambleden
