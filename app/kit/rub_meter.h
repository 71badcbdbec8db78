// The ring that closes as a task goes on.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

// It waits off screen, empty.
class RubMeter : public Sprite {
public:
    RubMeter();

    double percentage() const { return ring_.percentage(); }
    void setPercentage(double percentage) { ring_.setPercentage(percentage); }
    void advance(double percent) { setPercentage(percentage() + percent); }

    // Slides in, empty again.
    void enter(Vec2 place, double delay, Side from = Side::Left);
    void leave(double delay, Side to = Side::Left);

private:
    Progress& ring_;
};

}  // namespace brambleden
