/*
 * Stages the walks to and from the fountain over the same garden picture. Each leg does its work
 * in its constructor, and the callback at the end of the walk moves the game on. Her scale follows
 * the distance: she shrinks from 0.7 to 0.2 on the way in and grows from 0.2 to 1 on the way out.
 */
#include "scenes/events/yoga_walks.h"

#include "app/kit/walk.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr Vec2 kGardenGate{380, -100};
constexpr Vec2 kFountainSide{380, 450};
constexpr int kHomecomingLeg = 2;

void buildFountain(SceneFrame& scene) {
    scene.addBackdrop("YogaBGB.png");
    Sprite& fountain = Gen.GetSprite(scene, 1, "YogaFountain.png", {380, 490});
    Gen.GetSprite(fountain, 1, "YogaFountainAn1.png", fountain.centre())
        .run(forever(animate(frames("YogaFountainAn%i.png", 1, 3), 0.3)));
}

}  // namespace

YogaWalkIn::YogaWalkIn(SceneFrame& scene) : SceneLeg(scene) {
    buildFountain(scene);
    Figure& heroine = Gen.GetSkeletonAnimation(scene, 0.7, kBackView, kGardenGate, "Idle_yoga");
    YogaLook(heroine);
    pauseThenWalk(heroine, goTo(7, {kFountainSide, 0.2}), {"Walk_yoga", "Idle_yoga"},
                  [this] { goToNextLeg(); });
}

YogaWalkOut::YogaWalkOut(SceneFrame& scene) : SceneLeg(scene) {
    buildFountain(scene);
    Figure& heroine = Gen.GetSkeletonAnimation(scene, 0.2, kYogaGirl, kFountainSide, "Idle_eb_mat");
    // This is the view's last leg, so it leaves for the story instead of going to a next leg.
    pauseThenWalk(heroine, goTo(7, {kGardenGate, 1}), {"Walk_mat", "Idle_eb_mat"},
                  [] { FadeReplaceToLeg(SceneId::R2Story1, kHomecomingLeg); });
}

}  // namespace brambleden
