// The leave dialog, which the back key and the level button open over any playable scene.
#pragma once

#include "app/kit/screen.h"
#include "engine/graph/sprite.h"

namespace brambleden {

class Ad_Popup : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Ad_Popup>("Ad_Popup"); }

    Ad_Popup();

private:
    void pressedAt(Vec2 point) override;
    void backKey() override;

    // The dialog takes one answer; this is true for the first only.
    bool takeAnswer();
    void showMoreGames();
    void leave();
    void stay();

    Sprite& background_;
    Sprite& yes_;
    Sprite& no_;
    Sprite& moreGames_;
};

}  // namespace brambleden
