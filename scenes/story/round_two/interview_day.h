// The second day, seen from the garden: it dawns, the heroine leaves for her interview, and she
// comes home to bed.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"
#include "scenes/story/night.h"

namespace brambleden {

// The scene reference belongs to the base class, so it is bound before these members use it. They
// join the scene in the order in which they are declared, and the constructor body sets the veil
// going once they are all there.
class InterviewMorning : public SceneLeg {
public:
    explicit InterviewMorning(SceneFrame& scene);

private:
    void announceInterview();

    LeavingHome home_{scene_};
    Night night_{scene_};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2});
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 01");
};

class OffToInterview : public SceneLeg {
public:
    explicit OffToInterview(SceneFrame& scene);

    void leaveByNext() override { FadeReplace(SceneId::Interview, kNextFade); }

private:
    // The album's idle is both her waiting pose and the second half of the gait, so she still
    // holds it when she stops.
    LeavingHome home_{scene_,
                      {.waiting = "Idle_eb_album", .gait = {"Walk_album", "Idle_eb_album"}}};
};

class BackFromInterview : public SceneLeg {
public:
    explicit BackFromInterview(SceneFrame& scene);

private:
    void sleep();
    void endStage();

    ComingHome home_{scene_};
    // Starting later leaves the night to sleep(), which makes it fall once she is home.
    Night night_{scene_, Night::Starts::Later};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2});
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 02");
};

}  // namespace brambleden
