// The studio's two panels: the five tools at the side, and the chosen tool's items at the bottom.
#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/makeover/studio_face.h"

namespace brambleden {

// Whether the item still waits for its rewarded video. The first two of each tool never do.
bool VideoLock(MakeupItem item);

class MakeupPanels {
public:
    class Listener {
    public:
        virtual void toolTapped(MakeupTool tool) = 0;
        virtual void itemTapped(MakeupItem item) = 0;

    protected:
        ~Listener() = default;
    };

    // The tools wait beside the screen, and no items are shown.
    MakeupPanels(Node& scene, Listener& listener);

    void bringIn();
    void takeAway();
    // The items roll by from the last to the first, so that the player sees there are more.
    void showItems(MakeupTool tool);
    // For the rest of the run.
    void unlock(MakeupItem item);
    void setEnabled(bool enabled);

private:
    struct Strip {
        ScrollView* view;
        std::array<Sprite*, kItemsPerTool> badges;
    };

    Strip addStrip(MakeupTool tool, Listener& listener);
    Strip& stripOf(MakeupTool tool) { return strips_[static_cast<int>(tool) - 1]; }
    void hideItems();

    Sprite& itemPanel_;
    Sprite& toolPanel_;
    std::array<Strip, kMakeupTools> strips_{};
};

}  // namespace brambleden
