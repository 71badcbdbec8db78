#include "scenes/shows/pose_walk.h"

namespace brambleden {
namespace {

// What each tap makes her do, and what she holds after it.
struct PoseStep {
    const char* move;
    const char* held;
};

constexpr PoseStep kSteps[] = {
    {"Pose_1_s_1", "Pose_1_s_2"}, {"Pose_1_s_3", kStanding}, {"Pose_2_s_1", "Pose_2_s_2"},
    {"Pose_2_s_3", "Pose_2_s_4"}, {"Pose_2_s_5", kStanding}, {"Pose_3_s_1", "Pose_3_s_2"},
    {"Pose_3_s_3", "Pose_3_s_4"}, {"Pose_3_s_5", kStanding},
};
constexpr int kPoseTaps = std::size(kSteps);
constexpr int kTapsInMiddle = 5;
constexpr double kPoseTime = 3;
constexpr double kFingertip = 30;

}  // namespace

PoseWalk::PoseWalk(SceneFrame& scene, Figure& heroine, const Route& route, Callback walkBack)
    : scene_(scene), heroine_(heroine), route_(route), walkBack_(std::move(walkBack)) {}

void PoseWalk::start() {
    parade(heroine_, 2, goTo(5, route_.middle), [this] { scene_.AllTouchSetAfter(1); });
}

bool PoseWalk::isOver() const {
    return taps_ > kPoseTaps;
}

Vec2 PoseWalk::hint() const {
    return taps_ < kTapsInMiddle ? route_.middleHint : route_.frontHint;
}

void PoseWalk::showHint() const {
    Gen.SetScaleInstruction(scene_, hint());
}

// The poses need a tap on her; the last tap may land anywhere. Where the hand points always counts,
// so that the show goes on even if her figure could not be loaded.
void PoseWalk::tapAt(Vec2 point) {
    const bool isOnHer = heroine_.contains(point) || (point - hint()).length() < kFingertip;
    if (taps_ < kPoseTaps && !isOnHer) return;
    scene_.acceptStep();
    ++taps_;
    if (isOver()) return walkBack_();

    const PoseStep& step = kSteps[taps_ - 1];
    if (taps_ == kTapsInMiddle) {
        heroine_.playInTurn({step.move, step.held, kWalking});
        walkToFront();
    } else {
        heroine_.playInTurn({step.move, step.held});
        scene_.AllTouchSetAfter(kPoseTime);
    }
}

void PoseWalk::walkToFront() {
    constexpr double kLeavingPose = 1.8333;
    heroine_.run(
        sequence(wait(kLeavingPose), goTo(5, route_.front), call([this] { arriveAtFront(); })));
}

void PoseWalk::arriveAtFront() {
    heroine_.play(kStanding);
    scene_.AllTouchSetAfter(1.5);
}

}  // namespace brambleden
