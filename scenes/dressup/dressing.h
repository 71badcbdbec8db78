// What all five dress-up rooms have: the heroine, her wardrobe, the shop, the coins and the clock.
#pragma once

#include "app/kit/coin_bar.h"
#include "scenes/dressup/prep_timer.h"
#include "scenes/dressup/shop_pop.h"

namespace brambleden {

// What the heroine dresses for.
enum class Occasion { Dance, Ramp };

TimeUpNotice timeUpNotice(Occasion occasion);

class Dressing {
public:
    struct Setup {
        Occasion occasion;
        TimeUpNotice timeUp;
        BoardStyle board;
        std::function<void(ShopItem)> onPutOn;
    };

    // Clears the occasion's entries of DRESS_SEL: she starts in the default look, with her makeup.
    Dressing(SceneFrame& scene, Setup setup);

    PrepTimer& timer() { return timer_; }
    WardrobePanel& wardrobe() { return wardrobe_; }
    ShopPop& shop() { return shop_; }

private:
    bool isForDance() const { return setup_.occasion == Occasion::Dance; }
    ShopPop& createShopPop(SceneFrame& scene);
    void pick(ShopItem item);
    void putOn(ShopItem item);

    Setup setup_;
    Figure& heroine_;
    WardrobePanel wardrobe_;
    PrepTimer timer_;
    CoinBar& coins_;
    ShopPop& shop_;
};

}  // namespace brambleden
