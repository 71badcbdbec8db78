/*
 * Goes through two phases, told apart by isChoosing_. Until the book is shut, hints and free
 * touches are passed on to it; afterwards they belong to the two arrows on the board. The veil
 * darkens the room behind the book, lifts for a moment once the book is shut, and returns for the
 * offer.
 */
#include "scenes/story/round_two/album_evening.h"

#include "app/kit/hud.h"
#include "scenes/story/round_two/stage_end.h"

namespace brambleden {
namespace {

// An arrow at scale 0. Its holder turns it round, so that it stays turned however it bounces.
Sprite& addArrow(ChainBoard& board, double x, Side pointing) {
    Node& holder = board.add();
    holder.setPosition({x, 30});
    holder.setScale(pointing == Side::Left ? -1 : 1, 1);
    return Gen.GetSprite(holder, 0, kNextButton, {0, 0});
}

}  // namespace

// room_ is initialised before the arrows because they hang on its board.
AlbumEvening::AlbumEvening(SceneFrame& scene)
    : SceneLeg(scene),
      album_(scene.add<AlbumBook>(scene)),
      retake_(addArrow(room_.board, 215, Side::Left)),
      continue_(addArrow(room_.board, 515, Side::Right)) {
    room_.phone.setVisible(false);
    Gen.GetSprite(scene, 1, "CmnAlbumSmall.png", {365, 365});
    room_.cheerUp(3, {"Your album is ready. Let's check it. ", "R2BoardSnd9.mp3"},
                  [this] { awaitAlbum(); });
}

void AlbumEvening::awaitAlbum() {
    scene_.awaitTap(1, {{318, 288, 100, 150}, Vec2{365, 365}}, [this] { raiseAlbum(); });
}

void AlbumEvening::raiseAlbum() {
    room_.veil.run(sequence(wait(0.5), fadeIn(0.5)));
    album_.raise([this] { offerRetake(); });
}

void AlbumEvening::offerRetake() {
    // Set at the very tap that shuts the book, so no later touch can reach it while the offer is
    // being prepared.
    isChoosing_ = true;
    const Notice offer{"If you are not satisfied with photos, You can retake photoshoot. ",
                       "R2BoardSnd10.mp3"};
    // The veil's own sequence is the clock here. The board comes after 1 + 0.5 + 2 + 0.5 = 4
    // seconds, and the arrows follow once 3 seconds and the time for the line have passed.
    room_.veil.run(sequence(wait(1), fadeOut(0.5), wait(2), fadeIn(0.5),
                            call([this, offer] { room_.board.presentAndStay(offer); }),
                            wait(3 + lineTime(offer.text)), call([this] { showButtons(); })));
}

void AlbumEvening::showButtons() {
    for (Sprite* button : {&retake_, &continue_}) button->run(popIn(0.25));
    // Matches the 0.25 seconds the arrows take to pop in, so they are full size when touch
    // returns.
    scene_.AllTouchSetAfter(0.25);
}

void AlbumEvening::StepHint() {
    // While she is choosing no hint is given, as either arrow will do.
    if (!isChoosing_) album_.StepHint();
}

void AlbumEvening::stepTouched(Vec2 point) {
    if (!isChoosing_) {
        album_.stepTouched(point);
    } else if (press(retake_, point)) {
        FadeReplace(SceneId::Photoshoot);
    } else if (press(continue_, point)) {
        leaveForStage(3);
    }
}

// A miss returns false before anything has changed, which is what lets the caller try one button
// after another. A hit accepts the step at once.
bool AlbumEvening::press(Sprite& button, Vec2 point) {
    if (!button.isTouchableAt(scene_.toWorld(point))) return false;
    scene_.acceptStep(kButtonSound);
    button.run(PressBounce());
    return true;
}

}  // namespace brambleden
