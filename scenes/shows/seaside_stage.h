// Round two's open-air stage: a pier that runs from the door of an island pavilion towards us.
#pragma once

#include "app/kit/scene_frame.h"
#include "scenes/shows/ramp_cast.h"
#include "scenes/shows/stage_doors.h"
#include "scenes/shows/stage_lamps.h"

namespace brambleden::seaside {

inline constexpr char kBackground[] = "Ramp2Water1.png";

inline constexpr Spot kBehindDoor{{396, 629}, 0.1};
// On the landing beside the host.
inline constexpr Spot kLanding{{405, 515}, 0.25};
inline constexpr RampHost::Places kHost{.spot = {{480, 520}, 0.35}, .bubble = {505, 695}};
inline constexpr StageLamps::Places kLamps{
    {{324, 553}, {466, 552}, {243, 413}, {541, 413}, {44, 108}, {720, 109}}};

// Everything but the background and the lamps. It comes before the people.
inline StageDoors& addStage(SceneFrame& scene) {
    scene.addBackdrop("Ramp2Sky.png");
    Gen.GetSprite(scene, 1, "Ramp2BGB.png", {384, 662});
    StageDoors& door = scene.add<StageDoors>(
        scene, std::vector<StageDoors::Leaf>{{"Ramp2BGDoor.png", {399, 669}, 50}});
    Gen.GetSprite(scene, 1, "Ramp2BGM.png", {399, 715}, 1);
    Gen.GetSprite(scene, 1, "Ramp2BGF.png", {384, 257}, 1);
    return door;
}

}  // namespace brambleden::seaside
