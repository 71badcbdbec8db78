/*
 * Holds the price tables and finds a category, a price or a tab's name in them. The tables also
 * settle how many items there are, since a category's item count is the length of its prices. The
 * spans handed out point into constants that last as long as the program.
 */
#include "scenes/dressup/catalogue.h"

#include <algorithm>

namespace brambleden {
namespace {

constexpr int kBracelets[] = {30, 90, 60, 90, 60, 30, 90, 60, 30, 90, 90, 60, 60, 90, 60};
constexpr int kDresses[] = {120, 180, 210, 180, 120, 180, 210, 120, 180,
                            180, 210, 180, 120, 180, 210, 120, 180};
constexpr int kEarrings[] = {60, 120, 180, 120, 180, 60, 120, 60, 120, 180, 60, 120, 180, 60, 120};
constexpr int kHairstyles[] = {150, 200, 250, 200, 250, 150, 250, 150, 250, 150};
constexpr int kNecklaces[] = {60, 180, 120, 180, 60, 120, 60, 120, 60, 60};
constexpr int kSandals[] = {60, 120, 180, 120, 180, 60, 120, 180, 60, 120, 60, 120, 180, 60, 120};
constexpr int kDanceDresses[] = {120, 160, 200, 240};
constexpr int kDanceSandals[] = {50, 100, 150, 200};

// Category numbers start again in each tab: 1 is the bracelets in the ramp tab but the dresses in
// the dance tab. A category is therefore known only by tab and number together.
constexpr ShopCategory kCatalogue[] = {
    {kRampTab, 1, "Bracelet", kBracelets},  {kRampTab, 2, "Dress", kDresses},
    {kRampTab, 3, "Earring", kEarrings},    {kRampTab, 4, "Hairstyle", kHairstyles},
    {kRampTab, 5, "Necklace", kNecklaces},  {kRampTab, 6, "Sandal", kSandals},
    {kDanceTab, 1, "Dress", kDanceDresses}, {kDanceTab, 2, "Sandal", kDanceSandals},
};

}  // namespace

std::span<const ShopCategory> ShopCatalogue() {
    return kCatalogue;
}

const ShopCategory& shopCategory(int tab, int number) {
    // The result is dereferenced unchecked, so the pair must be one of the rows above.
    return *std::ranges::find_if(kCatalogue, [&](const ShopCategory& category) {
        return category.tab == tab && category.number == number;
    });
}

const char* tabName(int tab) {
    return tab == kRampTab ? "Rampwalk" : "Dance";
}

int priceOf(ShopItem item) {
    // Items count from 1: ramp dress 3 reads prices[2], which is 210. The item must lie between 1
    // and itemCount().
    return shopCategory(item.tab, item.category).prices[item.item - 1];
}

bool AffordRule(ShopItem item) {
    return totalCoin() > priceOf(item);
}

}  // namespace brambleden
