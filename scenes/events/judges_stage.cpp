/*
 * Builds the stage as children of the given scene, lights first and then the judges' desk.
 * Everything that moves gets an action when it is made, and no reference is kept, so the stage
 * runs by itself afterwards.
 */
#include "scenes/events/judges_stage.h"

#include "app/kit/motions.h"
#include "app/toolkit.h"

namespace brambleden {
namespace {

struct Searchlight {
    const char* picture;
    Vec2 position;
    Vec2 pivot;
    double sweep;
};

constexpr Searchlight kSearchlights[] = {
    {"JudgeTopLight1.png", {505, 903}, {0.6, 0.05}, 30},
    {"JudgeTopLight3.png", {273, 913}, {0.5, 0.05}, 30},
    {"JudgeTopLight1.png", {470, 913}, {0.6, 0.05}, -30},
    {"JudgeTopLight3.png", {240, 905}, {0.5, 0.05}, -30},
};

// Swaps two numbered pictures without end. The order of the numbers sets which shows first: the
// two chair lights are given 2, 1 and 1, 2, so one shows its first picture while the other shows
// its second.
Action blinking(const char* pattern, int first, int second) {
    return forever(animate(frames(pattern, first, second), 0.5));
}

void hangLights(Node& scene) {
    Gen.GetSprite(scene, 1, "JudgeFloorLight1.png", {379, 64})
        .run(blinking("JudgeFloorLight%i.png", 1, 2));
    Gen.GetSprite(scene, 1, "JudgeLight1.png", {65, 490}).run(blinking("JudgeLight%i.png", 2, 1));
    Gen.GetSprite(scene, 1, "JudgeLight4.png", {705, 490}).run(blinking("JudgeLight%i.png", 3, 4));
    Gen.GetSprite(scene, 1, "JudgeLight5.png", {387, 405});
    for (const Searchlight& light : kSearchlights) {
        Sprite& lamp = Gen.GetSprite(scene, 1, light.picture, light.position);
        // The anchor near the lamp's edge, at 0.05 of its height, makes it swing about that end
        // and not about its middle. The opposite signs of the sweep send the two pairs in opposite
        // directions.
        lamp.setAnchor(light.pivot);
        lamp.run(swing(1, light.sweep));
    }
}

// Added from back to front: chairs, judges, table, then the lights on it. Moving the table up
// would put the judges in front of it.
void seatJudges(Node& scene) {
    Gen.GetSprite(scene, 1, "JudgeChair.png", {500, 610});
    Gen.GetSprite(scene, 1, "JudgeChair.png", {255, 610});
    Gen.GetSkeletonAnimation(scene, 1, "QRT0810_boy", {268, 430}, "Idle_eb");
    Gen.GetSkeletonAnimation(scene, 0.9, "QRT0810_girl", {515, 430}, "Idle_eb");
    Gen.GetSprite(scene, 1, "JudgeTable.png", {389, 429});
    Gen.GetSprite(scene, 1, "JudgeChairLight1.png", {246, 378})
        .run(blinking("JudgeChairLight%i.png", 2, 1));
    Gen.GetSprite(scene, 1, "JudgeChairLight1.png", {522, 377})
        .run(blinking("JudgeChairLight%i.png", 1, 2));
}

}  // namespace

void buildJudgesStage(Node& scene) {
    hangLights(scene);
    seatJudges(scene);
}

}  // namespace brambleden
