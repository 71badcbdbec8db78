// The beach cabin of round two, whose curtains are drawn before anybody changes in it.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

class CabinScenery {
public:
    // The scene's own background, behind all the rest.
    static constexpr char kSky[] = "Dressup2Sky.png";

    explicit CabinScenery(SceneFrame& scene);

    // The board asks for the curtains to be closed, and the player closes the left one and then
    // the right one. The scene is still locked when `then` is called.
    void CurtainStep(BlackVeil& veil, ChainBoard& board, Callback then);

private:
    void awaitCurtain(int number);
    void drawCurtain(int number);
    void curtainDrawn(int number);
    Sprite& curtain(int number) const { return *curtains_[number - 1]; }

    SceneFrame& scene_;
    std::vector<Sprite*> curtains_;
    Callback whenClosed_;
};

}  // namespace brambleden
