// A game that is killed while it saves loses at most the change that it was saving.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>

#include "scenes/dressup/catalogue.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

constexpr int kKills = 1000;
constexpr int kFortune = 20000;

class KillTest : public GameTest {
protected:
    KillTest() {
        for (const ShopCategory& category : ShopCatalogue()) {
            for (int item = 1; item <= category.itemCount(); ++item) {
                wares_.push_back(category.item(item));
            }
        }
    }

    void startRich() {
        std::filesystem::remove(writableFolder + "/save.json");
        relaunch();
        addCoins(kFortune - totalCoin());
    }

    // Another process buys one ware after the other, and is killed some time after its first
    // purchase. The result is how many it had reported as done.
    std::size_t killWhileBuying(std::size_t first, int microseconds) {
        int receipts[2];
        EXPECT_EQ(::pipe(receipts), 0);
        const pid_t shopper = ::fork();
        if (shopper < 0) throw std::runtime_error("there is no process to kill");
        if (shopper == 0) {
            for (const ShopItem& ware : std::span(wares_).subspan(first)) {
                buy(ware, priceOf(ware));
                if (::write(receipts[1], "+", 1) != 1) break;
            }
            ::_exit(0);
        }
        ::close(receipts[1]);

        char receipt = 0;
        std::size_t done = ::read(receipts[0], &receipt, 1);
        ::usleep(microseconds);
        ::kill(shopper, SIGKILL);
        ::waitpid(shopper, nullptr, 0);
        while (::read(receipts[0], &receipt, 1) == 1) ++done;
        ::close(receipts[0]);
        return done;
    }

    std::vector<ShopItem> wares_;
};

TEST_F(KillTest, TheSaveAlwaysLoadsAndCoinsAndPurchasesAgree) {
    std::mt19937 random;
    std::size_t owned = wares_.size();
    int draftsLeft = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        // Half of the shop is always left, so that the shopper is still busy when the kill comes.
        if (owned > wares_.size() / 2) {
            startRich();
            owned = 0;
        }
        const std::size_t reported = owned + killWhileBuying(owned, random() % 1500);
        draftsLeft += std::filesystem::exists(writableFolder + "/save.json.new");

        relaunch();
        ASSERT_THAT(seen.troubles, IsEmpty()) << "after kill " << kill;
        owned = std::ranges::count_if(wares_, isBought);
        ASSERT_THAT(owned, testing::AnyOf(reported, reported + 1)) << "after kill " << kill;
        int spent = 0;
        for (const ShopItem& ware : wares_) spent += isBought(ware) ? priceOf(ware) : 0;
        ASSERT_EQ(totalCoin(), kFortune - spent) << "after kill " << kill;
    }
    std::cout << draftsLeft << " of " << kKills << " kills left a draft of the save behind.\n";
}

}  // namespace
}  // namespace brambleden
