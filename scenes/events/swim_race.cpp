/*
 * Moves the heroine up the pool in small timed strokes while the button is held, and scrolls the
 * pool down beneath her. The state decides which touches count, and stopSwimming is the common way
 * out of a stroke run. The race is won when the pool has sunk far enough, and lost when the timer
 * runs out first.
 */
#include "scenes/events/swim_race.h"

#include "app/kit/motions.h"

namespace brambleden {
namespace {

constexpr int kRaceSeconds = 60;
constexpr char kStrokeTimer[] = "GirlSwimming";
constexpr double kStrokeTime = 0.05;
// With every stroke she gains a little more in the pool than the pool sinks on the screen.
constexpr Vec2 kStroke{0, 4.7};
// On the screen she rises just 4.7 - 4.04 = 0.66 with each stroke.
constexpr Vec2 kScroll{0, -4.04};
// Measured in scroll: 331 strokes sink the pool by 1337.24, and the next tick wins, after about
// 16.6 seconds of holding.
constexpr double kRaceLength = 1335;

// Her end of the pool stands on the screen's lower edge.
Sprite& fillPool(SceneFrame& scene) {
    Sprite& pool = scene.background();
    pool.setPicture("SwimWater1B.png");
    pool.setAnchor({0.5, 0});
    // The pool starts with its lower edge at height 0 here, so its later height tells how far she
    // has come.
    pool.setPosition(nearBottom(designCentre().x, 0));
    Gen.GetSprite(pool, 1, "SwimWater1An1.png", pool.centre())
        .run(forever(animate(frames("SwimWater1An%i.png", 1, 5), 0.1)));
    return pool;
}

// Leg 1 of the swimming view is the changing cabin, so a replay starts there and not at the
// blocks.
FailPopup::Exits backToTheStart() {
    return {.level = [] { FadeReplaceToLeg(SceneId::LevelScreen, 1); },
            .replay = [] { FadeReplaceToLeg(SceneId::SwimmingView, 1); }};
}

}  // namespace

// The members rely on their order in the class: the pool must exist before the swimmers are added
// to it, and the veil before the popup that takes it.
SwimRace::SwimRace(SceneFrame& scene)
    : SceneLeg(scene),
      pool_(fillPool(scene)),
      failPopup_(scene.add<FailPopup>(scene, veil_, FailPopup::kLost, backToTheStart())),
      timer_(scene.add<TimerBadge>(nearTop(680, 975), kRaceSeconds)),
      button_(Gen.GetSprite(scene, 1, "SwimBtn.png", {95, 50})) {
    Gen.GetSprite(pool_, 1, "SwimWater1F.png", pool_.centre());
    rival_.swimAfterResting();
    rival_.run(sequence(moveBy(20, {0, 1550}), call([this] { rival_.rest(); })));
    timer_.start([this] { runOutOfTime(); });
}

void SwimRace::touchBegan(Vec2 point) {
    if (state_ != State::Resting || !button_.contains(point)) return;
    state_ = State::Swimming;
    playSound(kTapSound);
    button_.run(scaleTo(0.2, 0.9));
    heroine_.swim();
    scene_.schedule(kStrokeTimer, kStrokeTime, [this] { GirlSwimming(); });
}

void SwimRace::touchEnded(Vec2 /*point*/) {
    // A finger may still be down when the race ends. Without this test, lifting it would turn Over
    // into Resting and let her swim again.
    if (state_ != State::Swimming) return;
    button_.run(scaleTo(0.2, 1));
    stopSwimming(State::Resting);
}

void SwimRace::GirlSwimming() {
    if (pool_.position().y <= nearBottom(0, -kRaceLength).y) return win();
    heroine_.setPosition(heroine_.position() + kStroke);
    pool_.setPosition(pool_.position() + kScroll);
}

void SwimRace::stopSwimming(State next) {
    state_ = next;
    heroine_.rest();
    scene_.unschedule(kStrokeTimer);
}

void SwimRace::win() {
    stopSwimming(State::Over);
    // Keeps the time from running out on a race already won.
    timer_.stop();
    button_.run(sequence(popOut(0.3), place(OffscreenPos), call([this] { goToNextLeg(); })));
}

void SwimRace::runOutOfTime() {
    stopSwimming(State::Over);
    button_.run(popOut(0.3));
    failPopup_.reveal();
}

}  // namespace brambleden
