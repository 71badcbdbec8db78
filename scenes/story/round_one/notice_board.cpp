/*
 * Leads from the walk to a tap on the notice, then to the close-up and the heroine's decision. The
 * close-up and the back view are there from the start, at scale 0 and off to the left, and are
 * brought in by the tap.
 */
#include "scenes/story/round_one/notice_board.h"

#include "app/kit/walk.h"
#include "app/look/slots.h"

namespace brambleden {

NoticeBoard::NoticeBoard(SceneFrame& scene)
    : SceneLeg(scene),
      cloister_(scene.addBackdrop("S1Clg2BG1B.png")),
      heroine_(addGirl(scene, kMainGirl, {{-110, 310}, 0.5}, "Walk")),
      corridor_(scene.addBackdrop("S1Clg2BG1.png")),
      closeUp_(scene.addBackdrop("S1Clg2BG2.png", 2)),
      backView_(addGirl(scene, kBackView, {{-205, -500}, 1.25}, "Idle")),
      bubble_(scene.add<SpeechBubble>(Tail::Left, Vec2{295, 365})) {
    closeUp_.setScale(0);
    backView_.setZ(2);
    bubble_.setZ(2);

    // The corridor picture was added after her and covers her at first. Raising her at x 140 lets
    // her come out in front of it for the rest of the walk.
    const Action throughArchway = call([this] { heroine_.setZ(1); });
    const Action way = sequence(moveTo(3, {140, 310}), throughArchway, goTo(5, {{445, 50}, 0.8}));
    pauseThenWalk(heroine_, way, {.resting = "Idle_eb"}, [this] { awaitNotice(); });
}

void NoticeBoard::awaitNotice() {
    scene_.awaitTap(1, {.area = {560, 425, 200, 200}}, [this] { readNotice(); });
}

void NoticeBoard::readNotice() {
    closeUp_.run(sequence(sound(kZoomOutSound), popIn(0.5)));
    // The back view slides in once the close-up has popped up. With 0.5, 0.5 and 7 seconds, she
    // speaks 8 seconds after the tap.
    backView_.run(sequence(wait(0.5), backOut(moveTo(0.5, {205, -500})), wait(7),
                           call([this] { makeUpHerMind(); })));
}

void NoticeBoard::makeUpHerMind() {
    Line line = musing("It's a great opportunity for me. I definitely participate in this event. ",
                       "MainGirlSnd1.mp3");
    line.afterTyping = [this] { scene_.ShowNextButton(); };
    bubble_.say(0, line);
}

}  // namespace brambleden
