// The tear-off calendar that pops up over the veil and turns to the next day.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

struct NewDay {
    enum class Cue { AsTheSheetLifts, WhenThePageRests };

    std::string text;
    std::string clip;
    Cue cue = Cue::AsTheSheetLifts;
    double frameTime = 0.5;
};

class DayCalendar : public Sprite {
public:
    explicit DayCalendar(const std::string& day);

    // A term for the veil's script, four seconds long: the calendar pops up, flips once and goes.
    Action turnTo(const NewDay& day);
    // The same with a flip for each day, `apart` seconds each.
    Action turnThrough(const std::vector<NewDay>& days, double apart);

private:
    void flip(const NewDay& day);

    Label& day_;
    Sprite& sheet_;
};

}  // namespace brambleden
