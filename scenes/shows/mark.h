// A girl's place on a stage. The further back it is, the smaller she is there.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

struct Mark {
    Vec2 place;
    double scale;
};

inline constexpr char kStanding[] = "Idle_eb";
inline constexpr char kWalking[] = "Walk";

inline Figure& addGirl(Node& stage, const std::string& name, Mark mark,
                       const char* animation = kStanding) {
    return Gen.GetSkeletonAnimation(stage, mark.scale, name, mark.place, animation);
}

inline Action glideTo(double seconds, Mark mark) {
    return together(moveTo(seconds, mark.place), scaleTo(seconds, mark.scale));
}

// She comes to that z, walks the route, stands, and `then` is called.
inline void walk(Figure& girl, int z, const Action& route, Callback then = {}) {
    girl.setZ(z);
    girl.play(kWalking);
    girl.run(sequence(route, call([&girl] { girl.play(kStanding); }), call(std::move(then))));
}

}  // namespace brambleden
