// The night passes, the calendar turns to the second day, and the heroine sets off for the salon.
#pragma once

#include "app/kit/black_veil.h"
#include "scenes/story/day_calendar.h"
#include "scenes/story/door_walk.h"
#include "scenes/story/night.h"

namespace brambleden {

class SalonMorning : public SceneLeg {
public:
    explicit SalonMorning(SceneFrame& scene);

private:
    LeavingHome home_{scene_};
    Night night_{scene_};
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    DayCalendar& calendar_ = scene_.add<DayCalendar>("Day 01");
};

}  // namespace brambleden
