/*
 * Builds everything for browsing the shop once, in the constructor: a scroll view two pages wide
 * for the cards, and at the same corner a separate list for each category. Afterwards, moving
 * between cards and goods only switches visibility and touch, through showOnly(). A tap changes
 * nothing here by itself: it goes to one of the two handlers, and the owner decides whether
 * showList() follows. The nodes hang in the popup's tree, and the vectors just point to them.
 */
#include "scenes/dressup/shop_shelves.h"

#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr Size kPage{617, 715};
constexpr Size kList{617, 540};
// The middle of the dark band at the foot of a box, on which its name or price is written.
constexpr double kBandY = 21;

Button& addBox(Node& parent, Vec2 position, const std::string& icon) {
    Button& box = parent.add<Button>("TabPopBox1.png", "TabPopBox2.png");
    box.setPosition(position);
    Gen.GetSprite(box, 1, icon, box.centre());
    return box;
}

// Cards stand in rows of three.
Vec2 cardPlace(int category) {
    // Category 5 gets column (5 - 1) % 3 = 1, so x = 350, and the lower row at y = 180. A seventh
    // category would land on top of the fourth.
    return {150 + 200 * ((category - 1) % 3), category <= 3 ? 450 : 180};
}

// Items stand in columns of two.
Vec2 warePlace(int item) {
    // The integer division pairs the items: 3 and 4 both give 1 and so share x = 305, the odd one
    // above the even one.
    return {110 + 195 * ((item - 1) / 2), item % 2 == 1 ? 404 : 134};
}

// The width has to follow warePlace(): ten items fill five columns, the last centred at 110 + 195
// * 4 = 890, so 1000 leaves the same margin of 110 on both sides. The default has room for nine
// columns, or 18 items, the last centred at 1670.
double listWidth(const ShopCategory& category, const ShelfLayout& layout) {
    switch (category.itemCount()) {
        case 4: return 200;
        case 10: return 1000;
        case 15: return layout.fifteenItemsWidth;
        default: return 1800;
    }
}

}  // namespace

ShopShelves::ShopShelves(Node& popup, const ShelfLayout& layout, CardHandler onCard,
                         WareHandler onWare)
    : layout_(layout),
      onCard_(std::move(onCard)),
      onWare_(std::move(onWare)),
      pages_(popup.add<ScrollView>(kPage, Size{2 * kPage.width, kPage.height})) {
    pages_.setPosition(layout_.corner);
    for (const int tab : {kRampTab, kDanceTab}) {
        Sprite& page = addPage(tab);
        for (const ShopCategory& category : ShopCatalogue()) {
            if (category.tab == tab) addCategory(popup, page, category);
        }
    }
    showCards();
}

Sprite& ShopShelves::addPage(int tab) {
    const double x = kPage.width * (tab == layout_.leftTab ? 0.5 : 1.5);
    Sprite& page = Gen.GetSprite(pages_.content(), 1, "TabPopB.png", {x, 390});
    Sprite& header = Gen.GetSprite(page, 1, "TabPopTopName.png", {345, layout_.headerY});
    Gen.createLabel(header, tabName(tab), kHandFont, header.centre(), 35, kWhite);
    return page;
}

void ShopShelves::addCategory(Node& popup, Node& page, const ShopCategory& category) {
    const Vec2 heading{90 + 100 * (category.number - 1), 660};
    Gen.createLabel(page, category.name, kHandFont, heading, 20, kBlack, 1).setBold();

    ScrollView& list =
        popup.add<ScrollView>(kList, Size{listWidth(category, layout_), kList.height});
    list.setPosition(layout_.corner);
    lists_.push_back(&list);
    for (int item = 1; item <= category.itemCount(); ++item) addWare(list, category.item(item));

    Button& card = addBox(page, cardPlace(category.number),
                          format("TabPopItem%i%i.png", category.tab, category.number));
    Gen.createLabel(card, category.name, kHandFont, {90, kBandY}, 28, kWhite, 1).setBold();
    // Holds this and the list by address, so the shelves must stay where they were built.
    card.onTap([this, &list] { onCard_(list); });
    cards_.push_back(&card);
}

void ShopShelves::addWare(ScrollView& list, ShopItem item) {
    Button& button = addBox(list.content(), warePlace(item.item),
                            format("TabPopItem%i%iP%i.png", item.tab, item.category, item.item));
    Gen.GetSprite(button, 0.7, "TabPopBoxCoin.png", {25, kBandY});
    // Decided once, while the shop is built; a later purchase shows only if someone writes to
    // Ware::price.
    const std::string price = isBought(item) ? "Owned" : format("%i", priceOf(item));
    const Ware ware{item, button,
                    Gen.createLabel(button, price, kHandFont, {90, kBandY}, 28, kWhite, 1)};
    button.onTap([this, ware] { onWare_(ware); });
    wares_.push_back(&button);
}

void ShopShelves::showCards() {
    showOnly(nullptr);
}

void ShopShelves::showList(ScrollView& list) {
    showOnly(&list);
    // Without this jump a list opened before would glide from wherever the player had left it.
    list.jumpTo(ScrollView::Edge::Right);
    list.scrollTo(ScrollView::Edge::Left, 0.3);
}

// With nullptr no list matches, so all of them are hidden and the cards come back. Touch is
// switched along with visibility because the lists lie over one another and over the pages.
void ShopShelves::showOnly(const ScrollView* openList) {
    for (Button* card : cards_) card->setVisible(!openList);
    setCardsTouchable(!openList);
    for (ScrollView* list : lists_) {
        list->setVisible(list == openList);
        list->setTouchEnabled(list == openList);
    }
}

void ShopShelves::setCardsTouchable(bool touchable) {
    for (Button* card : cards_) card->setTouchEnabled(touchable);
}

// Reaches hidden lists as well, whereas showOnly() gives touch to the open one alone.
void ShopShelves::setListsTouchable(bool touchable) {
    for (ScrollView* list : lists_) list->setTouchEnabled(touchable);
}

void ShopShelves::setWaresTouchable(bool touchable) {
    for (Button* ware : wares_) ware->setTouchEnabled(touchable);
}

}  // namespace brambleden
