/*
 * Stages the two walks between street and salon: each call lays the street pictures, puts a girl
 * on them and hands her to pauseThenWalk, whose callback carries on from there.
 */
#include "app/kit/salon_street.h"

#include "app/kit/walk.h"
#include "app/look/slots.h"

namespace brambleden {
namespace {

constexpr Spot kDoorstep{{365, 295}, 0.2};

void buildStreet(SceneFrame& scene) {
    scene.background().setPicture("S3Sln1BGB.png");
    scene.addBackdrop("S3Sln1BGF.png");
}

}  // namespace

void walkIntoSalon(SceneFrame& scene, SceneId salon) {
    buildStreet(scene);
    Figure& heroine = addGirl(scene, kBackView, {{365, -95}, 0.7}, "Idle");
    pauseThenWalk(heroine, goTo(6, kDoorstep), {}, [salon] { FadeReplaceToLeg(salon, 1); });
}

void walkOutOfSalon(SceneFrame& scene, Callback then) {
    buildStreet(scene);
    Figure& heroine = addGirl(scene, kMainGirl, kDoorstep, "Idle");
    pauseThenWalk(heroine, goTo(9, {{365, -300}, 0.8}), {.resting = nullptr}, [&heroine, then] {
        // `then` comes before the second move, so the caller's next step begins while she is still
        // walking on. With no resting animation set, she keeps her stride in between.
        then();
        heroine.run(moveTo(5, {365, -800}));
    });
}

}  // namespace brambleden
