// How every salon treatment is played: the step that is due has one tool, which the player takes
// from its place and drags over her. A tool that is let go returns, and the work done stays done.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/coin_bar.h"
#include "app/kit/rub_meter.h"
#include "app/kit/wait_clock.h"
#include "scenes/makeover/care_tool.h"

namespace brambleden {

class Treatment : public SceneLeg {
public:
    void stepTouched(Vec2 point) override;
    void touchMoved(Vec2 point) final;
    void touchEnded(Vec2 point) final;

protected:
    // The first step is due after a second and a half.
    Treatment(SceneFrame& scene, RubMeter& meter);

    // --- The step that is due

    // What the player touches to take its tool.
    virtual const Node& toolPlace() const = 0;
    virtual CareTool& tool() const = 0;
    virtual void pickUp(Vec2 finger) = 0;
    // The tool has moved, and its working end covers this box.
    virtual void treat(const Rect& tip) = 0;
    // The finger has lifted too soon.
    virtual void moveBack() = 0;

    // --- For the steps to call

    // The tool has done its work: it stops, and follows the finger no longer.
    void letGo();
    // The screen darkens and the clock runs while a mask takes effect; seven seconds in all.
    void restAWhile(double handDelay, Callback then);

    RubMeter& meter_;
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    WaitClock& clock_ = scene_.add<WaitClock>();
    CoinBar& coins_ = scene_.add<CoinBar>(scene_);

private:
    bool holding_ = false;
};

// Water that runs down wet skin. It starts dry.
Particles& addDrips(Node& scene, const char* effect, Vec2 place);

}  // namespace brambleden
