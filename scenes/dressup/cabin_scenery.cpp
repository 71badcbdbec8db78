/*
 * Builds the cabin's layers and leads the player through the curtains one at a time.
 * awaitCurtain(), drawCurtain() and curtainDrawn() call each other in a ring, with the curtain's
 * number passed along, until the last one is drawn and the stored callback runs.
 */
#include "scenes/dressup/cabin_scenery.h"

namespace brambleden {
namespace {

struct Curtain {
    const char* framePattern;
    Vec2 position;
    Vec2 hint;
};

constexpr Curtain kCurtains[] = {
    {"Dressup2Curtain1%i.png", {225, 765}, {195, 900}},
    {"Dressup2Curtain2%i.png", {520, 765}, {540, 900}},
};

}  // namespace

CabinScenery::CabinScenery(SceneFrame& scene) : scene_(scene) {
    Gen.GetSprite(scene, 1, "Dressup2Water1.png", {384, 550})
        .run(forever(animate(frames("Dressup2Water%i.png", 1, 2), 0.1)));
    scene.addBackdrop("Dressup2BG.png");
    for (const Curtain& curtain : kCurtains) {
        curtains_.push_back(
            &Gen.GetSprite(scene, 1, format(curtain.framePattern, 1), curtain.position));
    }
    scene.addBackdrop("Dressup2Up.png");
}

void CabinScenery::CurtainStep(BlackVeil& veil, ChainBoard& board, Callback then) {
    // Kept in a member because it is needed only several taps and animations later.
    whenClosed_ = std::move(then);
    veil.cover(1, board.announce({"Close all curtains before dressing. ", "R2BoardSnd18.mp3"}),
               [this] { awaitCurtain(1); });
}

// Numbers count from 1: curtain 1 is entry 0 of both kCurtains and curtains_.
void CabinScenery::awaitCurtain(int number) {
    scene_.awaitTap(0.5, {curtain(number).boundingBox(), kCurtains[number - 1].hint},
                    [this, number] { drawCurtain(number); });
}

void CabinScenery::drawCurtain(int number) {
    // The call comes last in the sequence, so the next tap is not awaited before this curtain's
    // animation has ended.
    curtain(number).run(sequence(animate(frames(kCurtains[number - 1].framePattern, 1, 4), 0.2),
                                 call([this, number] { curtainDrawn(number); })));
}

void CabinScenery::curtainDrawn(int number) {
    Gen.PlayCompPar(scene_, curtain(number).position());
    // With two curtains, 1 < 2 leads on to the second, and 2 < 2 fails and ends the ring.
    if (number < std::ssize(kCurtains)) {
        awaitCurtain(number + 1);
    } else {
        whenClosed_();
    }
}

}  // namespace brambleden
