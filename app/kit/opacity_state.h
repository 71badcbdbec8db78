// The states that a button or a popup keeps in its opacity, where the eye can't tell them apart.
#pragma once

namespace brambleden::OpacityState {

inline constexpr int Ready = 255;     // a HUD button that may be tapped; a popup not yet revealed
inline constexpr int Pressed = 254;   // a HUD button whose press is under way, or that rests
inline constexpr int Open = 254;      // a popup, board or title button that accepts taps
inline constexpr int Answered = 253;  // one that takes no further tap
inline constexpr int Locked = 150;    // a locked round

}  // namespace brambleden::OpacityState
