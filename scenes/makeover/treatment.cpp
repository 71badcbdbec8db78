/*
 * Turns touches into the handling of one tool: a touch on its place picks it up, moves pass its
 * tip to treat, and lifting the finger sends it back.
 */
#include "scenes/makeover/treatment.h"

namespace brambleden {

Treatment::Treatment(SceneFrame& scene, RubMeter& meter) : SceneLeg(scene), meter_(meter) {
    scene.AllTouchSetAfter(1.5);
}

void Treatment::stepTouched(Vec2 point) {
    if (!toolPlace().contains(point)) return;
    scene_.acceptStep();
    holding_ = true;
    pickUp(point);
}

void Treatment::touchMoved(Vec2 point) {
    if (holding_) treat(scene_.ToolTipProbe(tool().follow(point)));
}

void Treatment::touchEnded(Vec2) {
    // A step that has called letGo itself ends here when the finger lifts, so its finished tool is
    // not sent back.
    if (!holding_) return;
    letGo();
    moveBack();
    // Slightly longer than the return, so that the tool is back before touches count again.
    scene_.AllTouchSetAfter(CareTool::kReturnTime + 0.01);
}

void Treatment::letGo() {
    holding_ = false;
    tool().rest();
}

void Treatment::restAWhile(double handDelay, Callback then) {
    veil_.cover(1, wait(WaitClock::kRunTime));
    clock_.passTime(1, handDelay, std::move(then));
}

Particles& addDrips(Node& scene, const char* effect, Vec2 place) {
    Particles& drips = scene.add<Particles>(effect);
    drips.setPosition(place);
    drips.stop();
    return drips;
}

}  // namespace brambleden
