/*
 * Plays the shop popup by tapping and dragging its pictures, then checks ownership, the coin total
 * and the saved values. Each test sets the coins it needs, opens a shop of one kind through
 * openShop and acts through press or tapOn. The difference matters: press lets 0.6 seconds pass
 * after the tap, while tapOn leaves the next tap to follow at once.
 */
#include <algorithm>

#include "engine/text.h"
#include "scenes/dressup/shop_pop.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class ShopTest : public GameTest {
protected:
    void openShop(ShopKind kind) {
        Node& stage = open();
        // The callback captures this, so the popup must not outlive the test object whose counter
        // it raises.
        stage.add<ShopPop>(stage.add<BlackVeil>(), kind, ShopOwner{.onClose = [this] { ++closes; }})
            .open();
        play(2);
    }
    void press(const std::string& picture) {
        tapOn(picture);
        play(0.6);
    }
    // A negative distance moves the finger left: -400 goes from x 584 to x 184.
    void dragAlong(double distance) {
        drag({384 - distance / 2, 400}, {384 + distance / 2, 400});
        // Resting the finger stops the fling.
        tap({384, 355});
    }

    int closes = 0;
};

TEST_F(ShopTest, EveryItemCanBeScrolledToAndBoughtForItsPrice) {
    // One coin more than the whole catalogue costs. The last purchase needs it, because a price
    // equal to the purse is refused.
    store().setInt("TotalCoin", 11590 + 1);
    for (const ShopCategory& category : ShopCatalogue()) {
        openShop(category.tab == kRampTab ? ShopKind::RampRoom : ShopKind::DanceRoom);
        press(format("TabPopItem%i%i.png", category.tab, category.number));
        for (int item = 1; item <= category.itemCount(); ++item) {
            const std::string picture =
                format("TabPopItem%i%iP%i.png", category.tab, category.number, item);
            if (!drawn(picture)) dragAlong(-400);
            press(picture);
            press("TabPopBuyYes.png");
            EXPECT_TRUE(isBought(category.item(item))) << picture;
        }
    }
    EXPECT_EQ(totalCoin(), 1);
}

TEST_F(ShopTest, APurchaseNeedsMoreThanThePriceAndIsStoredInOneStep) {
    store().setInt("TotalCoin", 120);
    openShop(ShopKind::DanceRoom);
    press("TabPopItem21.png");
    tapOn("TabPopItem21P1.png");
    EXPECT_THAT(texts(), Contains("Not Enough Coins"));

    store().setInt("TotalCoin", 121);
    press("TabPopItem21P1.png");
    EXPECT_FALSE(drawn("TabPopClose.png"));
    // Two taps with no time between them must give one purchase, so the save list below holds one
    // pair of entries.
    tapOn("TabPopBuyYes.png");
    press("TabPopBuyYes.png");
    EXPECT_THAT(seen.saves, ElementsAre("TotalCoin 1", "Buy211 true"));

    relaunch();
    openShop(ShopKind::DanceRoom);
    press("TabPopItem21.png");
    tapOn("TabPopItem21P1.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Owned", "Item Owned"}));
}

TEST_F(ShopTest, OnlyTheStorysPagesCanBeDragged) {
    openShop(ShopKind::RampRoom);
    dragAlong(-600);
    EXPECT_FALSE(drawn("TabPopItem21.png"));

    openShop(ShopKind::Story);
    EXPECT_FALSE(drawn("TabPopItem11.png"));
    dragAlong(-600);
    EXPECT_TRUE(drawn("TabPopItem16.png"));
}

TEST_F(ShopTest, InTheStoryCloseCountsOnceAndNothingIsBoughtAfterIt) {
    openShop(ShopKind::Story);
    press("TabPopItem21.png");
    press("TabPopItem21P1.png");
    tapOn("TabPopClose.png");
    tapOn("TabPopBuyYes.png");
    tapOn("TabPopClose.png");
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(seen.saves, IsEmpty());
}

}  // namespace
}  // namespace brambleden
