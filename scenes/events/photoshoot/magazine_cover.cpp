/*
 * Builds a cover in three layers: the back picture is the sprite itself, the photo is clipped to
 * the window, and the front picture lies above at depth 1.
 */
#include "scenes/events/photoshoot/magazine_cover.h"

#include "app/toolkit.h"
#include "engine/graph/layer.h"
#include "engine/random.h"

namespace brambleden {
namespace {

struct CoverLayout {
    Rect window;
    Vec2 photoCentre;
};

constexpr CoverLayout kCovers[] = {
    {{35, 80, 365, 425}, {220, 170}},
    {{155, 78, 250, 427}, {275, 170}},
};

}  // namespace

MagazineCover::MagazineCover(const std::string& photoName) {
    const int number = randomInt(1, std::size(kCovers));
    // Covers are numbered from 1 like their pictures, so cover 2 uses entry 1.
    const CoverLayout& layout = kCovers[number - 1];
    setPicture(format("Magazine%iB.png", number));
    setPosition({384, 512});
    setZ(5);
    setScale(0);
    Gen.GetSprite(*this, 1, format("Magazine%iF.png", number), centre(), 1);
    Gen.GetSprite(add<ClipNode>(layout.window), 1, layout.photoCentre).setPhoto(photoName);
}

}  // namespace brambleden
