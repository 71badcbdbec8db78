#include "scenes/events/photoshoot/photo_set.h"

#include "app/look/look.h"
#include "engine/graph/snapshot.h"

namespace brambleden {
namespace {

using Moves = std::vector<std::string_view>;

// The moves out of the pose before and into this one, in which she stays.
const Moves kPoses[] = {
    {"Pose_1_s_1", "Pose_1_s_2"}, {"Pose_1_s_3", "Pose_2_s_1", "Pose_2_s_2"},
    {"Pose_2_s_3", "Pose_2_s_4"}, {"Pose_2_s_5", "Pose_3_s_1", "Pose_3_s_2"},
    {"Pose_3_s_3", "Pose_3_s_4"},
};
constexpr std::string_view kOutOfLastPose = "Pose_3_s_5";
constexpr double kHoldPerMove = 1.3;

}  // namespace

PhotoSet::PhotoSet(const SetChoices& choices)
    : choices_(choices),
      heroine_(Gen.GetSkeletonAnimation(*this, 0.9, kMainGirl, {345, 50}, "Idle_eb")) {
    setPosition({384, 512});
    showBackdrop(choices.backdrops);
    HideAllSlot(heroine_);
}

void PhotoSet::showBackdrop(int number) {
    backdrop_ = number;
    setPicture(format("PhotoBGB1%i.png", number));
}

void PhotoSet::nextBackdrop() {
    showBackdrop(backdrop_ % choices_.backdrops + 1);
}

void PhotoSet::nextTint() {
    setTint(choices_.tints[tintsUsed_++ % choices_.tints.size()]);
}

void PhotoSet::PoseCycle() {
    const std::size_t pose = posesStruck_ % std::size(kPoses);
    Moves moves = kPoses[pose];
    if (pose == 0 && posesStruck_ > 0) moves.insert(moves.begin(), kOutOfLastPose);
    ++posesStruck_;
    heroine_.playInTurn(moves);
    heroine_.run(wait(kHoldPerMove * static_cast<double>(moves.size())));
}

// The backdrops are sheer, and the white cloth behind them belongs to the studio's picture, which
// is not in the photo.
void PhotoSet::saveAlbumPhoto(const std::string& name) {
    Sprite& cloth = Gen.GetSprite(*this, 1, "PhotoCloth.png", centre(), -1);
    saveSnapshot(name, *this, transform());
    cloth.removeFromParent();
}

}  // namespace brambleden
