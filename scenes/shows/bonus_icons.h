// The little icons that rise over every show. A tapped coin pays, a tapped penalty costs, and a
// tapped camera takes a photo. They never decide a show.
#pragma once

#include <functional>
#include <vector>

#include "app/kit/coin_bar.h"

namespace brambleden {

class BonusIcons : public Node {
public:
    // What a show with photos adds.
    struct Cameras {
        Callback takePhoto;
        // Whether a photo is on screen. An icon that sets off then does so unseen.
        std::function<bool()> photoIsUp;
    };

    BonusIcons(SceneFrame& scene, CoinBar& coinBar);

    // Without this, only coins and penalties rise.
    void offer(Cameras cameras) { cameras_ = std::move(cameras); }

    // One icon sets off every three seconds.
    void start();
    // No more set off; those on their way can still be caught.
    void stop();
    // No more set off, and those on their way fade out of reach.
    void retire();

    // Takes every icon under a point of the scene.
    void catchAt(Vec2 point);

    void hideAll();
    void showAllAfter(double seconds);

private:
    enum class Kind { Coin, Penalty, Camera };

    struct BonusIcon {
        Sprite& sprite;
        Kind kind;
        bool taken = false;
    };

    void createFlies();
    void launch(Kind kind, const std::string& picture);
    void take(BonusIcon& icon);
    void flyToCoinBar(Sprite& sprite, Callback onArrival);
    void award();
    void penalise();

    SceneFrame& scene_;
    CoinBar& coinBar_;
    std::optional<Cameras> cameras_;
    std::vector<BonusIcon> icons_;
};

}  // namespace brambleden
