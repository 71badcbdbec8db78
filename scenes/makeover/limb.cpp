/*
 * Shows the state of one limb through the opacity and visibility of layers on its skin. For each
 * wash coatOf picks a blemish and the lather that works against it; stroke changes their opacity,
 * and needs reads the same values to tell whether a stage is unfinished. No separate progress is
 * stored, so changing an opacity also changes how many strokes a stage takes.
 */
#include "scenes/makeover/limb.h"

#include "scenes/makeover/treatment.h"

namespace brambleden {
namespace {

constexpr Size kNailTarget{50, 50};
// Drying takes 1 off per stroke and hides the layer at 5, so starting from 55 gives fifty strokes.
constexpr int kLoosened = 55;  // a blemish's opacity under its lather

// Makes a layer fainter, and hides it once it is all but clear. True when it has gone.
bool wearAway(Sprite& layer, int amount) {
    layer.setOpacity(layer.opacity() - amount);
    layer.setVisible(layer.opacity() > 5);
    return !layer.isVisible();
}

std::vector<Sprite*> addNails(Sprite& skin, const std::string& family,
                              std::span<const Vec2> places) {
    std::vector<Sprite*> nails;
    for (const Vec2 place : places) {
        const std::string picture = format("%s%zu.png", family.c_str(), nails.size() + 1);
        nails.push_back(&Gen.GetSprite(skin, 1, picture, place));
    }
    return nails;
}

}  // namespace

// Members are set up in the order of their declaration. name_ and skin_ must stay ahead of the
// four layers, whose initialisers in the class call addLayer and use both.
Limb::Limb(Node& scene, const LimbPair& pair, int side)
    : scene_(scene),
      name_(pair.name),
      skin_(Gen.GetSprite(scene, 1, name_ + ".png", pair.places[side])),
      oldPolish_(addNails(skin_, name_ + "Nail", pair.nails)),
      roughEdges_(addNails(skin_, name_ + "NailD", pair.roughEdges)),
      drips_(addDrips(scene, "BodyWaterPar.plist", pair.drips[side])) {
    // Mirroring the skin mirrors the nails and layers on it too, which is why placeOf asks for
    // positions in the scene.
    if (side == 1) skin_.setScale(-1, 1);
}

Sprite& Limb::addLayer(const char* suffix, int opacity) {
    return Gen.GetSprite(skin_, 1, name_ + suffix + ".png", skin_.centre(), 0, opacity);
}

Limb::Coat Limb::coatOf(Wash wash) const {
    return wash.against == Wash::Against::Dust ? Coat{dust_, foam_} : Coat{rash_, scrub_};
}

bool Limb::needs(Wash wash) const {
    const auto [blemish, lather] = coatOf(wash);
    if (wash.stage == Wash::Stage::Lather) return lather.opacity() != 255;
    return (wash.stage == Wash::Stage::Rinse ? lather : blemish).isVisible();
}

void Limb::stroke(Wash wash) {
    const auto [blemish, lather] = coatOf(wash);
    switch (wash.stage) {
        case Wash::Stage::Lather:
            lather.setOpacity(lather.opacity() + 5);
            // Fifty strokes of 5 reach 250, and the jump to 255 gives needs the exact value it
            // tests for.
            if (lather.opacity() < 250) break;
            lather.setOpacity(255);
            blemish.setOpacity(kLoosened);
            break;
        case Wash::Stage::Rinse:
            // Lather at 255 loses 5 a stroke and is hidden at 5, after fifty strokes. The drips
            // then run until the blemish has been dried away.
            if (wearAway(lather, 5)) drips_.restart();
            break;
        case Wash::Stage::Dry:
            if (wearAway(blemish, 1)) drips_.stop();
            break;
    }
}

bool Limb::touches(const Sprite& nail, const Rect& tip) const {
    return Rect::around(placeOf(nail), kNailTarget).intersects(tip);
}

std::optional<Vec2> Limb::roughNail() const {
    for (const Sprite* edge : roughEdges_) {
        if (edge->isVisible()) return placeOf(*edge);
    }
    return std::nullopt;
}

int Limb::file(const Rect& tip) {
    int filed = 0;
    for (Sprite* edge : roughEdges_) {
        if (!edge->isVisible() || !touches(*edge, tip)) continue;
        // An edge at full opacity, 255, is gone after ten touches.
        wearAway(*edge, 25);
        ++filed;
    }
    return filed;
}

void Limb::paintNail(int nail) {
    oldPolish_[nail]->setVisible(false);
    // The flake belongs to the scene and not to the skin, so it takes a scene position and its
    // jump is not mirrored.
    Sprite& flake = Gen.GetSprite(scene_, 1, name_ + "Nail2.png", nailPlace(nail), 6);
    flake.run(sequence(together(jumpBy(0.5, {0, 0}, 75, 1), rotateBy(0.5, 360)), removeSelf()));
}

void Limb::sparkle() {
    Gen.PlayCompPar(skin_, oldPolish_[kNails / 2]->position());
}

}  // namespace brambleden
