// The places and the idle motion of the HUD's buttons, which the round map shares with the scenes.
#pragma once

#include "engine/actions/action.h"
#include "engine/geometry.h"

namespace brambleden {

inline constexpr char kLevelButton[] = "UI_Level.png";
inline constexpr char kMoreGamesButton[] = "UI_MoreGames.png";
inline constexpr char kNextButton[] = "UI_Next.png";

Vec2 levelButtonPlace();
// Off screen while IS_MORE is false.
Vec2 moreGamesButtonPlace();
Vec2 nextButtonPlace();

Action moreGamesHop();

}  // namespace brambleden
