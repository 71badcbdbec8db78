/*
 * Lists a category's items, all or only the bought ones, and stacks a button for each in a
 * scrolling column. A tap reports the item's number, and locks are kept by that number too, so
 * neither depends on the place in the list.
 */
#include "scenes/dressup/item_list.h"

#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr double kPitch = 180;

std::vector<ShopItem> listed(const ShopCategory& category, Listing listing) {
    std::vector<ShopItem> items;
    for (int number = 1; number <= category.itemCount(); ++number) {
        const ShopItem item = category.item(number);
        if (listing == Listing::AllItems || isBought(item)) items.push_back(item);
    }
    return items;
}

}  // namespace

ItemList::ItemList(const WardrobeStyle& style, int category, Listing listing,
                   const ItemHandler& onItem)
    : ItemList(style, listed(shopCategory(style.tab, category), listing), onItem) {}

// The content is as high as its items need: 15 items make 2700, with the first centred at 2610 and
// the last at 90. With nothing to list the height is zero and no button is made.
ItemList::ItemList(const WardrobeStyle& style, const std::vector<ShopItem>& items,
                   const ItemHandler& onItem)
    : ScrollView(style.window.size(), {style.window.width, kPitch * std::ssize(items)}) {
    setPosition({style.window.x, style.window.y});
    setVisible(false);

    Vec2 place{style.window.width / 2, content().size().height - kPitch / 2};
    for (const ShopItem& item : items) {
        Button& button = content().add<Button>(format(style.itemPattern, item.category, item.item));
        button.setPosition(place);
        // The handler is captured by copy, since the reference may not outlive the constructor.
        button.onTap([onItem, number = item.item] { onItem(number); });
        // Only items unbought at this moment get an entry in locks_, and unlock() throws
        // std::out_of_range for others.
        if (!isBought(item))
            locks_[item.item] = &Gen.GetSprite(button, 1, style.lock, button.centre());
        place.y -= kPitch;
    }
}

void ItemList::open() {
    setVisible(true);
    jumpTo(Edge::Bottom);
}

void ItemList::turnItems(double degrees) {
    for (const auto& button : content().children()) button->setRotation(degrees);
}

}  // namespace brambleden
