/*
 * Opens on a notice under the veil, then sends the heroine across the lobby and waits for the tap
 * that leads to the judges' scene. The veil gets walkIn as its callback, so she stands still until
 * then.
 */
#include "scenes/story/round_one/activity_hall.h"

#include "app/kit/walk.h"
#include "app/look/slots.h"

namespace brambleden {

ActivityHall::ActivityHall(SceneFrame& scene)
    : SceneLeg(scene),
      heroine_(addGirl(scene, kBackView, {{380, -100}, 0.7}, "Idle_bag")),
      nearWall_(scene.addBackdrop("S4BGF.png")),
      veil_(scene.add<BlackVeil>()),
      board_(scene.add<ChainBoard>(BoardStyle{.z = 2, .textY = 280})) {
    scene.background().setPicture("S4BGB.png");
    const Notice notice{
        .text =
            "Judge's stage is to be decorated in the activity hall. Tap on the activity hall "
            "button. ",
        .clip = "BoradSnd4.mp3",
        .hold = 1,
        .typing = {.letterTime = 0.06},
    };
    veil_.cover(1, board_.announce(notice, 2), [this] { walkIn(); });
}

void ActivityHall::walkIn() {
    heroine_.play("Walk_bag");
    heroine_.run(sequence(goTo(5, {{500, 250}, 0.4}), moveTo(3, {700, 250})));
    // Asked for at 5 seconds, as she reaches {500, 250}. Her last 3 seconds of walking go on while
    // the tap is awaited.
    scene_.awaitTap(5, {.area = {284, 585, 200, 200}}, [] { FadeReplace(SceneId::JudgeView); });
}

}  // namespace brambleden
