/*
 * Maps a kind of item and its number to the names of the figure's slots that draw it. Each row of
 * kFamilies holds a name pattern and, for each view, a bit set of the item numbers that have such
 * a slot. slotsOf() collects the matching rows and fills in the number, while lastItem() reads a
 * kind's range from its first row alone.
 */
#include "app/look/slots.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "engine/text.h"

namespace brambleden {
namespace {

// A set of item numbers, one bit for each.
using Items = std::uint32_t;

constexpr Items kNone = 0;

constexpr Items only(std::initializer_list<int> numbers) {
    Items items = kNone;
    for (const int number : numbers) items |= 1U << number;
    return items;
}

// 2U << last is the bit above the last item, so the subtraction leaves the bits from first to
// last: span(1, 3) is 16 - 2 = 14, binary 1110.
constexpr Items span(int first, int last) {
    return (2U << last) - (1U << first);
}

// Slots that differ only in their item's number, and the items that have one in each view.
struct Family {
    Wearable kind;
    const char* pattern;
    Items front;
    Items back = kNone;
};

// The DressPartTable: which dresses have pieces beside their main slot.
constexpr Items kTrousers = only({2, 3, 5, 6, 7, 8, 9, 10, 15});
constexpr Items kSkirts = only({0, 11, 12, 13, 17});
constexpr Items kSleeves = only({5, 13});

constexpr Items kSandalBacks = only({1, 3, 6, 7, 8, 13, 15});

using enum Wearable;

// The first row of a kind must have its highest item in the front set, because lastItem() looks no
// further. If Hair_back_%i, which ends at 9, came before Hair_%i, hairstyle 10 would be refused.
constexpr Family kFamilies[] = {
    {Bracelet, "Brslet_%i_p_0", span(1, 15), span(1, 15)},
    {Bracelet, "Brslet_%i_p_1", span(1, 15)},
    {Bracelet, "Brslet_%i_p_2", span(1, 15)},

    {Dress, "D_%i", span(0, 17), span(0, 17)},
    {Dress, "D_%i_l_p", kTrousers, kTrousers},
    {Dress, "D_%i_r_p", kTrousers, kTrousers},
    {Dress, "D_%i_p_f", kTrousers & ~only({15}), kTrousers},
    {Dress, "D_%i_l_s_p_1", kSleeves, only({5})},
    {Dress, "D_%i_r_s_p_1", kSleeves, only({5})},
    {Dress, "D_%i_l_s", kSleeves, only({13})},
    {Dress, "D_%i_r_s", kSleeves, only({13})},
    {Dress, "D_%i_p_o", only({7, 10, 15})},
    {Dress, "D_%i_p", kSkirts, kSkirts},

    {Earring, "L_e_%i", span(1, 15)},
    {Earring, "R_e_%i", span(1, 15)},

    {Hairstyle, "Hair_%i", span(0, 10), span(0, 10)},
    {Hairstyle, "Hair_back_%i", only({0, 1, 4, 6, 7, 8, 9})},

    {Necklace, "N_%i", span(1, 10)},

    {Sandal, "Shoes_l_%i_f", span(0, 15)},
    {Sandal, "Shoes_r_%i_f", span(0, 15)},
    {Sandal, "Shoes_l_%i_b", kSandalBacks},
    {Sandal, "Shoes_r_%i_b", kSandalBacks},
    {Sandal, "Shoes_l_%i", kNone, span(0, 15)},
    {Sandal, "Shoes_R_%i", kNone, span(0, 15)},

    {EyeShade, "Es_%i", span(1, 10)},
    {EyeShade, "Iblink_%i", span(0, 10)},
    {Blush, "Blush_%i", span(1, 10)},
    {Lashes, "Ilase_%i", span(0, 10)},
    {Lipstick, "Full happy_l_%i", span(1, 10)},
    {Lipstick, "Normal_l_%i", span(1, 10)},
    {EyeLens, "Iball_%i", span(0, 10)},

    {DanceDress, "D_%i", span(0, 4)},
    {DanceSandal, "R_S_0_s_1_%i", span(0, 4)},
    {DanceSandal, "R_S_0_s_2_%i", span(0, 4)},
    {DanceSandal, "L_S_0_s_1_%i", span(0, 4)},
    {DanceSandal, "L_S_0_s_2_%i", span(0, 4)},
};

}  // namespace

// Finds the highest set bit: span(0, 17) is 18 bits wide, which gives 17.
int lastItem(Wearable kind) {
    return std::bit_width(std::ranges::find(kFamilies, kind, &Family::kind)->front) - 1;
}

std::vector<std::string> slotsOf(Wearable kind, int item, Facing facing) {
    std::vector<std::string> slots;
    // This also keeps the shift in only() within the width of Items. Necklace 0 passes the check
    // but matches no row, so its list is empty too.
    if (item < 0 || item > lastItem(kind)) return slots;
    for (const Family& family : kFamilies) {
        const Items items = facing == Facing::Front ? family.front : family.back;
        if (family.kind == kind && (items & only({item}))) {
            slots.push_back(format(family.pattern, item));
        }
    }
    return slots;
}

}  // namespace brambleden
