// The round map: a tall picture to scroll through, on which the player picks a round.
#pragma once

#include "app/kit/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace brambleden {

class LevelScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::holding<LevelScreen>("LevelScreen");
    }

    LevelScreen();

private:
    void addLandscape();
    void addClouds();
    void addRounds();
    void addHud();

    // Gives a button its answer, which it makes only while the map is unlocked.
    void scrollBtnEvent(Button& button, Callback answer);
    void AllTouchSet() { TouchLock = false; }
    void enterRound(int round, const Button& place);
    void goHome();

    ScrollView& map_;
    bool TouchLock = true;
};

}  // namespace brambleden
