// Standing and walking on a stage, where no footsteps are heard.
#pragma once

#include "app/kit/walk.h"

namespace brambleden {

inline constexpr char kStanding[] = "Idle_eb";
inline constexpr char kWalking[] = "Walk";

// It is for the show to dress her.
inline Figure& addPerformer(Node& stage, const std::string& name, Spot spot,
                            const char* animation = kStanding) {
    return Gen.GetSkeletonAnimation(stage, spot.scale, name, spot.position, animation);
}

// She comes to that z, walks the route, stands, and `then` is called.
inline void parade(Figure& girl, int z, const Action& route, Callback then = {}) {
    girl.setZ(z);
    girl.play(kWalking);
    girl.run(sequence(route, call([&girl] { girl.play(kStanding); }), call(std::move(then))));
}

}  // namespace brambleden
