// The first day of round two begins with yoga: out of the house at dawn, and home again.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"
#include "scenes/story/night.h"
#include "scenes/story/round_two/postbox.h"

namespace brambleden {

// The calendar opens on Day 00 so that the constructor has a page to turn to Day 01. The walk
// needs no start in the constructor, as the veil's callback sets it off through setOff().
class YogaMorning : public SceneLeg {
public:
    explicit YogaMorning(SceneFrame& scene);

private:
    void setOff();

    LeavingHome home_{
        scene_,
        {.figure = kYogaGirl, .waiting = "Idle_eb_mat", .gait = {"Walk_mat", "Idle_eb_mat"}}};
    Postbox& postbox_ = scene_.add<Postbox>();
    Night night_{scene_};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2, .fontSize = 60, .textY = 250});
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 00");
};

// This leg needs no night, veil or calendar: it leaves for stage 2 half a second after her walk
// home, without a notice.
class BackFromYoga : public SceneLeg {
public:
    explicit BackFromYoga(SceneFrame& scene);

private:
    ComingHome home_{
        scene_, {.waiting = "Idle_yoga", .gait = {"Walk_yoga", "Idle_yoga"}, .start = {380, -100}}};
    Postbox& postbox_ = scene_.add<Postbox>();
};

}  // namespace brambleden
