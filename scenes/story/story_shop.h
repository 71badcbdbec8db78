// A leg of both rounds: the heroine needs clothes for the shows, and her tablet opens the shop.
#pragma once

#include "scenes/dressup/shop_pop.h"
#include "scenes/story/living_room.h"

namespace brambleden {

class StoryShop : public SceneLeg {
public:
    // `ending` is called when the celebration after the shop's Close button is over.
    StoryShop(SceneFrame& scene, Callback ending);

private:
    void awaitTablet();
    void celebrate();

    Callback ending_;
    LivingRoom room_;
    BlackVeil& veil_;
    ShopPop& shop_;
};

}  // namespace brambleden
