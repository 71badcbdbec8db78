#include "scenes/scene_table.h"

// The way in
#include "app/ad_popup.h"
#include "scenes/navigation/level_screen.h"
#include "scenes/navigation/loading_screen.h"
#include "scenes/navigation/main_screen.h"

// Makeovers

// Dress-up rooms

// Shows

// Events

// Stories

namespace brambleden {

SceneTable sceneTable() {
    static constexpr SceneEntry kScenes[] = {
        // The way in
        {SceneId::LoadingScreen, "LoadingScreen", LoadingScreen::createScene},
        {SceneId::MainScreen, "MainScreen", MainScreen::createScene},
        {SceneId::LevelScreen, "LevelScreen", LevelScreen::createScene},
        {SceneId::Ad_Popup, "Ad_Popup", Ad_Popup::createScene},

        // Makeovers

        // Dress-up rooms

        // Shows

        // Events

        // Stories
    };
    return kScenes;
}

}  // namespace brambleden
