// The days fly by, and the heroine carries her bag out to the car that takes her to the show.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"

namespace brambleden {

class BeachMorning : public SceneLeg {
public:
    explicit BeachMorning(SceneFrame& scene);

private:
    void setOff();

    LeavingHome home_;
    Sprite& car_ = Gen.GetSprite(scene_, 1, "CmnCarMain.png", {-50, 255});
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2, .fontSize = 60, .textY = 250});
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 04");
};

}  // namespace brambleden
