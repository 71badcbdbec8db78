// One category's column of item buttons in a wardrobe panel.
#pragma once

#include <map>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dressup/catalogue.h"

namespace brambleden {

// The look of one tab's wardrobe.
struct WardrobeStyle {
    int tab;
    const char* panel;
    Rect window;              // the lists' place in the panel
    const char* itemPattern;  // takes the category and the item
    const char* lock;
};

inline constexpr WardrobeStyle kRampWardrobe{kRampTab,
                                             "DressPanel1.png",
                                             {60, 55, 145, 560},
                                             "DressPnlBtn1%i%i.png",
                                             "DressPenalBtn1Lock.png"};
inline constexpr WardrobeStyle kDanceWardrobe{kDanceTab,
                                              "DressPanel2.png",
                                              {65, 65, 145, 380},
                                              "DressPenalBtn2%i%i.png",
                                              "DressPenalBtn2Lock.png"};

enum class Listing {
    AllItems,       // those not yet bought carry a lock
    OwnedItemList,  // only what has been bought
};

// It is added to its panel, and starts hidden.
class ItemList : public ScrollView {
public:
    using ItemHandler = std::function<void(int item)>;

    ItemList(const WardrobeStyle& style, int category, Listing listing, const ItemHandler& onItem);

    // Shows the list at its bottom end, from where glideToTop() shows how long it is.
    void open();
    void glideToTop() { scrollTo(Edge::Top, 0.5); }
    void unlock(int item) { locks_.at(item)->setVisible(false); }
    // For a panel that lies on its side.
    void turnItems(double degrees);

private:
    ItemList(const WardrobeStyle& style, const std::vector<ShopItem>& items,
             const ItemHandler& onItem);

    std::map<int, Sprite*> locks_;
};

}  // namespace brambleden
