// The wardrobe beside the heroine: category buttons along the bottom, and a panel that lists the
// items of the category last tapped.
#pragma once

#include "app/kit/scene_frame.h"
#include "scenes/dressup/item_list.h"

namespace brambleden {

struct CategoryButton {
    int category;
    const char* picture;
    double x;
};

struct WardrobeLayout {
    WardrobeStyle style;
    std::span<const CategoryButton> buttons;
    Listing listing = Listing::AllItems;
};

class WardrobePanel {
public:
    struct Handlers {
        // Asked, besides the scene's touch lock, before any tap counts.
        std::function<bool()> answers;
        std::function<void(ShopItem)> onItem;
    };

    // The panel starts in view and the buttons below the screen.
    WardrobePanel(SceneFrame& scene, const WardrobeLayout& layout, Handlers handlers);

    Sprite& panel() const { return panel_; }
    void raiseButtons();
    // The buttons sink and the panel slides away.
    void leave();
    void unlock(ShopItem item);

private:
    void scrollBtnEvent(const Callback& answer);
    void openList(int category);

    SceneFrame& scene_;
    Handlers handlers_;
    Sprite& panel_;
    std::vector<Button*> buttons_;
    std::map<int, ItemList*> lists_;
};

}  // namespace brambleden
