/*
 * Runs the shop popup through its cards, its item lists and a box that asks for confirmation. A
 * tap first has to pass TPscrollBtnEvent(), which asks the owner's rules and plays the sound. A
 * tap on a ware then ends in a remark, a refusal or the confirm box. chosen_ holds the ware in
 * question while the box is open, and awaitsAnswer_ tells whether Yes and No count yet. What can
 * be touched is switched by hand, so a new state must set shelves, pages and buttons to match.
 */
#include "scenes/dressup/shop_pop.h"

#include "app/kit/floating_text.h"
#include "app/kit/motions.h"
#include "app/sounds.h"
#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr ShelfLayout kRoomShelves{
    .corner = {39, 45}, .leftTab = kRampTab, .headerY = 608, .fifteenItemsWidth = 1600};
constexpr ShelfLayout kStoryShelves{
    .corner = {45, 39}, .leftTab = kDanceTab, .headerY = 610, .fifteenItemsWidth = 1800};

Label& addBalance(Node& popup) {
    Sprite& box = Gen.GetSprite(popup, 1, "TabPopCoin.png", {350, 725}, 2);
    Label& label = Gen.createLabel(box, "", kHandFont, {115, 25}, 35, kWhite, 1);
    label.setBold();
    return label;
}

// An owner that sets no rule allows the tap; calling an empty std::function would throw.
bool allows(const std::function<bool()>& rule) {
    return !rule || rule();
}

void remarkOn(const Node& button, Node& scene, const char* text) {
    floatText(scene, text, button.positionIn(scene), 0.5, 10);
}

}  // namespace

ShopPop::ShopPop(BlackVeil& veil, ShopKind kind, ShopOwner owner)
    : Sprite("TabPop.png"),
      veil_(veil),
      kind_(kind),
      owner_(std::move(owner)),
      balance_(addBalance(*this)),
      shelves_(
          *this, isInStory() ? kStoryShelves : kRoomShelves,
          [this](ScrollView& list) { openList(list); },
          [this](const ShopShelves::Ware& ware) { choose(ware); }),
      back_(addButton(*this, "TabPopBack.png", {75, 725}, [this] { backToCards(); })),
      close_(addButton(*this, "TabPopClose.png", {620, 725}, [this] { close(); })),
      confirmBox_(Gen.GetSprite(*this, 0, "TabPopBuy.png", centre(), 2)) {
    setPosition(designCentre());
    // Scale 0 is how the popup and its buttons are hidden; it grows in open().
    setScale(0);
    setZ(isInStory() ? 2 : 3);
    showBalance();
    back_.setScale(0);
    addButton(confirmBox_, "TabPopBuyYes.png", {116, 100}, [this] { confirm(); });
    addButton(confirmBox_, "TabPopBuyNo.png", {316, 100}, [this] { decline(); });

    // Only the story lets the player swipe between the two tabs, and only while the cards show.
    shelves_.pages().setTouchEnabled(isInStory());
    // The rooms have the ramp tab on the left, so the dance room's shop starts on the right. The
    // story has the dance on the left, so it starts on the ramp and open() can slide over.
    if (kind_ != ShopKind::RampRoom) shelves_.pages().jumpTo(ScrollView::Edge::Right);
}

Button& ShopPop::addButton(Node& parent, const char* picture, Vec2 position, Callback answer) {
    Button& button = parent.add<Button>(picture);
    button.setPosition(position);
    button.onTap(std::move(answer));
    return button;
}

void ShopPop::open() {
    // Read anew each time, as the coins may have changed while the shop was shut.
    showBalance();
    if (isInStory()) {
        // It grows on the ramp's page and slides over to the dance's, so that both are noticed.
        veil_.run(sequence(
            fadeIn(1), call([this] { shelves_.pages().scrollTo(ScrollView::Edge::Left, 0.5); })));
        // Half a second of waiting and half of growing end together with the veil's one-second
        // fade, after which the pages slide.
        run(sequence(wait(0.5), zoomIn(0.5)));
        return;
    }
    veil_.run(fadeIn(0.5));
    // Cards and wares answer only once the popup is fully grown, and the wares not while one is
    // still in question.
    run(sequence(zoomIn(0.5), call([this] {
                     shelves_.setCardsTouchable(true);
                     shelves_.setWaresTouchable(!chosen_);
                 })));
}

