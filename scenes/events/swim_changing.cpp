/*
 * Runs the changing leg as a chain of callbacks: the curtain step, a notice, then two buttons that
 * rise from below the screen. The player may tap them in either order, and each puts one item on
 * the heroine. A button's opacity is also the record that its item is worn. Once both are on, the
 * buttons sink and a last notice leads to the Next button.
 */
#include "scenes/events/swim_changing.h"

#include "app/kit/motions.h"
#include "app/look/gestures.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr int kWornOpacity = 150;
// Lifts the buttons from 175 below the screen's lower edge to 75 above it.
constexpr Vec2 kButtonRise{0, 250};

// No other flag is kept, so fading a button to or from this opacity would change what counts as
// worn.
bool isWorn(const Sprite& button) {
    return button.opacity() == kWornOpacity;
}

}  // namespace

SwimChanging::SwimChanging(SceneFrame& scene)
    : SceneLeg(scene),
      heroine_(Gen.GetSkeletonAnimation(scene, 1, kMainGirl, {335, 140}, "Idle_eb")),
      cap_(Gen.GetSprite(scene, 1, "SwimPnlBtn1.png", nearBottom(235, -175))),
      swimsuit_(Gen.GetSprite(scene, 1, "SwimPnlBtn2.png", nearBottom(435, -175))) {
    SwimmingLook(heroine_);
    playGirlAn(heroine_);
    cabin_.CurtainStep(veil_, board_, [this] { askHerToChange(); });
}

void SwimChanging::askHerToChange() {
    const Notice notice{"Please get ready for your swimming competition. ", "R2BoardSnd27.mp3"};
    veil_.cover(1, board_.announce(notice), [this] { offerSwimwear(); });
}

void SwimChanging::offerSwimwear() {
    // The buttons need 0.5 + 0.25 = 0.75 seconds to arrive, which is within this one second.
    scene_.AllTouchSetAfter(1);
    for (Sprite* button : {&cap_, &swimsuit_}) {
        button->run(sequence(wait(0.5), backOut(moveBy(0.25, kButtonRise))));
    }
}

void SwimChanging::stepTouched(Vec2 point) {
    if (cap_.contains(point) && !isWorn(cap_)) {
        heroine_.showSlot(kSwimmingCap);
        putOn(cap_, {335, 906});
    } else if (swimsuit_.contains(point) && !isWorn(swimsuit_)) {
        wearSwimwear(heroine_);
        putOn(swimsuit_, {335, 604});
    }
}

void SwimChanging::putOn(Sprite& button, Vec2 burst) {
    scene_.acceptStep();
    Gen.PlayCompPar(scene_, burst);
    button.run(PressBounce());
    // Must come before the test below, or the item just put on would not count and the leg could
    // not end.
    button.setOpacity(kWornOpacity);
    if (isWorn(cap_) && isWorn(swimsuit_)) {
        button.run(sequence(wait(1), call([this] { sendHerToThePool(); })));
    } else {
        scene_.AllTouchSetAfter(0.5);
    }
}

void SwimChanging::sendHerToThePool() {
    // The same distance downwards takes both buttons back to where they started.
    for (Sprite* button : {&cap_, &swimsuit_}) button->run(backIn(moveBy(0.25, -kButtonRise)));
    const Notice notice{.text = "Now you are ready. Please go to the swimming competition. ",
                        .clip = "R2BoardSnd28.mp3",
                        .hold = 4,
                        .typing = kIndented};
    veil_.cover(0.5, board_.announce(notice, 5), [this] { scene_.ShowNextButton(); });
}

}  // namespace brambleden
