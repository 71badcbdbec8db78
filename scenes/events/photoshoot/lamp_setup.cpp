/*
 * Leads the player through the lamps as a chain: an await method sets a tap zone, and the tap
 * calls the matching switch method, which lights the lamp and awaits the next. The order is ring
 * light if there is one, softbox, floodlight, spotlight. The spotlight's tap ends the chain by
 * calling the callback stored in begin.
 */
#include "scenes/events/photoshoot/lamp_setup.h"

namespace brambleden {
namespace {

constexpr Vec2 kRingSwitch{133, 671};
constexpr Vec2 kSoftboxSwitch{632, 982};
constexpr Vec2 kFloodSwitch{68, 513};
constexpr Vec2 kSpotSwitch{709, 421};

// A zone centred on the switch, 100 by 100.
TapZone zoneAround(Vec2 lampSwitch) {
    return {.area = Rect::around(lampSwitch, {100, 100})};
}

// Returns its beam.
Sprite& addRingLight(Node& studio) {
    Sprite& lamp = Gen.GetSprite(studio, 1, "PhotoLight4.png", {85, 505});
    Sprite& beam = Gen.GetSprite(lamp, 1, "PhotoLight4Ef.png", {215, 445}, -1);
    beam.setVisible(false);
    return beam;
}

}  // namespace

// The lamps start dark in different ways: the ring beam is invisible, the softbox shows its "Off"
// picture, and the flood and spot beams have scale 0. Each switch method undoes its own lamp's
// way.
LampSetup::LampSetup(SceneFrame& scene, RingLight ringLight)
    : scene_(scene),
      ringBeam_(ringLight == RingLight::With ? &addRingLight(scene) : nullptr),
      softbox_(Gen.GetSprite(scene, 1, "PhotoLight3Off.png", {562, 608})),
      floodlight_(Gen.GetSprite(scene, 1, "PhotoLight1.png", {157, 311})),
      floodBeam_(Gen.GetSprite(floodlight_, 0, "PhotoLight1Ef.png", {136, 590}, -1)),
      floodHead_(Gen.GetSprite(floodlight_, 1, "PhotoLight1An1.png", {94, 500})),
      spotlight_(Gen.GetSprite(scene, 1, "PhotoLight2.png", {634, 366})),
      spotBeam_(Gen.GetSprite(spotlight_, 0, "PhotoLight2Ef.png", {38, 678}, -1, 150)) {
    // The beam grows out of this point, near its lower left corner, and not out of its middle.
    floodBeam_.setAnchor({0.1, 0.25});
    Gen.GetSprite(floodlight_, 1, "PhotoLight1Wire.png", {51, 392});
    Gen.GetSprite(spotlight_, 1, "PhotoLight2Btn.png", {273, 448});
}

// The callback is stored before any tap can come. A null ringBeam_ makes the softbox the first
// lamp.
void LampSetup::begin(double delay, Callback allOn) {
    allOn_ = std::move(allOn);
    ringBeam_ ? awaitRingLight(delay) : awaitSoftbox(delay);
}

void LampSetup::awaitRingLight(double delay) {
    // The hand's point is given separately here, as the area is not built from the switch by
    // zoneAround.
    scene_.awaitTap(delay, {{85, 620, 100, 100}, kRingSwitch}, [this] { switchOnRingLight(); });
}

void LampSetup::switchOnRingLight() {
    ringBeam_->setVisible(true);
    Gen.PlayCompPar(scene_, kRingSwitch);
    awaitSoftbox(1);
}

void LampSetup::awaitSoftbox(double delay) {
    scene_.awaitTap(delay, zoneAround(kSoftboxSwitch), [this] { switchOnSoftbox(); });
}

void LampSetup::switchOnSoftbox() {
    softbox_.setPicture("PhotoLight3On.png");
    Gen.PlayCompPar(scene_, kSoftboxSwitch);
    awaitFloodlight(1);
}

void LampSetup::awaitFloodlight(double delay) {
    scene_.awaitTap(delay, zoneAround(kFloodSwitch), [this] { switchOnFloodlight(); });
}

// Its barn doors swing open, and the beam grows with them.
void LampSetup::switchOnFloodlight() {
    // Pictures 2 to 4 at 0.2 seconds each take 0.6, as long as the beam grows. The burst and the
    // wait for the spotlight come after that, so the next lamp is not offered while this one is
    // still opening.
    floodHead_.run(animate(frames("PhotoLight1An%i.png", 2, 4), 0.2));
    floodBeam_.run(sequence(scaleTo(0.6, 1),
                            call([this] { Gen.PlayCompPar(scene_, kFloodSwitch); }),
                            call([this] { awaitSpotlight(0.5); })));
}

void LampSetup::awaitSpotlight(double delay) {
    scene_.awaitTap(delay, zoneAround(kSpotSwitch), [this] { switchOnSpotlight(); });
}

void LampSetup::switchOnSpotlight() {
    Gen.PlayCompPar(scene_, kSpotSwitch);
    spotBeam_.setScale(1);
    // Runs within the tap, with no delay, so any pause before what follows is up to the callback.
    allOn_();
}

}  // namespace brambleden
