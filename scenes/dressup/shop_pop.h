// The coin shop: the popup in which the player buys wardrobe items for good.
#pragma once

#include "app/kit/black_veil.h"
#include "scenes/dressup/shop_shelves.h"

namespace brambleden {

enum class ShopKind {
    RampRoom,   // shows the ramp's page only, and can be opened again and again
    DanceRoom,  // the same with the dance's page
    Story,      // both pages, to drag between; closing it is final
};

// What the shop asks and tells the scene that it stands in. Any of these may be left out.
struct ShopOwner {
    std::function<bool()> cardsAnswer;
    std::function<bool()> itemsAnswer;
    std::function<void(ShopItem)> onBought;
    Callback onClose;  // at the tap; the popup takes another half second to shrink
};

class ShopPop : public Sprite {
public:
    // It waits at scale 0 in the middle of the screen.
    ShopPop(BlackVeil& veil, ShopKind kind, ShopOwner owner);

    // Raises the veil and grows.
    void open();

private:
    enum class Sender { Card, Ware, Back, Close, Yes, No };

    Button& addButton(Node& parent, const char* picture, Vec2 position, Callback answer);
    bool isInStory() const { return kind_ == ShopKind::Story; }

    // Every tap on a button of the shop comes here first. If it counts, its sound is played.
    bool TPscrollBtnEvent(Sender sender) const;
    void openList(ScrollView& list);
    void backToCards();
    void choose(const ShopShelves::Ware& ware);
    void refuse(const Node& button);
    void askToConfirm(const ShopShelves::Ware& ware);
    void confirm();
    void decline();
    void closeConfirmBox();
    void setBrowsable(bool browsable);
    void close();
    void showBalance();

    BlackVeil& veil_;
    ShopKind kind_;
    ShopOwner owner_;
    Label& balance_;
    ShopShelves shelves_;
    Button& back_;
    Button& close_;
    Sprite& confirmBox_;
    std::optional<ShopShelves::Ware> chosen_;
    bool awaitsAnswer_ = false;
};

}  // namespace brambleden
