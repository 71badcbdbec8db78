// The race: the heroine swims for as long as the button is held, and must finish within a minute.
// The rival beside her decides nothing.
#pragma once

#include "app/kit/popups.h"
#include "app/kit/scene_frame.h"
#include "app/kit/timer_badge.h"
#include "scenes/events/swimmer.h"

namespace brambleden {

class SwimRace : public SceneLeg {
public:
    explicit SwimRace(SceneFrame& scene);

private:
    enum class State { Resting, Swimming, Over };

    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void GirlSwimming();
    void stopSwimming(State next);
    void win();
    void runOutOfTime();

    State state_ = State::Resting;
    Sprite& pool_;
    Swimmer& heroine_ = pool_.add<Swimmer>(Swimmer::Who::Heroine, Vec2{185, 320});
    Swimmer& rival_ = pool_.add<Swimmer>(Swimmer::Who::Rival, Vec2{560, 320});
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    FailPopup& failPopup_;
    TimerBadge& timer_;
    Sprite& button_;
};

}  // namespace brambleden
