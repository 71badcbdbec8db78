/*
 * Builds the treatment room with her face as a stack of sprites, and changes those sprites as the
 * tools work on them. Things added later lie over earlier ones, so the order of construction is
 * also the order of the layers. Hairs and pimples are tracked in lists that shrink as they are
 * dealt with, while cream and dust are tracked by their opacity alone. Rinsing is meant to follow
 * absorbCream, which brings the dust down to 50 first.
 */
#include "scenes/makeover/spa_face.h"

#include <algorithm>

namespace brambleden {
namespace {

// The first six places form one brow and the last six the other. Keep them in sixes, as addHairs
// deals out its pictures in that order.
constexpr Vec2 kHairs[] = {{427, 749}, {450, 758}, {437, 739}, {474, 750}, {460, 740}, {475, 735},
                           {355, 741}, {296, 739}, {324, 754}, {342, 750}, {301, 756}, {322, 739}};
constexpr int kHairPictures = 6;
constexpr Vec2 kPimples[] = {{430, 597}, {323, 633}, {391, 756}};

// Returns the dust on her, which is the first thing to lie over the room.
Sprite& seatHer(SceneFrame& scene) {
    scene.background().setPicture("SpaBGB.png");
    scene.addBackdrop("SpaBGM.png");

    Sprite& face = Gen.GetSprite(scene, 1, "SpaChar.png", {378, 477});
    // Depth -1 puts the eye parts behind the face picture, while the lips, lashes and lids lie on
    // it.
    Gen.GetSprite(face, 1, "SpaEyeBack.png", {247, 696}, -1);
    Gen.GetSprite(face, 1, "SpaEyeBall.png", {248, 696}, -1);
    Gen.GetSprite(face, 1, "SpaLip1.png", {247, 588});
    Gen.GetSprite(face, 1, "SpaEyeLash.png", {247, 699});
    Sprite& eyelids = Gen.GetSprite(face, 1, "SpaEyeBlink.png", {247, 700});
    eyelids.setVisible(false);
    eyelids.run(forever(hide(), wait(0.75), show(), wait(0.25)));
    Gen.GetSprite(face, 1, "SpaCharTowel.png", {243, 805});

    scene.addBackdrop("SpaBGF.png");
    return Gen.GetSprite(scene, 1, "SpaCharDust.png", {375, 676});
}

std::vector<Sprite*> addHairs(Node& scene) {
    std::vector<Sprite*> hairs;
    for (const Vec2 place : kHairs) {
        // The list's length before the hair is added picks the picture: the first hair gets 1, the
        // sixth 6, and the seventh starts the other brow with 1 again.
        const int picture = static_cast<int>(hairs.size()) % kHairPictures + 1;
        hairs.push_back(&Gen.GetSprite(scene, 1, format("SpaEyeBrowF%i.png", picture), place));
    }
    return hairs;
}

std::vector<Sprite*> addPimples(Node& scene) {
    std::vector<Sprite*> pimples;
    for (const Vec2 place : kPimples) {
        pimples.push_back(&Gen.GetSprite(scene, 1, "SpaPimple1.png", place));
    }
    return pimples;
}

Sprite* addPad(Node& scene, const char* picture, Vec2 place) {
    Sprite& pad = Gen.GetSprite(scene, 1, picture, place);
    pad.setVisible(false);
    return &pad;
}

// Takes the first of them that the tip touches off the list.
Sprite* takeTouched(std::vector<Sprite*>& blemishes, const Rect& tip) {
    const auto found = std::ranges::find_if(
        blemishes, [&tip](const Sprite* one) { return one->boundingBox().intersects(tip); });
    if (found == blemishes.end()) return nullptr;
    Sprite* touched = *found;
    // Only the pointer leaves the list. The sprite stays in the scene, so the caller can still
    // animate it, and no later touch finds it again.
    blemishes.erase(found);
    return touched;
}

}  // namespace

SpaFace::SpaFace(SceneFrame& scene)
    : dust_(seatHer(scene)),
      darkCircles_(Gen.GetSprite(scene, 1, "SpaEyeMask.png", {377, 685})),
      strayHairs_(addHairs(scene)),
      pimples_(addPimples(scene)),
      cream_(Gen.GetSprite(scene, 1, "SpaFaceMask.png", {381, 676})),
      cucumbers_{addPad(scene, "SpaCacumberU.png", {309, 696}),
                 addPad(scene, "SpaCacumberU.png", {441, 694})},
      eyeMasks_{addPad(scene, "SpaEyemask1U.png", {446, 665}),
                addPad(scene, "SpaEyemask2U.png", {313, 665})} {
    // Made transparent and not hidden or removed, because skin() takes the cream's box from the
    // start.
    cream_.setOpacity(0);
}

bool SpaFace::pluck(const Rect& tip) {
    Sprite* hair = takeTouched(strayHairs_, tip);
    if (!hair) return false;
    playSound("SpaTwizzerSnd.mp3");
    hair->setZ(1);
    hair->run(sequence(together(rotateBy(0.7, 360), moveBy(0.7, {0, -150})), hide()));
    return true;
}

void SpaFace::squeeze(const Rect& tip) {
    // Each hit takes one pimple off the ripe list, so the loop ends. The full list in pimples_
    // keeps them all for the later fading.
    while (Sprite* pimple = takeTouched(ripePimples_, tip)) {
        pimple->setPicture("SpaPimple2.png");
        playSound("SpaPimplePopSnd.mp3");
    }
}

void SpaFace::fadeDarkCircles() {
    darkCircles_.run(fadeOut(3));
}

void SpaFace::spreadCream() {
    // A stroke adds 2, so from 0 the 125th reaches 250 and jumps to 255. Further strokes give 257,
    // which is held at 255.
    const int opacity = cream_.opacity() + 2;
    cream_.setOpacity(opacity >= 250 ? 255 : opacity);
}

void SpaFace::absorbCream() {
    cream_.run(fadeOut(5));
    dust_.run(fadeTo(5, 50));
    for (Sprite* pimple : pimples_) pimple->run(fadeTo(5, 50));
}

void SpaFace::rinse() {
    // From 50, 45 strokes bring the dust down to 5, and the 46th clears it together with the
    // pimples, which keep their faded look until then.
    if (dust_.opacity() > 5) return dust_.setOpacity(dust_.opacity() - 1);
    dust_.setOpacity(0);
    for (Sprite* pimple : pimples_) pimple->setOpacity(0);
}

}  // namespace brambleden
