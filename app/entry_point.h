// Where a host starts the game.
#pragma once

#include "app/scene_id.h"
#include "engine/engine.h"

namespace brambleden {

// Makes the application delegate, in place of any earlier one. Once its engine stands, the host
// calls didFinishLaunching() on it.
Application& startApplication(SceneTable scenes);

}  // namespace brambleden
