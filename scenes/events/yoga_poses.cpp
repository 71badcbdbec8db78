/*
 * Lets the player pick yoga poses from a row of buttons and plays each one on the heroine. A set
 * remembers which poses have been tried, so repeats play but don't count. Each new pose moves the
 * ring on, and the sixth brings the Next button and sends the ring away.
 */
#include "scenes/events/yoga_poses.h"

#include "app/kit/motions.h"
#include "app/look/slots.h"

namespace brambleden {
namespace {

constexpr const char* kPoses[] = {"Yoga_1_s_2", "Yoga_2", "Yoga_3", "Yoga_4", "Yoga_5", "Yoga_6"};
// Six poses add up to 99.6, so the end is judged by the number of poses and not by the ring.
constexpr double kPercentPerPose = 16.6;
constexpr Vec2 kMat{384, 200};

Figure& standOnMat(SceneFrame& scene) {
    scene.background().setPicture("YogaGarden.png");
    Gen.GetSprite(scene, 1, "YogaCarpet.png", kMat);
    return Gen.GetSkeletonAnimation(scene, 1, kYogaGirl, kMat, "Idle_eb");
}

std::vector<Sprite*> raisePoseButtons(Node& scene) {
    std::vector<Sprite*> buttons;
    for (int pose = 0; pose < std::ssize(kPoses); ++pose) {
        // The centres run from x = 85 to 685, all 175 below the screen's lower edge until the
        // rise.
        Sprite& button = Gen.GetSprite(scene, 1, format("YogaPose%i.png", pose + 1),
                                       nearBottom(85 + 120 * pose, -175));
        button.run(sequence(wait(1), backOut(moveBy(0.25, {0, 250}))));
        buttons.push_back(&button);
    }
    return buttons;
}

}  // namespace

YogaPoses::YogaPoses(SceneFrame& scene)
    : SceneLeg(scene),
      heroine_(standOnMat(scene)),
      buttons_(raisePoseButtons(scene)),
      ring_(scene.add<RubMeter>()) {
    ring_.enter({645, 860}, 0.75, Side::Right);
    // Matches the buttons' 1 second of waiting and 0.25 of rising.
    scene.AllTouchSetAfter(1.25);
}

void YogaPoses::stepTouched(Vec2 point) {
    for (std::size_t pose = 0; pose < buttons_.size(); ++pose) {
        if (buttons_[pose]->contains(point)) strikePose(pose);
    }
}

void YogaPoses::strikePose(std::size_t pose) {
    scene_.acceptStep();
    buttons_[pose]->run(PressBounce());
    heroine_.play(kPoses[pose]);
    // Longer than the ring's 1 second fill. An earlier tap on a new pose would read a half-filled
    // ring as its start and lose the rest.
    scene_.AllTouchSetAfter(1.5);
    // The insertion succeeds just once for each pose, so the ending can't run twice.
    if (posesDone_.insert(pose).second) countNewPose();
}

void YogaPoses::countNewPose() {
    ring_.run(tween(1, [this, from = ring_.percentage()](double progress) {
        ring_.setPercentage(from + kPercentPerPose * progress);
    }));
    if (posesDone_.size() < std::size(kPoses)) return;
    scene_.ShowNextButton();
    ring_.leave(1, Side::Right);
}

}  // namespace brambleden
