// The photo shoots' wardrobe: a drawer of the ramp dresses and sandals that the player owns. It
// changes only what she wears in the photos.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

class ItemList;

class DressPanel {
public:
    // It waits below the screen. It takes taps while the scene is unlocked and `answers` holds.
    DressPanel(SceneFrame& scene, Figure& heroine, std::function<bool()> answers);

    void raiseButtons();

private:
    struct Shelf {
        Node& button;
        ItemList& list;
    };

    void addShelf(int category, const char* buttonPicture, double buttonX);
    void scrollBtnEvent(const Callback& answer);
    void openList(ItemList& list);
    void close();
    void restHalfASecond();
    void manageSlot(int category, int item);

    SceneFrame& scene_;
    Figure& heroine_;
    std::function<bool()> answers_;
    Sprite& panel_;
    std::vector<Shelf> shelves_;
};

}  // namespace brambleden
