// The shop's goods as the player browses them: a page of category cards for each tab, and a list
// of priced items behind each card.
#pragma once

#include "engine/graph/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dressup/catalogue.h"

namespace brambleden {

struct ShelfLayout {
    Vec2 corner;  // of the pages and the lists, in the popup
    int leftTab;
    double headerY;
    double fifteenItemsWidth;
};

class ShopShelves {
public:
    struct Ware {
        ShopItem item;
        Button& button;
        Label& price;
    };
    using CardHandler = std::function<void(ScrollView& list)>;
    using WareHandler = std::function<void(const Ware&)>;

    ShopShelves(Node& popup, const ShelfLayout& layout, CardHandler onCard, WareHandler onWare);

    ScrollView& pages() const { return pages_; }

    void showCards();
    // In place of the cards; it glides in from its far end.
    void showList(ScrollView& list);

    void setCardsTouchable(bool touchable);
    void setListsTouchable(bool touchable);
    void setWaresTouchable(bool touchable);

private:
    Sprite& addPage(int tab);
    void addCategory(Node& popup, Node& page, const ShopCategory& category);
    void addWare(ScrollView& list, ShopItem item);
    void showOnly(const ScrollView* openList);

    ShelfLayout layout_;
    CardHandler onCard_;
    WareHandler onWare_;
    ScrollView& pages_;
    std::vector<Button*> cards_;
    std::vector<ScrollView*> lists_;
    std::vector<Button*> wares_;
};

}  // namespace brambleden
