// The day of the contest dawns, and the heroine leaves the house with her bag.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"
#include "scenes/story/night.h"

namespace brambleden {

class ContestMorning : public SceneLeg {
public:
    explicit ContestMorning(SceneFrame& scene);

private:
    void setOff();

    LeavingHome home_{scene_, {.waiting = "Idle_bag", .gait = {"Walk_bag", "Idle_eb_bag"}}};
    Night night_{scene_};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2, .fontSize = 60, .textY = 280});
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 02");
};

}  // namespace brambleden
