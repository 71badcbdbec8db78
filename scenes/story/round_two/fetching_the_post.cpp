/*
 * Moves from the front door to the postbox and back, with a dragged letter in between. The letter
 * is shown by three things in turn: the postbox, the loose chit_ while it is being dragged, and
 * the heroine's own animation once she holds it. The callbacks of the drag keep these in step.
 */
#include "scenes/story/round_two/fetching_the_post.h"

namespace brambleden {
namespace {

constexpr Spot kBesidePostbox{{380, 155}, 0.7};
// One area serves three steps: the tap that opens the postbox, the place the letter is picked
// from, and the tap that shuts it.
constexpr Rect kFlap{525, 110, 150, 150};

}  // namespace

FetchingThePost::FetchingThePost(SceneFrame& scene)
    : PropDragLeg(scene),
      backView_(addGirl(scene, kBackView, kBesidePostbox, "Idle_chit")),
      postbox_(scene.add<Postbox>()),
      chit_(Gen.GetSprite(scene, 1, "CmnPostBoxChit.png", OffscreenPos, 5)) {
    backView_.setVisible(false);
    home_.door.awaitOpening(1, [this] { walkToPostbox(); });
}

void FetchingThePost::walkToPostbox() {
    home_.door.letOut(home_.heroine, kBesidePostbox.position, {});
    scene_.awaitTap(5, {.area = kFlap}, [this] { openPostbox(); });
}

void FetchingThePost::openPostbox() {
    postbox_.open();
    // Picking the letter up takes it out of the postbox picture; letting go elsewhere leads to
    // putChitBack, and reaching her hands to takeChit.
    awaitDrag(1, chit_,
              {.hands = {270, 375, 100, 100},
               .pickZone = kFlap,
               .home = {605, 170},
               .hintFrom = kFlap.centre(),
               .hintTo = {320, 425},
               .onPick = [this] { postbox_.takeLetter(); },
               .onBackHome = [this] { putChitBack(); },
               .onTaken = [this] { takeChit(); }});
}

void FetchingThePost::putChitBack() {
    // Undoes the pick: the loose letter is parked off the screen again and the postbox gets its
    // own back, ready for another try.
    chit_.setPosition(OffscreenPos);
    postbox_.returnLetter();
}

void FetchingThePost::takeChit() {
    home_.heroine.play("Idle_eb_chit");
    Gen.PlayCompPar(scene_, {445, 425});
    scene_.awaitTap(1, {.area = kFlap}, [this] { walkHome(); });
}

void FetchingThePost::walkHome() {
    postbox_.close();
    // The back view was placed at the spot she walked to, so the two figures change over in place.
    home_.heroine.setVisible(false);
    backView_.setVisible(true);
    home_.door.letIn(backView_, {"Walk_chit", "Idle_chit"});
    home_.door.awaitClosing(5.5, after(1, [this] { goToNextLeg(); }));
}

}  // namespace brambleden
