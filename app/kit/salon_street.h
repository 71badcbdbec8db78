// The street in front of the salon, where every visit begins and ends. Each call builds the place.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

// She walks up to the door, seen from behind, and the salon's first leg follows.
void walkIntoSalon(SceneFrame& scene, SceneId salon);
// She walks towards us and on out of sight. `then` is called when her footsteps stop.
void walkOutOfSalon(SceneFrame& scene, Callback then);

}  // namespace brambleden
