/*
 * Keeps the wardrobe drawer below the screen and slides it up with one category's list showing.
 * The category buttons belong to the scene, while the lists and the close button are children of
 * the drawer and travel with it. Taps on buttons and tiles pass through scrollBtnEvent, which
 * drops them while the scene is locked or the owner's condition fails. Opening and closing set
 * that lock themselves for the length of the slide.
 */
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

// Raised, the drawer lies over the category buttons: whatever lands on it, between its tiles too,
// is the drawer's, and the player closes it to change category.
class Drawer : public Sprite {
public:
    explicit Drawer(const std::string& picture) : Sprite(picture) { listen(); }

protected:
    TouchReply onTouchBegan(const Touch& touch) override {
        return isTouchableAt(touch.location) ? TouchReply::Swallow : TouchReply::Ignore;
    }
};

// The drawer's picture is turned by 90 degrees to lie flat, which is why addShelf turns the items
// back by -90.
Sprite& addDrawer(Node& scene) {
    Sprite& drawer = scene.add<Drawer>(kRampWardrobe.panel);
    drawer.setPosition(lowered(384));
    drawer.setZ(1);
    drawer.setRotation(90);
    return drawer;
}

}  // namespace

// The drawer is made in the initialiser list because the close button and the shelves are added to
// it.
DressPanel::DressPanel(SceneFrame& scene, Figure& heroine, std::function<bool()> answers)
    : scene_(scene), heroine_(heroine), answers_(std::move(answers)), panel_(addDrawer(scene)) {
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

    Button& button = scene_.add<Button>(buttonPicture);
    button.setPosition(lowered(buttonX));
    // The list is captured by reference; it is a child of the drawer, as the button is of the
    // scene. The category's own list is thereby bound to its button.
    button.onTap([this, &list] { scrollBtnEvent([&] { openList(list); }); });
    shelves_.push_back({button, list});
}

void DressPanel::raiseButtons() {
    for (const Shelf& shelf : shelves_) {
        // Only the height changes: the button at x = 324 rises at 324.
        const Vec2 place = raised(shelf.button.position().x);
        shelf.button.run(sequence(wait(0.25), backOut(moveTo(0.25, place))));
    }
}

void DressPanel::scrollBtnEvent(const Callback& answer) {
    // A refused tap makes no sound and has no effect.
    if (scene_.TouchLock || !answers_()) return;
    playSound(kTapSound);
    answer();
}

void DressPanel::openList(ItemList& list) {
    // The lists share one drawer, so the one opened before must be hidden first.
    for (const Shelf& shelf : shelves_) shelf.list.setVisible(false);
    list.open();
    restHalfASecond();
    // The list glides to its top only after the drawer has arrived, so the player sees it move.
    panel_.run(
        sequence(backOut(moveTo(kSlideTime, raised(384))), call([&list] { list.glideToTop(); })));
}

void DressPanel::close() {
    panel_.run(backIn(moveTo(kSlideTime, lowered(384))));
    restHalfASecond();
}

void DressPanel::restHalfASecond() {
    // Locks at once, then hands AllTouchSetAfter the same 0.5 seconds that the slide takes, so
    // that a second tap can't start another slide against the first.
    scene_.TouchLock = true;
    scene_.AllTouchSetAfter(kSlideTime);
}

void DressPanel::manageSlot(int category, int item) {
    tryOnOwned(scene_, heroine_, category, item);
}

}  // namespace brambleden
