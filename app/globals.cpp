/*
 * Defines the shared variables without values and sets them all in resetGlobals(), so that loading
 * and a later reset give the same start. A variable added here needs its line there too.
 */
#include "app/globals.h"

namespace brambleden {

float MUSIC;
bool IS_MORE;
int LEVEL_NO;
int RSCENENO;
int MakeUpRedir;
int OTHERGIRL;
int SNAP;
int SelDressCode;
std::array<int, 8> DRESS_SEL;
std::array<int, 8> MAKEUP_SEL;
std::array<std::uint8_t, 150> VID_CHECK;
std::array<std::string, 3> CharName;
Size WinSize;
Size ResolutionSize;
float Device_Resosultion_Height;
bool iPhone5;
int BtnPosI5;
int ToolPosI5;

void resetGlobals() {
    MUSIC = 1;
    IS_MORE = true;
    LEVEL_NO = 0;
    RSCENENO = 1;
    MakeUpRedir = 1;
    OTHERGIRL = 2;
    SNAP = 0;
    SelDressCode = 0;
    DRESS_SEL = {};
    MAKEUP_SEL = {};
    VID_CHECK = {};
    CharName = {};
    WinSize = {};
    ResolutionSize = {};
    Device_Resosultion_Height = 0;
    iPhone5 = false;
    BtnPosI5 = 0;
    ToolPosI5 = 0;
}

namespace {

// Stands below the variables because initialisation within a file runs from top to bottom: the
// strings must exist before they are assigned.
[[maybe_unused]] const bool kSetAtLoad = (resetGlobals(), true);

}  // namespace

}  // namespace brambleden
