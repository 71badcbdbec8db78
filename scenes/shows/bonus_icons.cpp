/*
 * Sends icons up the scene at a fixed interval and settles each one that is caught. createFlies()
 * draws the kind, launch() records the icon, and catchAt() passes hits to take(), which calls for
 * a photo or flies the icon to the coin bar, where the coins change on arrival. Entries stay in
 * icons_ after use, so the `taken` flag is what stops a second catch.
 */
#include "scenes/shows/bonus_icons.h"

#include "engine/random.h"

namespace brambleden {
namespace {

constexpr char kSpawner[] = "createFlies";
constexpr int kIconZ = 5;
constexpr int kAward = 10;
constexpr int kPenalty = 5;

}  // namespace

BonusIcons::BonusIcons(SceneFrame& scene, CoinBar& coinBar) : scene_(scene), coinBar_(coinBar) {}

void BonusIcons::start() {
    schedule(kSpawner, 3, [this] { createFlies(); });
}

void BonusIcons::stop() {
    unschedule(kSpawner);
}

void BonusIcons::retire() {
    stop();
    for (BonusIcon& icon : icons_) {
        // Out of reach at once, although the fade lasts half a second.
        icon.taken = true;
        icon.sprite.run(fadeOut(0.5));
    }
}

// A third are penalties. Where there are cameras, they are a third of the rest.
void BonusIcons::createFlies() {
    const bool isPenalty = randomInt(1, 3) == 2;
    const int design = randomInt(1, 3);
    if (isPenalty) {
        launch(Kind::Penalty, format("HTPTap2%i.png", design));
    } else if (cameras_ && design == 1) {
        launch(Kind::Camera, "HTPTap14.png");
    } else {
        // With cameras, design 1 has gone to the camera branch, so the coin draws again; otherwise
        // its first picture would never appear.
        launch(Kind::Coin, format("HTPTap1%i.png", cameras_ ? randomInt(1, 3) : design));
    }
}

void BonusIcons::launch(Kind kind, const std::string& picture) {
    const int x = randomInt(150, 650);
    Sprite& sprite = Gen.GetSprite(scene_, 1, picture, {x, -250}, kIconZ);
    sprite.run(moveTo(10, {x, 1410}));
    // It climbs unseen until showAllAfter() shows it, and catchAt() passes over it meanwhile.
    if (cameras_ && cameras_->photoIsUp()) sprite.setVisible(false);
    icons_.push_back({sprite, kind});
}

void BonusIcons::catchAt(Vec2 point) {
    for (BonusIcon& icon : icons_) {
        if (!icon.taken && icon.sprite.isVisible() && icon.sprite.contains(point)) take(icon);
    }
}

void BonusIcons::take(BonusIcon& icon) {
    icon.taken = true;
    // The ten-second climb must end first, or it would pull against the flight to the bar.
    icon.sprite.stopActions();
    icon.sprite.run(sequence(scaleTo(0.2, 0.7), scaleTo(0.5, 1)));
    switch (icon.kind) {
        // Camera icons are launched only when cameras_ is set, so it is not tested here.
        case Kind::Camera: icon.sprite.setPosition(OffscreenPos); return cameras_->takePhoto();
        case Kind::Coin:
            playSound(kCoinAddSound);
            return flyToCoinBar(icon.sprite, [this] { award(); });
        case Kind::Penalty: return flyToCoinBar(icon.sprite, [this] { penalise(); });
    }
}

void BonusIcons::flyToCoinBar(Sprite& sprite, Callback onArrival) {
    sprite.run(sequence(wait(0.2), moveTo(0.5, coinBar_.position()), scaleTo(0.2, 0),
                        call(std::move(onArrival))));
}

void BonusIcons::award() {
    playSound(kCoinArrivalSound);
    Gen.PlayParAny(scene_, "CoinMovePar.plist", coinBar_.position(), /*relative=*/false, kIconZ,
                   /*duration=*/0.7, /*rotation=*/0);
    coinBar_.pay(kAward);
}

void BonusIcons::penalise() {
    playSound(kCoinSubSound);
    coinBar_.pay(-kPenalty);
}

void BonusIcons::hideAll() {
    for (const BonusIcon& icon : icons_) icon.sprite.setVisible(false);
}

void BonusIcons::showAllAfter(double seconds) {
    for (const BonusIcon& icon : icons_) icon.sprite.run(sequence(wait(seconds), show()));
}

}  // namespace brambleden
