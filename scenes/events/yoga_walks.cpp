#include "scenes/events/yoga_walks.h"

#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr Vec2 kGardenGate{380, -100};
constexpr Vec2 kFountainSide{380, 450};
constexpr double kWalkTime = 7;
constexpr int kHomecomingLeg = 2;

SceneFrame& withFountain(SceneFrame& scene) {
    scene.addBackdrop("YogaBGB.png");
    Sprite& fountain = Gen.GetSprite(scene, 1, "YogaFountain.png", {380, 490});
    Gen.GetSprite(fountain, 1, "YogaFountainAn1.png", fountain.centre())
        .run(forever(animate(frames("YogaFountainAn%i.png", 1, 3), 0.3)));
    return scene;
}

}  // namespace

FountainWalk::FountainWalk(SceneFrame& scene, const Route& route)
    : SceneLeg(withFountain(scene)),
      heroine_(Gen.GetSkeletonAnimation(scene, route.from.scale, route.figure, route.from.position,
                                        route.standing)),
      route_(route) {
    heroine_.run(sequence(
        wait(1), call([this] { setOff(); }),
        together(scaleTo(kWalkTime, route.to.scale), moveTo(kWalkTime, route.to.position)),
        call([this] { arrive(); })));
}

void FountainWalk::setOff() {
    heroine_.play(route_.walking);
    footsteps_.start("Footsteps.mp3");
}

void FountainWalk::arrive() {
    heroine_.play(route_.standing);
    footsteps_.stop();
    leave();
}

YogaWalkIn::YogaWalkIn(SceneFrame& scene)
    : FountainWalk(scene, {kBackView, "Idle_yoga", "Walk_yoga", {kGardenGate, 0.7}, {kFountainSide, 0.2}}) {
    YogaLook(heroine_);
}

YogaWalkOut::YogaWalkOut(SceneFrame& scene)
    : FountainWalk(scene, {kYogaGirl, "Idle_eb_mat", "Walk_mat", {kFountainSide, 0.2}, {kGardenGate, 1}}) {}

void YogaWalkOut::leave() {
    FadeReplaceToLeg(SceneId::R2Story1, kHomecomingLeg);
}

}  // namespace brambleden
