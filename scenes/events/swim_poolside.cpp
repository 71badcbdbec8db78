/*
 * Shows the pool before and after the race, on water that both legs share through their base
 * class. The first leg starts a countdown and the veil side by side, and the veil's callback sets
 * off the dive, which leads on to the race. The second dresses the heroine for swimming, sets her
 * small and far off, and ends with a notice and a celebration.
 */
#include "scenes/events/swim_poolside.h"

#include "app/kit/celebration.h"
#include "app/kit/chain_board.h"
#include "app/kit/motions.h"
#include "app/look/gestures.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr double kDiveTime = 1.33;

// Wrapped in an action so that the picture changes when its turn in the sequence comes, not while
// the sequence is being built.
Action showNumber(Sprite& sign, int number) {
    return call([&sign, number] { sign.setPicture(format("SwimNumber%i.png", number)); });
}

}  // namespace

Poolside::Poolside(SceneFrame& scene) : SceneLeg(scene) {
    scene.background().setPicture("SwimSky.png");
    scene.addBackdrop("SwimWater2BAn1.png");
    scene.addBackdrop("SwimWater2An1.png")
        .run(forever(animate(frames("SwimWater2An%i.png", 1, 4), 0.1)));
    scene.addBackdrop("SwimWater2F2.png");
}

SwimStart::SwimStart(SceneFrame& scene) : Poolside(scene) {
    countDown();
    veil_.cover(1, wait(4), [this] { dive(); });
}

void SwimStart::countDown() {
    // The sign takes the veil's own depth instead of a lower one, where the dark would lie over
    // it.
    Sprite& sign = Gen.GetSprite(scene_, 0, "SwimNumber3.png", designCentre(), veil_.z());
    // After 1.5 seconds each number from 3 to 0 takes 0.25 + 0.5 + 0.25 = 1 second, so the count
    // ends at 5.5.
    std::vector<Action> count{wait(1.5)};
    for (int number = 3; number >= 0; --number) {
        count.push_back(sequence(showNumber(sign, number), popIn(0.25), wait(0.5), popOut(0.25)));
    }
    sign.run(sequence(count));
}

void SwimStart::dive() {
    for (Swimmer* swimmer : {&heroine_, &rival_}) {
        swimmer->swim();
        swimmer->run(together(scaleTo(kDiveTime, 0.4), jumpBy(kDiveTime, {0, 100}, 100, 1)));
    }
    // The two waits make 1 second, less than the dive's 1.33, so the change of leg overlaps the
    // end of the dive.
    veil_.run(
        sequence(wait(0.5), sound("R2SwimJump.mp3"), wait(0.5), call([this] { goToNextLeg(); })));
}

SwimResult::SwimResult(SceneFrame& scene) : Poolside(scene) {
    Figure& heroine = Gen.GetSkeletonAnimation(scene, 0.2, kMainGirl, {315, 835}, "Idle_eb");
    SwimmingLook(heroine);
    playGirlAn(heroine);
    wearSwimwear(heroine);
    heroine.showSlot(kSwimmingCap);

    ChainBoard& board = scene.add<ChainBoard>(BoardStyle{.textY = 250});
    const Notice notice{
        "Your swimming competition is over. After few hours your next competition will start. ",
        "R2BoardSnd29.mp3"};
    veil_.cover(3, board.announce(notice), [this] { celebrateThenShowNext(scene_); });
}

}  // namespace brambleden
