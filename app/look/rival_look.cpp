#include "app/look/rival_look.h"

#include <array>

#include "app/globals.h"
#include "engine/random.h"

namespace brambleden {
namespace {

using enum Wearable;

struct Rival {
    std::array<int, 5> hairstyles;  // Her row of the RivalHairTable.
    std::string_view skin;          // Her slot on the BackView, which all three girls share.
    int avoidedEntry;               // Of DRESS_SEL.
};

constexpr Rival kLizza{{1, 2, 5, 7, 8}, "skin_2", 1};
constexpr Rival kAnna{{1, 3, 10, 4, 6}, "skin_3", 2};

// Of all but dresses and hair, the rivals own only the first few items.
constexpr int kOwnedItems = 3;

const Rival& rivalOf(int number) {
    return number == 2 ? kLizza : kAnna;
}

}  // namespace

void RivalLook(Figure& dancer, int rival) {
    int outfit = 0;
    do {
        outfit = randomInt(1, lastItem(DanceDress));
    } while (outfit == DRESS_SEL[rivalOf(rival).avoidedEntry]);
    // Her item 0 is left as her figure file has it: nothing, so that only this outfit shows.
    for (int dress = 1; dress <= lastItem(DanceDress); ++dress) {
        for (const std::string& slot : slotsOf(DanceDress, dress)) {
            dancer.showSlot(slot, dress == outfit);
        }
    }
    wear(dancer, DanceSandal, outfit);
}

void RivalLook(Figure& front, Figure& back, int rival, Lips lips) {
    const auto putOn = [&](Wearable kind, int item) {
        wear(front, kind, item);
        wear(back, kind, item);
    };
    const Rival& girl = rivalOf(rival);
    front.hideSlot("crown-girl");
    for (const Wearable kind :
         {EyeShade, Blush, Lashes, Lipstick, EyeLens, Bracelet, Earring, Necklace, Sandal}) {
        const int item = randomInt(1, kOwnedItems);
        putOn(kind, kind == Lipstick && lips == Lips::Bare ? 0 : item);
    }
    putOn(Dress, randomInt(1, lastItem(Dress)));
    putOn(Hairstyle, girl.hairstyles[randomInt(1, std::ssize(girl.hairstyles)) - 1]);

    for (const std::string_view slot : kYogaOutfit) back.hideSlot(slot);
    for (const std::string_view skin : {std::string_view("skin"), kLizza.skin, kAnna.skin}) {
        back.showSlot(skin, skin == girl.skin);
    }
}

}  // namespace brambleden
