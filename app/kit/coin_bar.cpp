/*
 * Shows the saved coin total and keeps no count of its own: pay() changes the saved value and then
 * reads it back. Rewards must first win takeRewardTurn(), and an even draw then picks a burst or a
 * coin flight, which ends in pay().
 */
#include "app/kit/coin_bar.h"

#include "app/saved.h"
#include "engine/random.h"

namespace brambleden {

CoinBar::CoinBar(SceneFrame& scene)
    : Sprite("CoinTopBack.png"),
      scene_(scene),
      label_(Gen.createLabel(*this, "", kHandFont, {120, 25}, 45, kWhite, 1)),
      stream_(add<Particles>("CoinMovePar.plist")) {
    setPosition(nearTop(384, 975));
    setZ(2);
    label_.setBold();
    stream_.setZ(2);
    stream_.stop();
    refresh();
}

void CoinBar::refresh() {
    label_.setText(format("%i", totalCoin()));
}

void CoinBar::pay(int amount) {
    addCoins(amount);
    label_.run(PressBounce());
    refresh();
}

void CoinBar::showCoinPar(Vec2 from) {
    // The point is given in the scene's space and the stream lives in the bar's, so it is
    // converted by way of world space.
    stream_.setPosition(fromWorld(scene_.toWorld(from)));
    stream_.restart();
    stream_.setDuration(1);
    // The amount is drawn and saved when the coins land, 0.7 s after the start, and not when they
    // set off.
    stream_.run(sequence(moveTo(0.5, centre()), wait(0.2), call([this] { pay(randomInt(15, 30)); }),
                         sound(kCoinArrivalSound), place(OffscreenPos)));
}

void CoinBar::CoinReward(Vec2 from) {
    if (!takeRewardTurn(scene_)) return;
    if (randomInt(1, 2) == 1) {
        Gen.PlayCompPar(scene_, from);
    } else {
        showCoinPar(from);
    }
}

bool takeRewardTurn(SceneFrame& scene) {
    if (scene.background().actionCount() > 0) return false;
    scene.background().run(wait(1));
    return true;
}

}  // namespace brambleden
