/*
 * Keeps coins, stages, names and purchases as single entries in the store, under keys built from
 * their numbers. The keys are the format of the saved progress: a changed key would no longer find
 * what an earlier run wrote.
 */
#include "app/saved.h"

#include <algorithm>
#include <climits>

#include "app/globals.h"
#include "engine/store/store.h"
#include "engine/text.h"

namespace brambleden {
namespace {

constexpr char kLaunchedKey[] = "Monkey";
constexpr char kCoinKey[] = "TotalCoin";
constexpr int kStartingCoins = 1500;

std::string roundKey(int round) {
    return format("Round%i", round);
}

std::string nameKey(int slot) {
    return format("Name%i", slot);
}

std::string boughtKey(ShopItem item) {
    // Tab 1, category 2, item 13 gives Buy1213. The keys stay distinct as long as tab and category
    // are single digits.
    return format("Buy%i%i%i", item.tab, item.category, item.item);
}

// The sum is made in long long, so it can't overflow before it is clamped. Taking 2000 from 1500
// leaves 0.
void changeCoins(long long amount) {
    store().setInt(kCoinKey, std::clamp<long long>(totalCoin() + amount, 0, INT_MAX));
}

}  // namespace

void FirstLaunchInit() {
    if (store().getBool(kLaunchedKey)) return;
    store().setBool(kLaunchedKey, true);
    store().setInt(kCoinKey, kStartingCoins);
    // Comes last because its flush also covers the flag and the coins above.
    saveStages({{1, 1}, {2, kLockedRound}, {3, kLockedRound}});
}

int totalCoin() {
    return store().getInt(kCoinKey);
}

void addCoins(int amount) {
    changeCoins(amount);
    store().flush();
}

int RoundStage(int round) {
    return store().getInt(roundKey(round));
}

void saveStage(int round, int stage) {
    saveStages({{round, stage}});
}

void saveStages(std::initializer_list<Checkpoint> checkpoints) {
    for (const auto [round, stage] : checkpoints) store().setInt(roundKey(round), stage);
    store().flush();
}

// With stages 4, 3 and -1, entering round 2 leaves 1, 3 and -1.
void RoundRestart(int enteredRound) {
    for (int round = 1; round <= kRounds; ++round) {
        const bool restarts = round != enteredRound && RoundStage(round) != kLockedRound;
        if (restarts) store().setInt(roundKey(round), 1);
    }
    store().flush();
}

std::string firstName() {
    return store().getString(nameKey(0));
}

void chooseName(int slot, const std::string& name) {
    CharName[slot] = name;
    store().setString(nameKey(slot), name);
}

bool isBought(ShopItem item) {
    return store().getBool(boughtKey(item));
}

void buy(ShopItem item, int price) {
    changeCoins(-price);
    store().setBool(boughtKey(item), true);
    store().flush();
}

}  // namespace brambleden
