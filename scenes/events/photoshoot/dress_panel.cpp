#include "scenes/events/photoshoot/dress_panel.h"

#include "scenes/dressup/item_list.h"
#include "scenes/dressup/own_things.h"

namespace brambleden {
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

    addShelf(kRampDresses, "DressPnlBtn12.png", 324);
    addShelf(kRampSandals, "DressPnlBtn16.png", 444);
}

void DressPanel::addShelf(int category, const char* buttonPicture, double buttonX) {
    const auto onItem = [=, this](int item) {
        scrollBtnEvent([&] { manageSlot(category, item); });
    };
    ItemList& list = panel_.add<ItemList>(kRampWardrobe, category, Listing::OwnedItemList, onItem);
    list.turnItems(-90);
    for (const auto& tile : list.content().children()) tile->setScale(kTileScale);
    // A list too short to scroll lets taps beside its items through to the category buttons.
    list.setTouchEnabled(list.content().size().height > list.size().height);

    Button& button = scene_.add<Button>(buttonPicture);
    button.setPosition(lowered(buttonX));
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
    panel_.run(
        sequence(backOut(moveTo(kSlideTime, raised(384))), call([&list] { list.glideToTop(); })));
}

void DressPanel::close() {
    panel_.run(backIn(moveTo(kSlideTime, lowered(384))));
    restHalfASecond();
}

void DressPanel::restHalfASecond() {
    scene_.TouchLock = true;
    scene_.AllTouchSetAfter(kSlideTime);
}

void DressPanel::manageSlot(int category, int item) {
    tryOnOwned(scene_, heroine_, category, item);
}

}  // namespace brambleden
