/*
 * Covers the passing days with a veil, under which the calendar turns its pages and the board then
 * gives its notice. Only when that is over does the door walk begin, and its end leads to the
 * first leg of the beach scene.
 */
#include "scenes/story/round_two/beach_morning.h"

namespace brambleden {
namespace {

// The house is seen from further left, with the car in its drive; the door is her front door.
constexpr WayOut kToTheCar{
    .waiting = "Idle_eb_bag",
    .gait = {"Walk_bag", "Idle_eb_bag"},
    .house = {.morningSky = "CmnCarBGB.png",
              .front = "CmnCarBG.png",
              .closedDoor = "CmnCarDoor1.png",
              .openDoor = "CmnCarDoor2.png",
              .shift = {160, 0}},
};

std::vector<NewDay> daysUntilTheShow() {
    std::vector<NewDay> days;
    // Both ends are included, giving six pages from 5 to 10. Day 5, for example, reads "Day 5" and
    // plays R2DaySnd5.mp3.
    for (int day = 5; day <= 10; ++day) {
        days.push_back({.text = format("Day %i", day),
                        .clip = format("R2DaySnd%i.mp3", day),
                        .frameTime = 0.25});
    }
    return days;
}

}  // namespace

BeachMorning::BeachMorning(SceneFrame& scene) : SceneLeg(scene), home_(scene, kToTheCar) {
    const Notice notice{"Be ready for glimmerfest.", "R2BoardSnd16.mp3"};
    veil_.cover(
        1, sequence(calendar_.turnThrough(daysUntilTheShow(), 1.5), board_.announce(notice, 4)),
        [this] { setOff(); });
}

void BeachMorning::setOff() {
    // The fade is held back for two seconds after the walk has ended.
    home_.play(1, after(2, [] { FadeReplaceToLeg(SceneId::BeachEntry, 1); }));
}

}  // namespace brambleden
