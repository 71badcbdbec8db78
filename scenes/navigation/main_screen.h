// The title screen: the heroine in a random look under the spotlights, and the way into the game.
#pragma once

#include "app/kit/screen.h"
#include "engine/graph/sprite.h"

namespace brambleden {

// Its buttons take taps once they have arrived; the back key quits the game.
class MainScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<MainScreen>("MainScreen"); }

    MainScreen();

private:
    Sprite& addStageAndTitle();
    Sprite& addHeroineAndPlayButton();
    void bringEverythingIn();

    void pressedAt(Vec2 point) override;
    void backKey() override;
    void play();
    void toggleSound();
    void showMoreGames();
    void tickleTitle();

    Sprite& title_;
    Sprite& play_;
    Sprite& moreGames_;
    Sprite& sound_;
};

}  // namespace brambleden
