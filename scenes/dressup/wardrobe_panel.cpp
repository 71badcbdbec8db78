/*
 * Makes a button and an item list for each row of the layout, and files the lists by category
 * number. Taps on both pass through scrollBtnEvent(), which drops them while the scene is locked
 * or the owner does not answer. A counted button tap swaps the visible list; a counted item tap
 * goes on to the owner.
 */
#include "scenes/dressup/wardrobe_panel.h"

namespace brambleden {
namespace {

// Lifts the buttons from -175 to 75; leave() takes them down by the same amount, so it expects
// them to have been raised.
constexpr double kButtonRise = 250;

}  // namespace

WardrobePanel::WardrobePanel(SceneFrame& scene, const WardrobeLayout& layout, Handlers handlers)
    : scene_(scene),
      handlers_(std::move(handlers)),
      panel_(Gen.GetSprite(scene, 1, layout.style.panel, {670, 535})) {
    for (const CategoryButton& row : layout.buttons) {
        const int category = row.category;
        Button& button = scene_.add<Button>(row.picture);
        button.setPosition(nearBottom(row.x, -175));
        button.onTap([=, this] { scrollBtnEvent([&] { openList(category); }); });
        buttons_.push_back(&button);

        // The tab is copied because the layout is only borrowed for the constructor. The inner
        // lambda may capture by reference, since scrollBtnEvent() calls it before returning.
        const auto onItem = [this, tab = layout.style.tab, category](int item) {
            scrollBtnEvent([&] { handlers_.onItem({tab, category, item}); });
        };
        lists_[category] = &panel_.add<ItemList>(layout.style, category, layout.listing, onItem);
    }
}

void WardrobePanel::scrollBtnEvent(const Callback& answer) {
    if (scene_.TouchLock || !handlers_.answers()) return;
    playSound(kTapSound);
    answer();
}

void WardrobePanel::openList(int category) {
    for (const auto& entry : lists_) entry.second->setVisible(false);
    lists_.at(category)->open();
    lists_.at(category)->glideToTop();
    // Keeps further taps out while the list glides.
    scene_.TouchLock = true;
    scene_.AllTouchSetAfter(0.5);
}

void WardrobePanel::raiseButtons() {
    for (Button* button : buttons_)
        button->run(sequence(wait(0.5), backOut(moveBy(0.25, {0, kButtonRise}))));
}

void WardrobePanel::leave() {
    for (Button* button : buttons_) button->run(backIn(moveBy(0.25, {0, -kButtonRise})));
    panel_.run(slideOut(0.25, {300, 0}));
}

// The category must be one of the layout's, or at() throws.
void WardrobePanel::unlock(ShopItem item) {
    lists_.at(item.category)->unlock(item.item);
}

}  // namespace brambleden
