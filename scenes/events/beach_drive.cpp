/*
 * Shows the drive with two independent actions, one moving the town and one moving the car. They
 * share no signal and fit together only through their durations, so a change to one timing needs a
 * matching change to the other. The end of the car's action starts the next leg.
 */
#include "scenes/events/beach_drive.h"

namespace brambleden {
namespace {

// The car's headings.
constexpr double kNorth = 0;
constexpr double kEast = 90;
constexpr double kWest = -90;
constexpr double kNorthWest = -45;

// The two moves take 1 second each and the rotation 2, so the car has finished turning just as it
// reaches the exit.
Action corner(Vec2 apex, Vec2 exit, double heading) {
    return together(sequence(moveTo(1, apex), moveTo(1, exit)), rotateTo(2, heading));
}

// In screen coordinates; the roads in town-from-above.svg are drawn to fit.
Action route() {
    // This part lasts 1 + 5 + 2 = 8 seconds, exactly the town's wait before it starts to move.
    const Action outOfHerStreet =
        sequence(wait(1), moveTo(5, {140, 340}), corner({40, 365}, {40, 420}, kNorth));
    // 4 + 6 = 10 seconds, as long as the town's move, so the car turns into the high street when
    // the town has stopped.
    const Action whileTheTownGoesBy = sequence(moveTo(4, {40, 330}), wait(6));
    const Action alongTheHighStreet =
        sequence(corner({60, 405}, {115, 440}, kEast), moveTo(5, {611, 440}));
    const Action downToTheBeach =
        sequence(together(moveTo(2, {675, 496}), rotateTo(2, kNorth)), moveTo(3, {617, 768}),
                 together(moveTo(4, {398, 959}), rotateTo(2, kNorthWest)));
    return sequence(outOfHerStreet, whileTheTownGoesBy, alongTheHighStreet, downToTheBeach);
}

}  // namespace

BeachDrive::BeachDrive(SceneFrame& scene) : SceneLeg(scene) {
    Sprite& town = scene.background();
    town.setPicture("CmnRoadBG.png");
    town.setPosition({384, 1167});
    // A child of the town, so it moves along with it; the car belongs to the scene and does not.
    Gen.GetSprite(town, 1, "CmnRoadBGM.png", town.centre());
    town.run(sequence(wait(8), moveTo(10, {384, -120})));

    Sprite& car = Gen.GetSprite(scene, 1, "CmnRoadCar.png", {570, 340});
    car.setRotation(kWest);
    // The route takes 8 + 10 + 7 + 9 = 34 seconds, so the leg ends after 36.
    car.run(sequence(route(), wait(2), call([this] { goToNextLeg(); })));
}

}  // namespace brambleden
