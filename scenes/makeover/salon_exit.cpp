/*
 * Plays her walk out of the salon as one timed sequence: a second's pause, nine seconds of walking
 * while she grows from 0.2 to 0.8, and then the change to the story.
 */
#include "scenes/makeover/salon_exit.h"

#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr int kStoryAfterSalon = 14;

Figure& standOnDoorstep(SceneFrame& scene) {
    scene.background().setPicture("S3Sln1BGB.png");
    scene.addBackdrop("S3Sln1BGF.png");
    return Gen.GetSkeletonAnimation(scene, 0.2, kMainGirl, {365, 295}, "Idle");
}

}  // namespace

SalonExit::SalonExit(SceneFrame& scene) : SceneLeg(scene), heroine_(standOnDoorstep(scene)) {
    HideAllSlot(heroine_);
    // She walks on while the scene fades.
    heroine_.run(sequence(wait(1), call([this] { setOff(); }),
                          together(moveTo(9, {365, -300}), scaleTo(9, 0.8)),
                          call([this] { returnToStory(); }), moveTo(5, {365, -800})));
}

void SalonExit::setOff() {
    footsteps_.start("Footsteps.mp3");
    heroine_.play("Walk");
}

// Called in mid-walk. The sound loop is stopped here because the sequence still has five seconds
// of movement to run.
void SalonExit::returnToStory() {
    footsteps_.stop();
    FadeReplaceToLeg(SceneId::R2Story1, kStoryAfterSalon);
}

}  // namespace brambleden
