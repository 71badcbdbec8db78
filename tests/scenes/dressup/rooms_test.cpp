/*
 * Plays the dressing rooms by tapping on pictures and letting game time pass, then looks at what
 * is drawn, heard and saved. A typical test opens a room, closes its curtains if it has them,
 * waits for UI_Next.png, and taps a wardrobe button and then an item in the panel that opens. An
 * item not yet bought leads to the shop. What is seen gathers up until forget() is called, so that
 * comes before a step whose sounds or saves are judged. Choices are read from DRESS_SEL and
 * SelDressCode.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/look/look.h"
#include "tests/support/game_test.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

class RoomTest : public GameTest {
protected:
    void press(const std::string& picture, double thenWait = 0.6) {
        tapOn(picture);
        play(thenWait);
    }
    void closeCurtains() {
        for (const Vec2 curtain : {Vec2{195, 900}, Vec2{540, 900}}) {
            // The hint goes to the curtain at x 195 first and then to the other, so waiting for it
            // keeps the taps in order.
            playUntil([&] { return hint() == curtain; });
            tap(curtain);
        }
    }
};

TEST_F(RoomTest, ALockedItemOpensTheShopAndGoesOnOnceBought) {
    DRESS_SEL = {0, 3, 3, 3, 3, 3, 3, 0};
    open(SceneId::DressUpD);
    // Entering this room clears entries 1 and 2; the other 3s stay.
    EXPECT_THAT(DRESS_SEL, ElementsAre(0, 0, 0, 3, 3, 3, 3, 0));
    // UI_Next.png comes after about 9.07 seconds in this room, so the tap at 8.9 is too early and
    // opens nothing; the one 0.2 seconds later does.
    play(8.9);
    press("DressPnlBtn21.png", 0.2);
    EXPECT_FALSE(drawn("DressPenalBtn212.png"));

    press("DressPnlBtn21.png");
    forget();
    press("DressPenalBtn212.png");
    EXPECT_THAT(seen.sounds, ElementsAre("Tap Button.mp3", "ZoomIn2.mp3"));
    EXPECT_EQ(DRESS_SEL[1], 0);
    press("TabPopItem21.png");
    press("TabPopItem21P2.png");
    press("TabPopBuyYes.png");
    press("TabPopClose.png", 1.1);
    // The game starts with 1500 coins, so 160 were paid.
    EXPECT_THAT(texts(), Contains("1340"));

    press("DressPenalBtn212.png");
    EXPECT_EQ(DRESS_SEL[1], 2);
    EXPECT_THAT(figure(kDanceGirl)->shownSlots(),
                testing::AllOf(Contains("D_2"), Not(Contains("D_0"))));
}

TEST_F(RoomTest, TryingOnIsRewardedAtMostOnceASecond) {
    // Without this the item would open the shop instead of being put on.
    store().setBool("Buy111", true);
    open(SceneId::DressUpR);
    playUntilDrawn("UI_Next.png");
    press("DressPnlBtn11.png", 0.1);
    press("DressPnlBtn11.png");
    forget();
    // Taps fall at 0, 0.6, 1.2 seconds and so on. With a second between rewards every other tap
    // earns one, so 40 taps earn 20, told apart by their sound.
    for (int i = 0; i < 40; ++i) press("DressPnlBtn111.png", 0.6);
    play(1);

    const auto heard = [&](const char* prefix) {
        return std::ranges::count_if(seen.sounds,
                                     [&](const auto& name) { return name.starts_with(prefix); });
    };
    const auto payments = heard("CoinParSnd");
    EXPECT_EQ(payments + heard("EventCompleteSFX"), 20);
    EXPECT_GT(payments, 0);
    // A payment is 15 to 30 coins, so 10 of them would come to between 150 and 300.
    EXPECT_THAT(totalCoin() - 1500,
                testing::AllOf(testing::Ge(15 * payments), testing::Le(30 * payments)));
}

TEST_F(RoomTest, AtTimeUpTheWardrobeLeavesTheBoardHoldsAndNextStays) {
    struct Row {
        SceneId room;
        bool hasCurtains;
        const char* clip;
        double hold;
    };
    // The hold does not follow from the clip alone: DressUpR and DressUpR2 play the same one but
    // wait 7.57 and 8.69 seconds.
    for (const Row& row : {Row{SceneId::DressUpD, false, "BoradSnd9.mp3", 8.41},
                           Row{SceneId::DressUpR, false, "BoradSnd10.mp3", 7.57},
                           Row{SceneId::DressUpD2, true, "BoradSnd9.mp3", 8.41},
                           Row{SceneId::DressUpR2, true, "BoradSnd10.mp3", 8.69}}) {
        open(row.room);
        if (row.hasCurtains) closeCurtains();
        // Where there are curtains, the time counts from the tap on the second one.
        EXPECT_NEAR(playUntilDrawn("UI_Next.png"), row.hasCurtains ? 9.87 : 9.07, 0.1);
        EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 120, 0.05);
        playUntilHeard(row.clip);
        forget();
        EXPECT_NEAR(playUntilHeard("exit_sfx.mp3"), row.hold, 0.05);
        EXPECT_FALSE(drawn("DressPnlBtn21.png") || drawn("DressPnlBtn11.png"));
        EXPECT_TRUE(drawn("UI_Next.png"));
    }
}

// The shop is left open on a dress's confirm box until the time is up.
TEST_F(RoomTest, AtTimeUpOnlyTheRampRoomsShopGoesOnSellingButEveryShopCanBeAnswered) {
    struct Row {
        SceneId room;
        bool hasCurtains;
        bool isRamp;
        const char* answer;
    };
    const auto heardTap = [&] { return std::ranges::count(seen.sounds, "Tap Button.mp3") > 0; };
    // Each room's first dress is bought only after the room before has left it unbought.
    for (const Row& row : {Row{SceneId::DressUpD, false, false, "TabPopBuyNo.png"},
                           Row{SceneId::DressUpD2, true, false, "TabPopBuyYes.png"},
                           Row{SceneId::DressUpR, false, true, "TabPopBuyNo.png"},
                           Row{SceneId::DressUpR2, true, true, "TabPopBuyYes.png"}}) {
        // These numbers lead to the key Buy121 in the ramp rooms and Buy211 in the others.
        const int tab = row.isRamp ? 1 : 2;
        const int dresses = row.isRamp ? 2 : 1;
        const std::string card = format("TabPopItem%i%i.png", tab, dresses);
        const auto dress = [&](int item) {
            return format("TabPopItem%i%iP%i.png", tab, dresses, item);
        };
        const int coins = totalCoin();
        open(row.room);
        SCOPED_TRACE(sceneName());
        if (row.hasCurtains) closeCurtains();
        playUntilDrawn("UI_Next.png");
        play(0.1);
        press(format(row.isRamp ? "DressPnlBtn1%i.png" : "DressPnlBtn2%i.png", dresses));
        press(format(row.isRamp ? "DressPnlBtn1%i1.png" : "DressPenalBtn2%i1.png", dresses));
        press(card);
        press(dress(1));
        ASSERT_TRUE(drawn("TabPopBuyYes.png"));
        playUntilHeard("TImeUps.mp3");
        forget();

        press(row.answer);
        EXPECT_FALSE(drawn("TabPopBuyYes.png"));
        std::vector<std::string> saves;
        // Made a string so that the text is compared and not the pointers.
        if (row.answer == std::string("TabPopBuyYes.png")) {
            saves = {format("TotalCoin %i", coins - 120), format("Buy%i%i1 true", tab, dresses)};
        }
        EXPECT_EQ(seen.saves, saves);

        forget();
        // In the ramp rooms the second dress still brings up its confirm box; elsewhere the tap
        // does nothing.
        press(dress(2));
        EXPECT_EQ(heardTap(), row.isRamp);
        EXPECT_EQ(drawn("TabPopBuyYes.png") != nullptr, row.isRamp);
        if (row.isRamp) press("TabPopBuyNo.png");

        forget();
        press("TabPopBack.png");
        EXPECT_TRUE(heardTap());
        EXPECT_FALSE(drawn(dress(1)));
        forget();
        press(card);
        EXPECT_EQ(heardTap(), row.isRamp);
        EXPECT_EQ(drawn(dress(1)) != nullptr, row.isRamp);

        forget();
        press("TabPopClose.png");
        EXPECT_FALSE(drawn("TabPop.png"));
        EXPECT_THAT(seen.sounds, testing::IsSupersetOf({"Tap Button.mp3", "ZoomOut1.mp3"}));
    }
}

TEST_F(RoomTest, TheCurtainsCloseInOrder) {
    open(SceneId::DressUpR2);
    EXPECT_NEAR(playUntil([&] { return hint().has_value(); }), 7.52, 0.1);
    forget();
    // The first hint is at x 195, so this tap is out of turn and must be ignored.
    tap({600, 900});
    EXPECT_THAT(seen.sounds, IsEmpty());
    closeCurtains();
    play(1);
    EXPECT_TRUE(drawn("Dressup2Curtain14.png") && drawn("Dressup2Curtain24.png"));
}

TEST_F(RoomTest, TheLastDressDecidesTheThemeRound) {
    // What SelDressCode holds after dresses 121, 122 and 123 in turn. Under BLUE it goes 0, 1, 0:
    // a later dress overrides an earlier one.
    const std::map<std::string, std::vector<int>> kVerdicts = {
        {"BLUE", {0, 1, 0}}, {"FREE", {1, 0, 0}}, {"PINK", {1, 0, 0}},
        {"BEAC", {0, 0, 0}}, {"BLAC", {0, 0, 1}}, {"JEAN", {0, 1, 1}}};
    for (const char* key : {"Buy121", "Buy122", "Buy123", "Buy161"}) store().setBool(key, true);

    std::set<std::string> themesMet;
    // The theme varies from one opening to the next, so the room is opened until all six have come
    // up. A failure ends the loop.
    while (themesMet.size() < kVerdicts.size() && !HasFailure()) {
        SelDressCode = 1;
        open(SceneId::DressUpR22);
        EXPECT_EQ(SelDressCode, 0);
        closeCurtains();
        play(16);
        const std::string code = texts().back();
        // Takes the first four letters of the last line. Without a line break rfind gives npos,
        // and npos + 1 is 0, the start of the text.
        const std::string theme = code.substr(code.rfind('\n') + 1, 4);
        themesMet.insert(theme);

        playUntilDrawn("UI_Next.png");
        play(0.1);
        press("DressPnlBtn12.png");
        std::vector<int> verdicts;
        for (const char* dress :
             {"DressPnlBtn121.png", "DressPnlBtn122.png", "DressPnlBtn123.png"}) {
            press(dress);
            verdicts.push_back(SelDressCode);
        }
        EXPECT_EQ(verdicts, kVerdicts.at(theme));
        press("DressPnlBtn16.png");
        press("DressPnlBtn161.png");
        // An item from another panel leaves the last dress's verdict as it was.
        EXPECT_EQ(SelDressCode, verdicts.back());
    }
}

TEST_F(RoomTest, AnOpenShopVanishesWhenTheThemeRoundsTimeIsUp) {
    open(SceneId::DressUpR22);
    closeCurtains();
    playUntilDrawn("UI_Next.png");
    play(0.1);
    press("DressPnlBtn12.png");
    press("DressPnlBtn121.png");
    EXPECT_TRUE(drawn("TabPop.png"));
    playUntilHeard("TImeUps.mp3");
    EXPECT_FALSE(drawn("TabPop.png"));
}

TEST(RoomPlaytest, TheAutoplayerDressesToTheThemeEvenWhenShortOfCoins) {
    for (const unsigned seed : {1, 2, 3}) {
        Playtest game({.seed = seed});
        // 61 coins are fewer than the 120 a dress costs in the shop test above.
        EXPECT_TRUE(
            game.run("set TotalCoin 61\n open DressUpR22\n auto 200 host showInterstitialAd"));
        EXPECT_EQ(SelDressCode, 1);
        EXPECT_EQ(DRESS_SEL[6], 1);
    }
}

}  // namespace
}  // namespace brambleden
