// Everything that is for sale: two tabs, eight categories, ninety items.
#pragma once

#include <span>

#include "app/saved.h"

namespace brambleden {

inline constexpr int kRampTab = 1;
inline constexpr int kDanceTab = 2;

struct ShopCategory {
    int tab;
    int number;  // also its entry in DRESS_SEL
    const char* name;
    std::span<const int> prices;  // item 1 first

    int itemCount() const { return static_cast<int>(prices.size()); }
    ShopItem item(int item) const { return {tab, number, item}; }
};

std::span<const ShopCategory> ShopCatalogue();
const ShopCategory& shopCategory(int tab, int number);
const char* tabName(int tab);
int priceOf(ShopItem item);

// A purchase needs more coins than the price: exactly as many are not enough.
bool AffordRule(ShopItem item);

}  // namespace brambleden
