// The coin balance at the top of the screen, and the rewards that fly to it.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class CoinBar : public Sprite {
public:
    explicit CoinBar(SceneFrame& scene);

    // Shows the balance as it is now.
    void refresh();
    // Adds or takes coins, and shows the new balance with a pop.
    void pay(int amount);
    // A stream of coins flies from a point to the bar, and pays 15 to 30 on arrival.
    void showCoinPar(Vec2 from);
    // Now and then an action earns something: at most once a second, a burst or a coin flight.
    void CoinReward(Vec2 from);

private:
    SceneFrame& scene_;
    Label& label_;
    Particles& stream_;  // a child, so that the coins land on the bar and not behind it
};

// True at most once a second. The cooldown is a wait on the scene's background, so nothing else
// may run an action there.
bool takeRewardTurn(SceneFrame& scene);

}  // namespace brambleden
