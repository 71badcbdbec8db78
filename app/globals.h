// What the scenes share during one run of the game. None of it is saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace brambleden {

// The volume of every sound: 1, or 0 while the title screen's toggle is off.
extern float MUSIC;
// Whether the more-games buttons are shown.
extern bool IS_MORE;

// The round chosen on the map; 0 until one is.
extern int LEVEL_NO;
// The leg that the next scene with legs builds.
extern int RSCENENO;
// Which of its two dress-up rooms the makeup studio leads to.
extern int MakeUpRedir;
// The rival, 2 or 3, who came second in the last dance that was won.
extern int OTHERGIRL;
// The number of the last stage photo.
extern int SNAP;
// 1 when the last dress put on in the theme round fits the theme.
extern int SelDressCode;

// The item chosen for each wardrobe category and each makeup tool, counted from 1; 0 is none.
extern std::array<int, 8> DRESS_SEL;
extern std::array<int, 8> MAKEUP_SEL;
// The makeup items that a rewarded video has unlocked.
extern std::array<std::uint8_t, 150> VID_CHECK;
// The first and the last name, as chosen in this run.
extern std::array<std::string, 3> CharName;

// The view's size in pixels at launch. The leave dialog changes WinSize to design units.
extern Size WinSize;
extern Size ResolutionSize;
extern float Device_Resosultion_Height;
// The tall-screen layout, and how far it moves the HUD outwards in landscape and in portrait.
extern bool iPhone5;
extern int BtnPosI5;
extern int ToolPosI5;

// Puts them all back as they are when the library is loaded, for another run in the same process.
void resetGlobals();

}  // namespace brambleden
