// The table of all scenes. It is the only place that knows every one of them.
#pragma once

#include "app/scene_id.h"

namespace brambleden {

SceneTable sceneTable();

}  // namespace brambleden
