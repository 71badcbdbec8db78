// The progress that is kept from one run to the next. Every change here is flushed at once.
#pragma once

#include <initializer_list>
#include <string>

namespace brambleden {

inline constexpr int kRounds = 3;
inline constexpr int kLockedRound = -1;

// Writes the starting coins and rounds, unless an earlier launch has.
void FirstLaunchInit();

int totalCoin();
// Adds or takes coins. The balance stays between 0 and the largest int.
void addCoins(int amount);

// The stage of that round to play next, or kLockedRound.
int RoundStage(int round);

struct Checkpoint {
    int round;
    int stage;
};

void saveStage(int round, int stage);
// All in one flush.
void saveStages(std::initializer_list<Checkpoint> checkpoints);
// Only the round being entered keeps its progress; a locked round stays locked.
void RoundRestart(int enteredRound);

// Empty until one is chosen.
std::string firstName();
// Slot 0 is the first name and 1 the last. The only change that waits for the next flush.
void chooseName(int slot, const std::string& name);

// All three count from 1.
struct ShopItem {
    int tab;
    int category;
    int item;
};

bool isBought(ShopItem item);
// Takes the price and hands over the item in one flush.
void buy(ShopItem item, int price);

}  // namespace brambleden
