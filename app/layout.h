// The few places on the screen that every scene shares.
#pragma once

#include "app/globals.h"

namespace brambleden {

// Where a node waits until it is shown.
inline constexpr Vec2 OffscreenPos{100000, 100000};

inline bool isLandscape() {
    return WinSize.width > WinSize.height;
}

inline Vec2 designCentre() {
    return isLandscape() ? Vec2{512, 384} : Vec2{384, 512};
}

// On a tall screen, things at the top move up and things at the bottom move down.
inline Vec2 nearTop(double x, double y) {
    return {x, y + ToolPosI5};
}

inline Vec2 nearBottom(double x, double y) {
    return {x, y - ToolPosI5};
}

}  // namespace brambleden
