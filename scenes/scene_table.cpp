/*
 * Binds each scene id to a name and a factory, so that code holding only a SceneId can get at a
 * scene without including its header. The factories are stored and not called here, so asking for
 * the table builds no scene. A new scene needs its header among the includes and one row in the
 * table, and its class must offer a static createScene() of the same type as the others.
 */
#include "scenes/scene_table.h"

// The way in
#include "app/ad_popup.h"
#include "scenes/navigation/level_screen.h"
#include "scenes/navigation/loading_screen.h"
#include "scenes/navigation/main_screen.h"

// Makeovers
#include "scenes/makeover/makeup.h"
#include "scenes/makeover/spa_view.h"

// Dress-up rooms
#include "scenes/dressup/cabin_rooms.h"
#include "scenes/dressup/dressing_rooms.h"
#include "scenes/dressup/theme_room.h"

// Shows
#include "scenes/shows/dance_view.h"
#include "scenes/shows/dance_view2.h"
#include "scenes/shows/ramp_walk.h"
#include "scenes/shows/ramp_walk2.h"
#include "scenes/shows/ramp_walk22.h"

// Events
#include "scenes/events/beach_entry.h"
#include "scenes/events/interview.h"
#include "scenes/events/judge_view.h"
#include "scenes/events/photoshoot/photoshoot.h"
#include "scenes/events/swimming_view.h"
#include "scenes/events/yoga_view.h"

// Stories
#include "scenes/story/round_one/r1_story1.h"
#include "scenes/story/round_one/r1_story2.h"
#include "scenes/story/round_two/r2_story1.h"

namespace brambleden {

SceneTable sceneTable() {
    // Static storage keeps the entries alive after the call returns, for callers that still refer
    // to them, and constexpr fixes them at compile time, so the table does not depend on start-up
    // order. In each row the id, the quoted name and the class are spelled alike. Keep it so: the
    // factories share one type, so a row with the wrong class would still compile and open the
    // wrong scene.
    static constexpr SceneEntry kScenes[] = {
        // The way in
        {SceneId::LoadingScreen, "LoadingScreen", LoadingScreen::createScene},
        {SceneId::MainScreen, "MainScreen", MainScreen::createScene},
        {SceneId::LevelScreen, "LevelScreen", LevelScreen::createScene},
        {SceneId::Ad_Popup, "Ad_Popup", Ad_Popup::createScene},

        // Makeovers
        {SceneId::Makeup, "Makeup", Makeup::createScene},
        {SceneId::Makeup2, "Makeup2", Makeup2::createScene},
        {SceneId::SpaView, "SpaView", SpaView::createScene},
        {SceneId::SpaView2, "SpaView2", SpaView2::createScene},

        // Dress-up rooms
        {SceneId::DressUpD, "DressUpD", DressUpD::createScene},
        {SceneId::DressUpR, "DressUpR", DressUpR::createScene},
        {SceneId::DressUpD2, "DressUpD2", DressUpD2::createScene},
        {SceneId::DressUpR2, "DressUpR2", DressUpR2::createScene},
        {SceneId::DressUpR22, "DressUpR22", DressUpR22::createScene},

        // Shows
        {SceneId::DanceView, "DanceView", DanceView::createScene},
        {SceneId::DanceView2, "DanceView2", DanceView2::createScene},
        {SceneId::RampWalk, "RampWalk", RampWalk::createScene},
        {SceneId::RampWalk2, "RampWalk2", RampWalk2::createScene},
        {SceneId::RampWalk22, "RampWalk22", RampWalk22::createScene},

        // Events
        {SceneId::Interview, "Interview", Interview::createScene},
        {SceneId::JudgeView, "JudgeView", JudgeView::createScene},
        {SceneId::Photoshoot, "Photoshoot", Photoshoot::createScene},
        {SceneId::Photoshoot2, "Photoshoot2", Photoshoot2::createScene},
        {SceneId::YogaView, "YogaView", YogaView::createScene},
        {SceneId::BeachEntry, "BeachEntry", BeachEntry::createScene},
        {SceneId::SwimmingView, "SwimmingView", SwimmingView::createScene},

        // Stories
        {SceneId::R1Story1, "R1Story1", R1Story1::createScene},
        {SceneId::R1Story2, "R1Story2", R1Story2::createScene},
        {SceneId::R2Story1, "R2Story1", R2Story1::createScene},
    };
    // The array converts to SceneTable as a whole; no count is kept by hand, and a new row needs
    // no change here.
    return kScenes;
}

}  // namespace brambleden
