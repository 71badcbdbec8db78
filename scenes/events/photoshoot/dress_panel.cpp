#include "scenes/events/photoshoot/dress_panel.h"

#include "app/kit/coin_bar.h"
#include "app/look/look.h"
#include "scenes/dressup/item_list.h"

namespace brambleden {

struct DressPanel::Category {
    int lookType;
    int shopCategory;
    const char* button;
    double x;
    Vec2 burst;
};

namespace {

constexpr double kSlideTime = 0.5;
// An upright tile is taller than the lying panel's window.
constexpr double kTileScale = 0.85;

Vec2 lowered(double x) {
    return nearBottom(x, -175);
}

Vec2 raised(double x) {
    return nearBottom(x, 75);
}

}  // namespace

DressPanel::DressPanel(SceneFrame& scene, Figure& heroine, std::function<bool()> answers)
    : scene_(scene),
      heroine_(heroine),
      answers_(std::move(answers)),
      panel_(Gen.GetSprite(scene, 1, kRampWardrobe.panel, lowered(384), 1)) {
    panel_.setRotation(90);
    Button& closeButton = panel_.add<Button>("FrameClose.png");
    closeButton.setPosition({35, 635});
    closeButton.onTap([this] { scrollBtnEvent([&] { close(); }); });

    addShelf({1, 2, "DressPnlBtn12.png", 324, {390, 560}});
    addShelf({2, 6, "DressPnlBtn16.png", 444, {390, 195}});
}

void DressPanel::addShelf(const Category& category) {
    const auto onItem = [=, this](int item) {
        scrollBtnEvent([&] { manageSlot(category, item); });
    };
    ItemList& list =
        panel_.add<ItemList>(kRampWardrobe, category.shopCategory, Listing::OwnedItemList, onItem);
    list.turnItems(-90);
    for (const auto& tile : list.content().children()) tile->setScale(kTileScale);
    // A list too short to scroll lets taps beside its items through to the category buttons.
    list.setTouchEnabled(list.content().size().height > list.size().height);

    Button& button = scene_.add<Button>(category.button);
    button.setPosition(lowered(category.x));
    button.onTap([this, &list] { scrollBtnEvent([&] { openList(list); }); });
    shelves_.push_back({button, list});
}

void DressPanel::raiseButtons() {
    for (const Shelf& shelf : shelves_) {
        const Vec2 place = raised(shelf.button.position().x);
        shelf.button.run(sequence(wait(0.25), backOut(moveTo(0.25, place))));
    }
}

void DressPanel::scrollBtnEvent(const Callback& answer) {
    if (scene_.TouchLock || !answers_()) return;
    playSound(kTapSound);
    answer();
}

void DressPanel::openList(ItemList& list) {
    for (const Shelf& shelf : shelves_) shelf.list.setVisible(false);
    list.open();
    restHalfASecond();
    panel_.run(sequence(backOut(moveTo(kSlideTime, raised(384))),
                        call([&list] { list.glideToTop(); })));
}

void DressPanel::close() {
    panel_.run(backIn(moveTo(kSlideTime, lowered(384))));
    restHalfASecond();
}

void DressPanel::restHalfASecond() {
    scene_.TouchLock = true;
    scene_.AllTouchSetAfter(kSlideTime);
}

void DressPanel::manageSlot(const Category& category, int item) {
    if (takeRewardTurn(scene_)) Gen.PlayCompPar(scene_, category.burst);
    manageInterviewSlot(heroine_, category.lookType, item);
}

}  // namespace brambleden
