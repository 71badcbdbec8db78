// The third day, seen from the garden: the heroine leaves for the salon, and comes home to bed.
#pragma once

#include "app/kit/black_veil.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"
#include "scenes/story/night.h"

namespace brambleden {

class OffToSalon : public SceneLeg {
public:
    explicit OffToSalon(SceneFrame& scene);

private:
    LeavingHome home_{scene_};
};

class BackFromSalon : public SceneLeg {
public:
    explicit BackFromSalon(SceneFrame& scene);

private:
    void sleep();

    ComingHome home_{scene_};
    Night night_{scene_, Night::Starts::Later};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 03");
};

}  // namespace brambleden
