/*
 * Stacks her face from sprites and swaps their pictures when an item is put on. Each tool has one
 * layer, so a new item replaces the old one. Blinking and breathing run as endless actions from
 * the constructor on, apart from the irises, which are moved by touches.
 */
#include "scenes/makeover/studio_face.h"

#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr Vec2 kIrisRest{251, 622};
constexpr double kIrisTravel = 0.01;  // of the way to the finger

}  // namespace

StudioFace::StudioFace()
    : Sprite("MakeupChar.png"),
      irises_(addEyes()),
      eyeShadow_(addLayer("MakeupPnlUse11.png", {249, 628})),
      lashes_(addLayer("MakeupPnlUse30.png", {251, 628})),
      eyelids_(addLayer("MakeupCharEB.png", {251, 630})),
      blush_(addLayer("MakeupPnlUse21.png", {249, 554})),
      lips_(addLayer("MakeupPnlUse401.png", {249, 512})) {
    addLayer("MakeupShd.png", centre(), -2);
    addLayer("MakeupHair.png", {246, 425});
    // The shadow and blush stay hidden until wear shows them, whereas lashes, lips and irises are
    // seen from the start. The eyelids are left to the blink.
    for (Sprite* layer : {&eyeShadow_, &eyelids_, &blush_}) layer->setVisible(false);
    // Anchored at the bottom centre, so that breathing moves her head and not her lower edge.
    setAnchor({0.5, 0});
    setPosition({430, -76});

    eyelids_.run(forever(show(), wait(0.2), hide(), wait(1)));
    run(forever(scaleTo(1, 0.995), scaleTo(1, 1)));
}

Sprite& StudioFace::addLayer(const char* picture, Vec2 place, int z) {
    return Gen.GetSprite(*this, 1, picture, place, z);
}

// The whites and the irises lie behind the face, which has two holes for them.
Sprite& StudioFace::addEyes() {
    addLayer("MakeupWhite.png", {251, 624}, -1);
    return addLayer("MakeupPnlUse50.png", kIrisRest, -1);
}

Sprite& StudioFace::layerOf(MakeupTool tool) const {
    // The order has to match MakeupTool: Blush is 2 and takes the second entry.
    Sprite* const layers[] = {&eyeShadow_, &blush_, &lashes_, &lips_, &irises_};
    return *layers[static_cast<int>(tool) - 1];
}

void StudioFace::wear(MakeupItem item) {
    Sprite& layer = layerOf(item.tool);
    layer.setVisible(true);
    // Lipstick names end in an extra 1: lipstick 3 gives MakeupPnlUse431.png, blush 3 gives
    // MakeupPnlUse23.png.
    layer.setPicture(item.tool == MakeupTool::Lipstick
                         ? format("MakeupPnlUse%i%i1.png", item.toolNumber(), item.number)
                         : format("MakeupPnlUse%i%i.png", item.toolNumber(), item.number));
    if (item.tool == MakeupTool::EyeShadow) {
        eyelids_.setPicture(format("MakeupCharEB%i.png", item.number));
    }
}

void StudioFace::IrisFollow(Vec2 point) {
    // Measured from the rest and not from where the irises are, so repeated moves don't add up. A
    // target 300 to the right shifts them by 3.
    irises_.setPosition(mix(kIrisRest, toWorld(point), kIrisTravel));
}

void StudioFace::lookAhead() {
    irises_.setPosition(kIrisRest);
}

}  // namespace brambleden