// The one gate for taps. A refused tap makes no sound and the caller must return at once; Yes has
// the sound of a purchase in place of the usual one.
bool ShopPop::TPscrollBtnEvent(Sender sender) const {
    if (sender == Sender::Card && !allows(owner_.cardsAnswer)) return false;
    if (sender == Sender::Ware && !allows(owner_.itemsAnswer)) return false;
    if ((sender == Sender::Yes || sender == Sender::No) && !awaitsAnswer_) return false;
    playSound(sender == Sender::Yes ? "ItemPurchase.mp3" : kTapSound);
    return true;
}

void ShopPop::openList(ScrollView& list) {
    if (!TPscrollBtnEvent(Sender::Card)) return;
    // With a list open the pages must stand still; backToCards() gives the swipe back to the
    // story.
    shelves_.pages().setTouchEnabled(false);
    shelves_.showList(list);
    back_.setScale(1);
}

void ShopPop::backToCards() {
    if (!TPscrollBtnEvent(Sender::Back)) return;
    shelves_.pages().setTouchEnabled(isInStory());
    shelves_.showCards();
    back_.setScale(0);
}

void ShopPop::choose(const ShopShelves::Ware& ware) {
    if (!TPscrollBtnEvent(Sender::Ware)) return;
    // Ownership is asked first, so an owned item is never called too dear.
    if (isBought(ware.item)) {
        remarkOn(ware.button, *parent(), "Item Owned");
    } else if (AffordRule(ware.item)) {
        askToConfirm(ware);
    } else {
        refuse(ware.button);
    }
}

void ShopPop::refuse(const Node& button) {
    // This sounds on top of the tap's own sound, which the gate has already played.
    playSound(kCoinSubSound);
    balance_.run(sequence(scaleTo(0.2, 1.2), scaleTo(0.3, 1)));
    remarkOn(button, *parent(), "Not Enough Coins");
}

void ShopPop::askToConfirm(const ShopShelves::Ware& ware) {
    chosen_.emplace(ware);
    setBrowsable(false);
    // Yes and No count only when the box has fully popped in. Until then the gate turns them away.
    confirmBox_.run(sequence(popIn(0.5), call([this] { awaitsAnswer_ = true; })));
}

void ShopPop::confirm() {
    if (!TPscrollBtnEvent(Sender::Yes)) return;
    // The order matters: the balance is shown after the purchase so that it reads the new total,
    // and chosen_ is used up to closeConfirmBox(), which empties it.
    buy(chosen_->item, priceOf(chosen_->item));
    showBalance();
    chosen_->price.setText("Owned");
    if (owner_.onBought) owner_.onBought(chosen_->item);
    closeConfirmBox();
}

void ShopPop::decline() {
    if (!TPscrollBtnEvent(Sender::No)) return;
    closeConfirmBox();
}

void ShopPop::closeConfirmBox() {
    // Cleared at once, not after the box has shrunk, so a second tap on Yes cannot buy again or
    // reach the emptied chosen_. Browsing comes back only when the box is gone.
    awaitsAnswer_ = false;
    chosen_.reset();
    confirmBox_.run(sequence(popOut(0.5), call([this] { setBrowsable(true); })));
}

void ShopPop::setBrowsable(bool browsable) {
    shelves_.setListsTouchable(browsable);
    shelves_.setWaresTouchable(browsable);
    // Showing it again is right because the box is opened from a list, where the back button was
    // already showing.
    back_.setScale(browsable ? 1 : 0);
    // In the story the close button stays even while the box asks.
    if (!isInStory()) close_.setScale(browsable ? 1 : 0);
}

void ShopPop::close() {
    if (!TPscrollBtnEvent(Sender::Close)) return;
    shelves_.setCardsTouchable(false);
    shelves_.setListsTouchable(false);
    shelves_.setWaresTouchable(false);
    // In the story nothing answers from now on, not even while the popup shrinks.
    if (isInStory()) setEnabled(false);

    // The owner hears of the closing at once, while the veil and the popup are still on their way
    // out.
    veil_.run(fadeOut(1));
    if (owner_.onClose) owner_.onClose();
    run(zoomOut(0.5));
}

void ShopPop::showBalance() {
    balance_.setText(format("%i", totalCoin()));
}

}  // namespace brambleden
