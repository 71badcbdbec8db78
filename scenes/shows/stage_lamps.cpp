/*
 * Builds the floodlights and sets their beams moving. The design number, from 1 to 6, decides a
 * lamp's pictures, its beam's mount and, by being odd or even, which way is inwards.
 */
#include "scenes/shows/stage_lamps.h"

#include "app/kit/motions.h"
#include "engine/random.h"

namespace brambleden {
namespace {

constexpr double kTilt = 30;

// The beam's foot in its own picture, and the lens that it is pinned to in the lamp's.
struct BeamMount {
    Vec2 anchor;
    Vec2 lens;
};

constexpr BeamMount kMounts[] = {
    {{0.25, 0.04}, {11, 42}}, {{0.6, 0.04}, {12, 42}},   {{0.4, 0.047}, {24, 89}},
    {{0.6, 0.047}, {26, 89}}, {{0.47, 0.04}, {34, 127}}, {{0.59, 0.04}, {37, 127}},
};

}  // namespace

Floodlight::Floodlight(int design, Vec2 position, int z)
    : Sprite(format("Ramp2LightB%i.png", design)),
      beam_(Gen.GetSprite(*this, 1, format("Ramp2Light%i.png", design), kMounts[design - 1].lens)),
      inwards_(design % 2 == 1 ? 1 : -1) {
    setPosition(position);
    setZ(z);
    beam_.setAnchor(kMounts[design - 1].anchor);
    beam_.setRotation(-inwards_ * kTilt);
    Gen.GetSprite(*this, 1, format("Ramp2LightF%i.png", design), centre());
}

void Floodlight::switchOn(double turn, double sway, double swaySeconds) {
    // With a turn of 30, design 1 goes from -30 to 0 and then rocks, starting towards -10; even
    // designs mirror this. The random turning time keeps the lamps out of step.
    beam_.run(sequence(rotateBy(randomReal(0.3, 0.9), inwards_ * turn),
                       swing(swaySeconds, -inwards_ * sway)));
}

StageLamps::StageLamps(Node& stage, const Places& places) {
    for (int i = 0; i < std::ssize(places); ++i) {
        // Designs count from 1, and each pair shares a z: 1 for the far lamps, 2 for the middle
        // ones, 3 for the near ones.
        lamps_.push_back(&stage.add<Floodlight>(i + 1, places[i], 1 + i / 2));
    }
}

void StageLamps::sway() const {
    for (Floodlight* lamp : lamps_) lamp->switchOn(kTilt, 10, 1);
}

}  // namespace brambleden
